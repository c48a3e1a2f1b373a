#pragma once

#include "engine/ui/place.h"

namespace tindrel {

class BtnBooster;
class Node;
struct BootersData;

BtnBooster& AddBoosterButton(Node& parent, const Place& place, const BootersData& booster);

/// Puts the booster offer, and the badge that flies from it, into the catalogue.
void RegisterBoosterOffer();

}  // namespace tindrel
