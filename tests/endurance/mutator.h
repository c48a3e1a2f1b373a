#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/random.h"

namespace tindrel {

/// Damages texts as a failing disk, a careless editor or a hostile server would. The same seed does the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _dice(seed) {}

    /// One time in four by its bytes; otherwise by its structure, so that it is still JSON.
    std::string Mutate(const std::string& jsonText);
    std::string MutateBytes(std::string text);

    int ExtremeInt();
    std::string OddText();

    int Below(std::size_t count) { return _dice.Range(0, static_cast<int>(count)); }
    bool OneIn(int times) { return Below(times) == 0; }

    template <class List>
    auto& OneOf(List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

private:
    void MutateSomewhere(nlohmann::json& root);
    void MutateNumber(nlohmann::json& number);
    void MutateText(nlohmann::json& text);
    void MutateEntries(nlohmann::json& container);
    std::string MutateWords(const std::string& text);

    RandomStream _dice;
};

}  // namespace tindrel
