/*
 * Sets up the surroundings in which a level is played, and then the controller that loads it.
 * `BuildLevelStage` makes the cameras, the ground and the managers, and can be used without the
 * controller. Pieces that depend on each other are joined through their `Parts`: the input manager
 * gets the main camera, and the controller gets the ground that the stage returns. Blocks, bullets
 * and effects are not built here; the asset manager receives the functions that build them.
 */
#include "content/scenes/main_scene.h"

#include "content/belt/belt_pieces.h"
#include "content/board/tie_templates.h"
#include "content/effects/level_effects.h"
#include "content/hud/hud_template.h"
#include "content/kit/widgets.h"
#include "content/palette.h"
#include "content/scenes/ground.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "gameplay/belt/block_transfer_manager.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/input_manager.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/camera_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_names.h"

namespace tindrel {
namespace {

/// Above the canvas of the tutorial's mask.
constexpr int HIGHLIGHT_CAMERA_ORDER = 25;

Camera& AddCamera(Node& rig, std::string name, int order, LayerMask layers) {
    Camera& camera = rig.AddChild(std::move(name)).Add<Camera>();
    camera.Size = CameraController::BASE_SIZE;
    camera.Order = order;
    camera.Layers = layers;
    return camera;
}

/// Returns the camera that shows the level.
Camera& BuildCameraRig(Node& rig) {
    // Only the rig is placed and tilted. Its cameras have no offset of their own and start with
    // the same size, so their pictures coincide and a lifted object stays where it was on the
    // screen.
    rig.SetLocalPosition({0, CameraController::RIG_HEIGHT, CameraController::TALL_BOARD_Z})
        .SetLocalRotation(Euler(60, 180, 0));
    const LayerMask lifted = MaskOf(Layers::HIGHLIGHT_OBJECTS);
    // The two cameras split the layers between them, so nothing is drawn twice. An object moved to
    // the highlight layer leaves the main camera's picture and appears in the later one, above the
    // mask.
    Camera& main = AddCamera(rig, "Main Camera", 0, ALL_LAYERS & ~lifted);
    Camera& highlight = AddCamera(rig, "Highlight Camera", HIGHLIGHT_CAMERA_ORDER, lifted);
    rig.Add<CameraController>(CameraController::Parts{.listCamera = {main, highlight}});
    return main;
}

void BuildAssetManager(Node& root) {
    using Palette::ByColor, Palette::ByTheme, Palette::Theme;
    // Containers are nodes created on the spot, in the order written, while the templates and
    // effects are passed as functions. `ByTheme` takes a pointer to a member of the theme: `rim`
    // serves both the base block and the conveyor's border, so changing that colour changes both.
    // Hidden and blind blocks likewise share one material.
    root.Add<AssetManager>(AssetManager::Parts{
        .materials = ByColor(0.9f),
        .materialsShooter = ByColor(0.8f),
        .materialsShooterInDesk = ByColor(1),
        .tunelMaterials = ByColor(0),
        .materialsKey = ByColor(1),
        .materialsLock = ByColor(1),
        .chainMaterial = ByColor(0.6f),
        .materialBaseBlock = ByTheme(&Theme::rim),
        .materialConveyor = ByTheme(&Theme::conveyor),
        .materialConveyorBorder = ByTheme(&Theme::rim),
        .materialGround = ByTheme(&Theme::ground),
        .materialHidden = Palette::HIDDEN,
        .blindMaterial = Palette::HIDDEN,
        .bulletPref = BuildBullet,
        .ballRowTemplate = BuildBlockRow,
        .ballPref = BuildBlock,
        .blockRowGroupPref = BuildBlockRowGroup,
        .bulletContainer = root.AddChild("Bullets"),
        .ballRowContainer = root.AddChild("Rows"),
        .ballContainter = root.AddChild("Blocks"),
        .blockRowGroupContainter = root.AddChild("Groups"),
        .vfxContainter = root.AddChild("Effects"),
        .star = BuildStarBurst,
        .conffeti = BuildConfettiBurst,
        .shootEffect = BuildMuzzleFlash,
        .effBullet = BuildBlockPop,
        .effJump = BuildTakeOff,
        .effJumpFirst = BuildLandingDust,
        .effHidden = BuildReveal,
        .effVortex = BuildVortex,
        .keyVisualTemplate = BuildKeyVisual,
        .lockVisualTemplate = BuildLockVisual,
    });
}

void BuildMovementManager(Node& root) {
    SplineMovementManager::Parts parts{.arrowContainer = root.AddChild("Arrows")};
    for (const Palette::Theme& theme : Palette::THEMES) {
        // There is one arrow template for each theme, in the order of `Palette::THEMES`, so the
        // same index finds a theme and its arrow. The colour is captured by value, so the template
        // does not depend on the loop's reference.
        parts.arrowTheme.emplace_back([color = theme.arrow](Node& arrow) { BuildArrow(arrow, color); });
    }
    root.Add<SplineMovementManager>(std::move(parts));
}

/// Tells a developer which variant of the level was chosen.
Label& AddAddressLabel(Node& root, bool dev) {
    Node& screen = Kit::AddCanvas(root, "Address", Kit::Order::SCENE).Self();
    // The label is built in either case, so the controller has one to write to; without `dev` its
    // canvas is merely inactive.
    screen.SetActive(dev);
    return Kit::AddLabel(screen, At(Anchor::TOP, 0, -230), "", Kit::Outlined(34));
}

}  // namespace

Drawable& BuildLevelStage(Node& root) {
    Camera& camera = BuildCameraRig(root.AddChild("CameraRig"));
    Drawable& ground = BuildGround(root.AddChild("Ground"));
    BuildAssetManager(root.AddChild("AssetManager"));
    BuildMovementManager(root.AddChild("SplineMovementManager"));
    root.AddChild("BlockTransferManager").Add<BlockTransferManager>();
    // Presses are cast through the camera that shows the level, so that they land on what the
    // player sees beneath them.
    root.AddChild("InputManager").Add<InputManager>(InputManager::Parts{.raycastCamera = camera});
    return ground;
}

void BuildMainScene(Node& root, bool dev) {
    Drawable& ground = BuildLevelStage(root);

    // It loads the level as it is created, so it comes after all that a level needs.
    root.AddChild("GameController")
        .Add<GameController>(GameController::Parts{
            .levelGroupData = LevelGroupDataSO::Load(),
            .listGameUI = HudTemplates(dev),
            .textDebug = AddAddressLabel(root, dev),
            .planeRenderer = ground,
            .dataBooters = DataBootersSO::Load(),
        });
}

}  // namespace tindrel
