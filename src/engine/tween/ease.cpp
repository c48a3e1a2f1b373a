/*
 * Picks the glm curve for an ease, and fixes both ends so that a finished tween lands exactly on
 * its end value.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace tindrel {

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    // Between the ends the BACK curves leave the range 0 to 1, so whoever applies the result must
    // be able to extrapolate.
    if (progress >= 1) return 1;
    switch (ease) {
        // Leaves the switch for the return of plain progress at the end.
        case Ease::LINEAR: break;
        case Ease::IN_SINE: return glm::sineEaseIn(progress);
        case Ease::OUT_SINE: return glm::sineEaseOut(progress);
        case Ease::IN_OUT_SINE: return glm::sineEaseInOut(progress);
        case Ease::IN_QUAD: return glm::quadraticEaseIn(progress);
        case Ease::OUT_QUAD: return glm::quadraticEaseOut(progress);
        case Ease::IN_OUT_QUAD: return glm::quadraticEaseInOut(progress);
        case Ease::IN_CUBIC: return glm::cubicEaseIn(progress);
        case Ease::OUT_CUBIC: return glm::cubicEaseOut(progress);
        case Ease::IN_OUT_CUBIC: return glm::cubicEaseInOut(progress);
        case Ease::IN_QUART: return glm::quarticEaseIn(progress);
        case Ease::OUT_QUART: return glm::quarticEaseOut(progress);
        case Ease::IN_BACK: return glm::backEaseIn(progress);
        case Ease::OUT_BACK: return glm::backEaseOut(progress);
        case Ease::IN_OUT_BACK: return glm::backEaseInOut(progress);
    }
    return progress;
}

}  // namespace tindrel
