#pragma once

/// Questions to the device and its screen.

namespace tindrel::Utils {

bool CheckInternetConnection();

/// Milliseconds. It follows the player's setting.
void Vibrate(int intensity);

int ConvertPixelsToDp(float px);
int ConvertDpToPixel(float px);

/// Whether some part of the UI lies under the pointer.
bool IsOverUI();

}  // namespace tindrel::Utils
