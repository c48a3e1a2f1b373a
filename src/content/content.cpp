#include "content/content.h"

#include "content/level/level_catalogue.h"
#include "content/popups/level_popup_templates.h"
#include "content/scenes/load_scene.h"
#include "content/scenes/main_scene.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "foundation/configs.h"

namespace tindrel {
namespace {

using Configs::SCENE_INDEX;

void DefineScene(SCENE_INDEX index, std::string name, Scenes::Build build) {
    Scenes::Get().Define(static_cast<int>(index), std::move(name), std::move(build));
}

}  // namespace

void RegisterContent([[maybe_unused]] bool dev) {
    RegisterSettingPopups();
    RegisterRescuePopups();
    RegisterWinPopups();
    RegisterLivesPopups();

    DefineScene(SCENE_INDEX::LOAD, "LOAD", BuildLoadScene);

    DefineScene(SCENE_INDEX::HOME, "HOME", [](Node&) {});

    DefineScene(SCENE_INDEX::MAIN, "MAIN", BuildMainScene);
    RegisterLevels(Catalogue::Get());
}

}  // namespace tindrel
