/*
 * Sets up the run in a fixed order: the lasting managers, the services, the game manager and last
 * the loading screen. The managers and the loading screen are put under the world's lasting root,
 * while the services and the game manager are added to this scene's own root.
 */
#include "content/scenes/load_scene.h"

#include "content/overlay/loading_template.h"
#include "content/overlay/overlay_template.h"
#include "content/services/services_template.h"
#include "content/sound.h"
#include "engine/scene/world.h"
#include "foundation/event_manager.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "screens/framework/loading_screen.h"
#include "services/sdk/attribution_component.h"

namespace tindrel {
namespace {

/// They are created in this order.
void BuildLastingManagers(Node& root) {
    root.Name = "Managers";
    root.Add<EventManager>();
    root.Add<UserData>();
    root.AddChild("LivesManager").Add<LivesManager>();
    BuildSound(root.AddChild("SFXManager"));
    BuildOverlay(root.AddChild("UIManager"));
    root.AddChild("TutorialManager").Add<TutorialManager>(LoadTutorials());
}

}  // namespace

void BuildLoadScene(Node& root) {
    Instantiate(BuildLastingManagers, &World::Get().LastingRoot());
    AttributionComponent& attribution = BuildServices(root.AddChild());
    // The services must be built first, since the game manager is given the attribution component
    // that they return.
    root.AddChild("GameManager").Add<GameManager>(GameManager::Parts{.attribution = attribution});
    Instantiate(BuildLoadingScreen, &World::Get().LastingRoot());
}

}  // namespace tindrel
