#include "app/app.h"

#include "content/content.h"
#include "foundation/configs.h"

namespace tindrel {

App::App(const Engine::Setup& setup, const Platform::Parts& services, bool dev) : _platform(services), _engine(setup) {
    RegisterContent(dev);
    Scenes::Get().Load(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

void App::RunFrame(double realSeconds) {
    _platform.Pump();
    _engine.RunFrame(realSeconds);
}

}  // namespace tindrel
