#pragma once

namespace tindrel {

/// Tells the running engine of the three scenes and of every template that is asked for by address. With `dev` the
/// scenes hold the developers' tools.
void RegisterContent(bool dev);

}  // namespace tindrel
