#pragma once

/// The particles of the board's obstacles. Each function makes a child of `parent`, and only the glints play by
/// themselves.

#include "engine/core/rgba.h"

namespace tindrel {

class Node;
class ParticleEffect;

ParticleEffect& AddShards(Node& parent, Rgba color);
ParticleEffect& AddSplinters(Node& parent, int count);

/// A cloud with a few stars in it.
ParticleEffect& AddPoof(Node& parent, Rgba color);

/// Stars that twinkle on a cover for as long as it is there.
ParticleEffect& AddGlints(Node& parent);

/// A glowing frame round a deck slot, with stars that rise from it.
ParticleEffect& AddSlotHighlight(Node& parent);

}  // namespace tindrel
