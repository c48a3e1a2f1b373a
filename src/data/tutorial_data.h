#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/enum_names.h"

namespace tindrel {

class JsonReader;

/// One thing that a tutorial asks the player to do.
struct TutorialStep {
    enum class STEP_TYPE {
        ITEM,     ///< Tap a shooter on the board.
        BOOSTER,  ///< Press a booster button.
        HOLDER,   ///< Tap the first occupied deck slot.
        NONE,     ///< Read a text over the belt, then tap any shooter.
        LINK,     ///< Tap one shooter of a linked pair.
    };
    static constexpr int NO_BONUS = -1;

    std::string Description;
    STEP_TYPE stepType = STEP_TYPE::ITEM;
    /// ITEM and LINK: an index into the normal shooters that are on the board at this step, in the grid's order.
    /// BOOSTER: an index into the booster buttons.
    int ItemIndex = 0;
    /// A second normal shooter to lift above the mask.
    int IndexBonus = NO_BONUS;
};

std::span<const EnumName<TutorialStep::STEP_TYPE>> EnumNames(TutorialStep::STEP_TYPE);

/// A scripted lesson. A level names its tutorial by `LevelIndex`.
struct TutorialData {
    int LevelIndex = 0;
    std::vector<TutorialStep> Steps;
};

/// The tutorials of assets/data/tutorials.json. Throws a `DataError`.
std::vector<TutorialData> ReadTutorials(const std::filesystem::path& file);
std::vector<TutorialData> ReadTutorials(const JsonReader& root);

/// The packaged file. A bad one is logged, and gives none.
std::vector<TutorialData> LoadTutorials();

}  // namespace tindrel
