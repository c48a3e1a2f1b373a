#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tindrel {

class Node;
class QueueElement;

/// One slot, at the scale of a slot.
QueueElement& BuildDeckSlot(Node& root);

/// Puts `holder` in the middle of the deck and a row of slots on it. Returns them from the left of the screen.
std::vector<Ref<QueueElement>> BuildDeck(Node& holder, int slots);

}  // namespace tindrel
