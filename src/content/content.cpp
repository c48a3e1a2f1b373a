/*
 * Hands the engine what it needs to build the game's screens later: popup templates, the load,
 * home and main scenes, and the levels. Scenes are stored as build functions under the integer
 * value of their `SCENE_INDEX`. `dev` is captured by value, so the lambdas can still read it after
 * this call has returned.
 */
#include "content/content.h"

#include "content/daily_tasks/daily_task_template.h"
#include "content/developer/developer_template.h"
#include "content/hud/booster_templates.h"
#include "content/level/level_catalogue.h"
#include "content/popups/level_popup_templates.h"
#include "content/popups/popup_shell.h"
#include "content/popups/rate_template.h"
#include "content/popups/reward_template.h"
#include "content/scenes/home_scene.h"
#include "content/scenes/load_scene.h"
#include "content/scenes/main_scene.h"
#include "content/shop/shop_template.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/configs.h"

namespace tindrel {
namespace {

using Configs::SCENE_INDEX;

void DefineScene(SCENE_INDEX index, std::string name, Scenes::Build build) {
    Scenes::Get().Define(static_cast<int>(index), std::move(name), std::move(build));
}

}  // namespace

void RegisterContent(bool dev) {
    RegisterSettingPopups();
    RegisterBoosterOffer();
    RegisterRescuePopups();
    RegisterWinPopups();
    RegisterLivesPopups();

    DefineScene(SCENE_INDEX::LOAD, "LOAD", [dev](Node& root) {
        BuildLoadScene(root);
        // The tools hang from the world's lasting root, not from the load scene's own `root`, so
        // they are not among the nodes of that scene.
        if (dev) Instantiate(BuildDeveloperTools, &World::Get().LastingRoot());
    });

    DefineScene(SCENE_INDEX::HOME, "HOME", BuildHomeScene);
    RegisterPopup(BuildShopPopup);
    RegisterPopup(BuildDailyTaskView);
    RegisterPopup(BuildRewardView);
    RegisterPopup(BuildRateView);

    // `BuildMainScene` takes `dev` as a second argument, so a lambda brings it to the one-argument
    // form that `BuildHomeScene` already has.
    DefineScene(SCENE_INDEX::MAIN, "MAIN", [dev](Node& root) { BuildMainScene(root, dev); });
    RegisterLevels(Catalogue::Get());
}

}  // namespace tindrel
