#pragma once

/// Small things that draw the eye. Like the kit's other motion, theirs goes on during a pause.

#include "content/kit/widgets.h"

namespace tindrel::Kit {

/// A pulsing red "!", for something that waits to be taken.
Node& AddNotice(Node& parent, Vec2 anchor, float x, float y);

/// Sparkles that come and go all over the place, that many a second.
Node& AddTwinkles(Node& parent, const Place& place, float rate);

/// Rocks the node about its pivot. `offset`, from 0 to 1, keeps neighbours out of step.
void KeepSwaying(Node& node, float degrees, float seconds, float offset = 0);

/// Has the node crouch, hop and land once in every period. Its pivot should be at its feet.
void KeepHopping(Node& node, float height, float seconds, float offset = 0);

}  // namespace tindrel::Kit
