#pragma once

/// What a press sounds and feels like.

namespace tindrel {

void PlayButtonSound();
void VibrateLightest();

}  // namespace tindrel
