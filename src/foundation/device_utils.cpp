/*
 * Passes questions about the network, vibration and pointer on to the engine and platform, and
 * converts between pixels and dp through one shared scale.
 */
#include "foundation/device_utils.h"

#include <cmath>

#include "engine/core/display.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/ui/ui_query.h"
#include "foundation/utils.h"
#include "foundation/vibration.h"
#include "platform/platform.h"

namespace tindrel::Utils {
namespace {

// At 160 dots per inch a dp is one pixel. At 320 it is two, so 100 pixels are 50 dp and 100 dp are
// 200 pixels.
constexpr float DP_PER_INCH = 160;

float PixelsPerDp() {
    return Display::Get().facts.dotsPerInch / DP_PER_INCH;
}

}  // namespace

bool CheckInternetConnection() {
    return Platform::Device().NetworkReachability() != Reachability::NOT_REACHABLE;
}

void Vibrate(int intensity) {
    if (Vibration::TryVibrate(intensity)) Log::Info("vibrate");
}

int ConvertPixelsToDp(float px) {
    // By default std::rint takes halves to the even neighbour: at 320 dots per inch, 5 pixels are
    // 2.5 dp and give 2.
    return TruncateToInt(std::rint(px / PixelsPerDp()));
}

int ConvertDpToPixel(float px) {
    return TruncateToInt(std::rint(px * PixelsPerDp()));
}

bool IsOverUI() {
    return UiQuery::IsOverUi(Input::PointerPosition());
}

}  // namespace tindrel::Utils
