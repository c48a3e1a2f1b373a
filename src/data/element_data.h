#pragma once

/// What the win popup previews: assets/data/previews.json. The filter gives a level's address an id, and the element
/// data gives that id a picture.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "foundation/configs.h"

namespace tindrel {

class JsonReader;

struct ElementData {
    struct DataProgression {
        Configs::ELEMENT Element = Configs::ELEMENT::HIDDEN;
        std::string Title;
        Picture Preview;
        Picture Preview_Ab_Test;  ///< Of the alternative look, which only ice has.
        int LevelUnlock = 0;      ///< The id that it answers to.
    };

    std::vector<DataProgression> Data;
};

struct TutorialFilter {
    int Id = 0;
    std::string Name;  ///< The address of a level: "Level09".
};

struct TutorialDataFilter {
    static constexpr int NO_ID = -1;

    /// Of the first row with that name.
    int GetIdByName(std::string_view name) const;

    std::vector<TutorialFilter> TutorialFilters;
};

struct Previews {
    /// Throws `DataError`.
    static Previews Read(const JsonReader& root);

    /// The packaged file. A bad one is logged, and previews nothing.
    static Previews Load();

    TutorialDataFilter filter;
    ElementData elements;
};

}  // namespace tindrel
