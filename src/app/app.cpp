#include "app/app.h"

#include <stdexcept>

#include <fmt/format.h>

#include "content/content.h"
#include "foundation/configs.h"

namespace tindrel {

std::filesystem::path App::StoreFileIn(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("The game cannot be saved in {} ({}).", dataFolder.string(), error.message()));
    }
    return dataFolder / "player.db";
}

App::App(const Engine::Setup& setup, const Platform::Parts& services, bool dev) : _platform(services), _engine(setup) {
    RegisterContent(dev);
    Scenes::Get().Load(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

void App::RunFrame(double realSeconds) {
    _platform.Pump();
    _engine.RunFrame(realSeconds);
}

}  // namespace tindrel
