#pragma once

#include <string>

namespace tindrel {

/// Draws a firefight in a window with no frame limit, and gives one line:
/// `median_ms X p99_ms Y draw_calls N first_frame_ms F peak_mb M`. Without a display the window is an unseen one.
std::string MeasureWindowFrames();

}  // namespace tindrel
