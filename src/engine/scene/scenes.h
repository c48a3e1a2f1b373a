#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/service.h"

namespace tindrel {

class Node;

/// The game's scenes by index. One is loaded at a time; loading another destroys it, all but the nodes that were
/// handed to `World::KeepAcrossScenes`.
class Scenes : public Service<Scenes> {
public:
    using Build = std::function<void(Node& root)>;

    void Define(int index, std::string name, Build build);

    /// The scene comes in when the next frame begins. Of several requests in one frame the last counts.
    void Load(int index) { _requested = index; }
    bool IsLoading() const { return _requested.has_value(); }

    /// -1 and empty until the first scene has loaded. They name a scene from the moment its building begins.
    int ActiveIndex() const { return _activeIndex; }
    const std::string& ActiveName() const { return _activeName; }

    void FinishLoading();

private:
    struct Definition {
        std::string name;
        Build build;
    };

    std::map<int, Definition> _definitions;
    std::optional<int> _requested;
    int _activeIndex = -1;
    std::string _activeName;
};

}  // namespace tindrel
