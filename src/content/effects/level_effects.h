#pragma once

/// The templates of a level's short effects. Each is drawn for the scale at which `AssetManager` plays it.

namespace tindrel {

class Node;
class ParticleEffect;

ParticleEffect& BuildMuzzleFlash(Node& root);
ParticleEffect& BuildBlockPop(Node& root);
ParticleEffect& BuildStarBurst(Node& root);
ParticleEffect& BuildConfettiBurst(Node& root);
ParticleEffect& BuildLandingDust(Node& root);
ParticleEffect& BuildTakeOff(Node& root);
ParticleEffect& BuildReveal(Node& root);
ParticleEffect& BuildVortex(Node& root);

}  // namespace tindrel
