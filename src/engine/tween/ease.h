#pragma once

namespace tindrel {

enum class Ease {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
};

/// Maps progress to eased progress; exactly 0 and 1 at and beyond the ends.
float Eased(Ease ease, float progress);

}  // namespace tindrel
