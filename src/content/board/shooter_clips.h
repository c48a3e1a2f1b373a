#pragma once

#include "engine/animation/clip.h"

namespace tindrel {

/// What a shooter can play. The clips move the node "figure" below the animator and weigh the morphs of
/// "figure/eyes" and "figure/ears"; each ends in the pose of rest.
const Clips& ShooterClips();

}  // namespace tindrel
