/*
 * Renders small scenes offscreen and checks the colours of single pixels, and in places the number
 * of draw calls. The fixture's camera looks straight down with one world unit to a pixel, so tests
 * place things and read the picture in the same coordinates, counted from the bottom left. Capture
 * must come after a change and before At or Count, since those read the last picture taken. Sheet
 * lets a test paint directly as an overlay.
 */
#include "engine/animation/particle_effect.h"
#include "engine/host/offscreen.h"
#include "engine/render/ball.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/render/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

constexpr Rgba RED = Hex(0xFF0000);
constexpr Rgba GREEN = Hex(0x00FF00);
constexpr Rgba BLUE = Hex(0x0000FF);

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    // The largest difference of the three colour channels decides, and alpha is ignored.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

auto Is(Rgba color) {
    // A tolerance of 0.02 is about 5 steps of 255, enough for rounding but not for a blended edge.
    return IsNear(color, 0.02f);
}

/// Paints whatever the test says, in pixels.
class Sheet final : public Overlay {
public:
    Sheet(int order, std::function<void(Painter&)> paint) : Overlay(order), _paint(std::move(paint)) {}
    void Paint(Painter& painter) override { _paint(painter); }

private:
    std::function<void(Painter&)> _paint;
};

/// A camera looks down on a blue ground, on which a world unit is a pixel.
class RendererTest : public EngineFixture {
protected:
    RendererTest() { AddCamera().Background = {BLUE, BLUE}; }

    static Camera& AddCamera() {
        Node& node = NewNode();
        // The camera stands over the middle of the display at height 100, pitched down by 90
        // degrees. With Size at half the display's height, world x and z match pixels, and
        // whatever should be seen has to stay below 100.
        node.SetPose({Display::Size().x / 2, 100, Display::Size().y / 2}, Euler(90, 0, 0));
        Camera& camera = node.Add<Camera>();
        camera.Size = Display::Size().y / 2;
        return camera;
    }

    // The picture's y becomes world z, and the height, world y, decides what lies nearer the
    // camera.
    static Node& NodeAt(float x, float y, float height = 0) { return NewNode().SetLocalPosition({x, height, y}); }

    static Model& AddSquare(Node& node, float side, Rgba color) {
        const auto recipe = [side](MeshBuilder& mesh) {
            mesh.AddPlate({.size = Vec2(side), .radius = side / 4}, 0, {});
        };
        return node.Add<Model>(MakeMesh(recipe), Material{color});
    }

    void Capture() {
        RunFrames();
        picture = screen.Capture();
    }

    /// From the bottom left.
    Rgba At(int x, int y) const {
        // Bitmap rows run from the top, so y is turned over: in a picture 800 tall, y 0 reads row
        // 799.
        const Vec4 pixel = Vec4(picture.At(x, picture.size.y - 1 - y)) / 255.0f;
        return {pixel.r, pixel.g, pixel.b, pixel.a};
    }

    // The upper bounds are excluded, so {0, 0} to {400, 400} covers 400 * 400 pixels.
    int Count(const testing::Matcher<Rgba>& matcher, glm::ivec2 from, glm::ivec2 to) const {
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) count += matcher.Matches(At(x, y));
        }
        return count;
    }

    Offscreen screen;
    Bitmap picture;
};

TEST_F(RendererTest, DrawsMeshesBallsParticlesTextAndAPanelInAFewCalls) {
    // The fraction puts the left edge at 100.3 - 50 = 50.3, so pixel 50 is only partly covered and
    // must show a mixture, while pixel 51 is fully green.
    AddSquare(NodeAt(100.3f, 1050), 100, GREEN);
    for (int i = 0; i < 1000; ++i) {
        const int column = i % 40;
        const int row = i / 40;
        NodeAt(20 + column * 13, 660 + row * 13).Add<Ball>(10, Material{RED});
    }
    const Emitter spark{.picture = "ui/circle", .colors = {GREEN}, .burst = 1, .size = 60, .alphaOverLife = {}};
    NodeAt(400, 1050).Add<ParticleEffect>(std::vector{spark}).Play();
    NodeAt(270, 560).Add<WorldLabel>(TextStyle{.size = 100, .color = GREEN, .outline = RED}, "I");
    Node& canvas = NewNode();
    canvas.Add<Canvas>(1);
    AddRect(canvas, tindrel::At(Anchor::BOTTOM, 0, 400, 901, 601)).Add<Image>("ui/panel");
    Capture();

    EXPECT_THAT(At(100, 1050), Is(GREEN));
    EXPECT_THAT(At(52, 1002), Is(BLUE)) << "the corner is round";
    EXPECT_THAT(At(51, 1050), Is(GREEN));
    EXPECT_THAT(At(50, 1050), IsNear(Lerp(GREEN, BLUE, 0.5f), 0.4f)) << "the edge is smooth";

    for (int i = 0; i < 1000; ++i) {
        ASSERT_THAT(At(20 + i % 40 * 13, 660 + i / 40 * 13), IsNear(RED, 0.1f)) << i;
        // Balls 10 across have a radius of 5, and 4 pixels off both ways is about 5.7 from the
        // centre, so the ground must show between neighbours 13 apart.
        ASSERT_THAT(At(24 + i % 40 * 13, 664 + i / 40 * 13), Is(BLUE)) << i;
    }

    EXPECT_THAT(At(400, 1050), Is(GREEN));
    // The particle is 60 across. 27 off both ways is about 38 from its centre, beyond the radius
    // of 30, so a square in place of the circle would fail here.
    EXPECT_THAT(At(427, 1077), Is(BLUE));

    EXPECT_THAT(At(270, 560), Is(GREEN));
    for (const glm::ivec2 beside : {glm::ivec2(258, 560), {282, 560}, {270, 518}, {270, 602}}) {
        EXPECT_THAT(At(beside.x, beside.y), Is(RED)) << "the letter is centred in its outline";
    }

    // Each pixel of the 370 by 195 rectangle has to match, so even a one-pixel line where two
    // slices meet breaks the count.
    EXPECT_EQ(Count(Is(Hex(0xFFF4DC)), {85, 110}, {455, 305}), 370 * 195) << "the slices have no seams";
    EXPECT_THAT(At(46, 200), IsNear(Hex(0x23204F), 0.05f)) << "the border keeps its width";
    EXPECT_THAT(At(50, 345), Is(BLUE));

    EXPECT_LE(screen.Draw(), 3);
}

TEST_F(RendererTest, BatchingKeepsTheOrderOfWhateverOverlaps) {
    for (int column = 0; column < 5; ++column) {
        const float x = 60 + 100 * static_cast<float>(column);
        const float height = 10 * static_cast<float>(column);
        AddSquare(NodeAt(x, 100, height + 2), 20, WHITE);
        NodeAt(x, 100, height + 1).Add<Ball>(50, Material{RED});
        // This square is the highest of its column but has the lowest Order, so it must end up
        // beneath the ball and the white square: Order goes before height.
        AddSquare(NodeAt(x, 100, height + 5), 70, GREEN).Order = -1;
    }
    Capture();

    EXPECT_THAT(At(260, 100), Is(WHITE));
    // In the column at 260, 15 off the centre is past the white square's 10 but within the ball's
    // 25. The next check, 30 off, is past the ball but within the green square's 35.
    EXPECT_THAT(At(245, 100), IsNear(RED, 0.1f));
    EXPECT_THAT(At(230, 100), Is(GREEN));
    // Heights rise from column to column, so drawing strictly by height would alternate balls and
    // squares. The columns do not overlap, which lets fifteen objects go in three calls, one for
    // each layer of the stack.
    EXPECT_EQ(screen.Draw(), 3);
}

TEST_F(RendererTest, SceneryThatStoodStillShowsEveryChange) {
    for (int i = 0; i < 20; ++i) AddSquare(NodeAt(20 + 25 * static_cast<float>(i), 300), 20, WHITE);
    Model& square = AddSquare(NodeAt(100, 100), 50, GREEN);
    const auto settlesOn = [this](int x, Rgba color) {
        // The first frame shows the change itself, and the next two show that it lasts once
        // everything stands still again. After that the scene needs no draw calls.
        for (int frame = 0; frame < 3; ++frame) {
            Capture();
            EXPECT_THAT(At(x, 100), Is(color)) << "frame " << frame;
        }
        EXPECT_EQ(screen.Draw(), 0);
    };

    settlesOn(100, GREEN);
    square.SetMaterial({RED});
    settlesOn(100, RED);
    square.Self().SetLocalPosition({200, 0, 100});
    settlesOn(100, BLUE);
    // A new background moves no node and alters no model, yet it must show just as well.
    Camera::Main()->Background = {GREEN, GREEN};
    settlesOn(100, GREEN);
}

TEST_F(RendererTest, AStretchedBallTurnsWithItsNode) {
    NodeAt(200, 200).SetLocalScale({4, 1, 1}).SetLocalRotation(Euler(0, -45, 0)).Add<Ball>(40, Material{RED});
    Capture();

    // The ball is 160 long and 40 wide, turned to the upper right. 50 off both ways is about 71
    // along it, within the half length of 80; 62 off is about 88, beyond it. The last point lies
    // about 28 to the side, beyond the half width of 20.
    EXPECT_THAT(At(250, 250), IsNear(RED, 0.3f));
    EXPECT_THAT(At(262, 262), Is(BLUE));
    EXPECT_THAT(At(220, 180), Is(BLUE));
}

TEST_F(RendererTest, ALaterCameraShowsItsLayerAboveAnOverlay) {
    NewNode().Add<Sheet>(20, [](Painter& painter) {
        painter.Fill({}, {Vec2(0), Display::Size()}, BLACK.WithAlpha(0.5f), BLACK.WithAlpha(0.5f));
    });
    Camera& above = AddCamera();
    above.Order = 25;
    above.Layers = MaskOf(3);
    AddSquare(NodeAt(100, 100), 50, GREEN);
    AddSquare(NodeAt(200, 100), 50, GREEN).Self().Layer = 3;
    Capture();

    // The overlay of order 20 halves what the first camera drew. The second camera, of order 25,
    // draws only layer 3 on top, so its square keeps full colour and the first square stays
    // visible but dimmed.
    EXPECT_THAT(At(100, 100), Is(GREEN * 0.5f));
    EXPECT_THAT(At(200, 100), Is(GREEN));
}

TEST_F(RendererTest, AClipCutsFillsPicturesAndTextAndEndsWithItsOverlay) {
    NewNode().Add<Sheet>(1, [](Painter& painter) {
        painter.Clip(Area{{100, 100}, {200, 200}});
        painter.Fill({}, {{0, 0}, {300, 300}}, RED, RED);
        painter.DrawPicture({}, {{0, 0}, {300, 300}}, "ui/circle", {{0, 0}, {1, 1}}, GREEN);
        painter.DrawText({.origin = {150, 150}}, LayOutText("WWW", Align::CENTER), {.size = 200}, 1);
    });
    // The first sheet leaves its clip in force when it ends. This square lies outside that clip,
    // so its 10 * 10 pixels appear only if the clip ended with its overlay.
    NewNode().Add<Sheet>(2, [](Painter& painter) { painter.Fill({}, {{300, 0}, {310, 10}}, RED, RED); });
    Capture();

    EXPECT_EQ(Count(testing::Not(Is(BLUE)), {0, 0}, {400, 400}), 100 * 100 + 10 * 10);
}

TEST_F(RendererTest, ACharacterThatNoTypefaceHasIsDrawnAsAnEmptyBox) {
    constexpr float SIZE = 300;
    const glm::ivec2 middle(200, 200);
    NewNode().Add<Sheet>(1, [&middle](Painter& painter) {
        painter.DrawText({.origin = Vec2(middle)}, LayOutText("\uE000", Align::CENTER), {.size = SIZE, .color = GREEN},
                         1);
    });
    Capture();

    EXPECT_THAT(At(middle.x, middle.y), Is(BLUE)) << "it is empty, where a cross or a letter would not be";
    // Each side stands as far from the middle as the box is wide or tall, each a stroke thick, and nothing is beyond.
    const int across = static_cast<int>(SIZE * 0.25f) - 8;
    const int up = static_cast<int>(SIZE * Font::CAP_HEIGHT / 2) - 8;
    for (const glm::ivec2 side : {glm::ivec2(-across, 0), {across, 0}, {0, -up}, {0, up}}) {
        EXPECT_THAT(At(middle.x + side.x, middle.y + side.y), IsNear(GREEN, 0.1f)) << side.x << ", " << side.y;
        EXPECT_THAT(At(middle.x + side.x * 3 / 2, middle.y + side.y * 3 / 2), Is(BLUE)) << side.x << ", " << side.y;
    }
    EXPECT_EQ(
        Count(IsNear(GREEN, 0.1f), middle - glm::ivec2(across / 2, up / 2), middle + glm::ivec2(across / 2, up / 2)),
        0);
}

TEST_F(RendererTest, PicturesSurviveAFullAtlasAResizeAndARelaunch) {
    const auto addCircle = [] {
        NodeAt(100, 100).Add<Sprite>(Sprite::Look{"ui/circle", Vec2(50)}, Material{GREEN}).Order = 1;
    };
    addCircle();
    // Sixteen different pictures at 540 pixels crowd the atlas after the small circle was added,
    // and the circle must still come out right.
    for (const char* large : {"coin", "gear", "check", "lock", "video", "restart", "eye", "flame", "shield", "home",
                              "shop", "tasks", "skull", "star", "heart", "trophy"}) {
        NodeAt(270, 600).Add<Sprite>(Sprite::Look{fmt::format("ui/{}", large), Vec2(540)});
    }
    Capture();
    EXPECT_THAT(At(100, 100), Is(GREEN));

    // The offscreen target outlives the restart while the world is new, so the camera and the
    // circle have to be added again. This camera keeps its default background, hence the black
    // beside the circle.
    Restart();
    Display::Get().facts.size = {768, 1024};
    AddCamera();
    addCircle();
    Capture();
    EXPECT_EQ(picture.size, glm::ivec2(768, 1024));
    EXPECT_THAT(At(100, 100), Is(GREEN));
    EXPECT_THAT(At(130, 100), Is(BLACK));
}

TEST_F(RendererTest, APictureThatHasGrownIsAsSharpAsOneThatWasAlwaysLarge) {
    Node& node = NodeAt(270, 600);
    node.Add<Sprite>(Sprite::Look{"ui/circle", Vec2(20)}, Material{GREEN});
    // This capture draws the circle at 20 pixels before it grows to 400, so a small raster
    // stretched afterwards would show as blur.
    Capture();
    node.SetLocalScale(20);
    Capture();

    const auto isBlurred = testing::Not(testing::AnyOf(Is(GREEN), Is(BLUE)));
    // The row runs from outside the circle to its centre and crosses one edge, at x 270 - 200 =
    // 70. A sharp edge mixes at most two pixels, whereas 20 pixels stretched to 400 would smear
    // over many.
    EXPECT_LE(Count(isBlurred, {0, 600}, {270, 601}), 2);
}

TEST_F(RendererTest, APictureShowsItsRasterToTheEdgesWhateverWayItRuns) {
    // An ear has wide clear margins on either side and none alike, so a quad cut short of its picture shows.
    const Picture ear = "board/piglet_ear";
    const glm::ivec2 size = ear.NativeSize();
    // At its native size one texel falls on one pixel, so the drawing can be compared with the
    // raster point by point.
    const Bitmap raster = ear.Rasterize(size);
    const Area whole{Vec2(0), Vec2(size)};
    const Area upright{{0, 0}, {1, 1}};
    // Swapping the corners mirrors the picture both ways.
    const Area turnedOver{{1, 1}, {0, 0}};
    NewNode().Add<Sheet>(1, [&](Painter& painter) {
        painter.DrawPicture({.origin = {100, 100}}, whole, ear, upright, WHITE);
        painter.DrawPicture({.origin = {300, 100}}, whole, ear, turnedOver, WHITE);
    });
    Capture();

    int drawn = 0;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            const Vec4 texel = Vec4(raster.At(column, row)) / 255.0f;
            const Rgba expected = Lerp(BLUE, Rgba{texel.r, texel.g, texel.b, 1}, texel.a);
            drawn += texel.a > 0;
            const int up = size.y - 1 - row;
            ASSERT_THAT(At(100 + column, 100 + up), IsNear(expected, 0.03f)) << column << ", " << row;
            // For a picture 10 by 10, the texel in column 0 of row 0 appears at (100, 109) upright
            // and at (309, 100) turned over.
            ASSERT_THAT(At(300 + size.x - 1 - column, 100 + row), IsNear(expected, 0.03f)) << column << ", " << row;
        }
    }
    // If the raster were nearly all clear, the comparisons above would pass on bare ground, so at
    // least a quarter must have ink.
    EXPECT_GT(drawn, size.x * size.y / 4);
}

TEST_F(RendererTest, AMissingPictureIsReportedOnceAndDrawsNothing) {
    NodeAt(100, 100).Add<Sprite>(Sprite::Look{"ui/unheard_of", Vec2(50)});
    Capture();
    // The second frame asks for the picture again, yet the log must still hold one report.
    Capture();

    EXPECT_THAT(At(100, 100), Is(BLUE));
    EXPECT_EQ(Logged("art/ui/unheard_of.svg"), 1);
}

}  // namespace
}  // namespace tindrel
