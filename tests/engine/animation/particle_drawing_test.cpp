/*
 * Draws one red spark in the world and one green spark on a canvas, then reads single pixels to
 * see which of them a time scale of zero has held.
 */
#include "engine/animation/particle_effect.h"
#include "engine/host/offscreen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particle_graphic.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using ParticleDrawingTest = EngineFixture;

TEST_F(ParticleDrawingTest, APauseHoldsThoseInTheWorldButNotThoseOnACanvas) {
    // With no spread and a life of 9 seconds, each spark flies straight and outlasts the test, so
    // its place is known exactly.
    const auto spark = [](Rgba color, const Vec3& direction, float unit) {
        return std::vector<Emitter>{{.picture = "ui/circle",
                                     .colors = {color},
                                     .burst = 1,
                                     .life = 9,
                                     .direction = direction,
                                     .spread = 0,
                                     .speed = unit,
                                     .size = unit / 4,
                                     .alphaOverLife = {}}};
    };
    // One world unit, and 200 canvas units, are 100 pixels.
    Display::Get().facts.size = {540, 1000};
    NewNode().SetLocalPosition({0, 0, -10}).Add<Camera>();
    NewNode().Add<ParticleEffect>(spark(Hex(0xFF0000), UP, 1)).Play();
    AddRect(NewNode().Add<Canvas>(1).Self(), At(0, 0)).Add<ParticleGraphic>(spark(Hex(0x00FF00), RIGHT, 200));
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);

    const Bitmap shot = Offscreen().Capture();
    // The red spark flew for one second only, 100 pixels up from the centre at (270, 500). Rows
    // count downwards.
    EXPECT_THAT(shot.At(270, 400), testing::Eq(Bitmap::Pixel(255, 0, 0, 255)));
    // The green one flew for both seconds: 400 canvas units, or 200 pixels. Held by the pause, it
    // would be at 370.
    EXPECT_THAT(shot.At(470, 500), testing::Eq(Bitmap::Pixel(0, 255, 0, 255)));
}

}  // namespace
}  // namespace tindrel
