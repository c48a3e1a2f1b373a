#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace tindrel {

class Node;
class Referable;

/// The templates that are asked for by address, such as "Popups/WinView" or "Level07".
class Catalogue : public Service<Catalogue> {
public:
    using Build = std::function<void(Node& root)>;

    /// Makes the template of an address that has no entry, from a file for instance; empty when it has none.
    using Resolver = std::function<Build(std::string_view address)>;

    void Add(std::string address, Build build) { _entries[std::move(address)] = std::move(build); }
    void SetResolver(Resolver resolver) { _resolver = std::move(resolver); }

    /// Null, with a log line that names the address, when there is no such template.
    Node* Instantiate(std::string_view address, Node* parent = nullptr) const;

    /// Instantiates in the scene when the next frame begins, and hands over the result. If the owner has gone by
    /// then, nothing is built.
    void InstantiateAsync(std::string address, const Referable* owner, std::function<void(Node*)> done) const;

private:
    std::map<std::string, Build, std::less<>> _entries;
    Resolver _resolver;
};

}  // namespace tindrel
