#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "foundation/configs.h"

namespace tindrel {

class JsonReader;

/// What the game tells the player about one booster, and what it costs.
struct BootersData {
    Configs::BOOSTER_TYPE booter = Configs::BOOSTER_TYPE::SLOT;
    int price = 0;        ///< Coins.
    int levelUnlock = 0;  ///< The first level on which it can be used.
    std::string title;
    std::string description;     ///< In the offer.
    std::string useDescription;  ///< While it is armed.
    Picture icon;
};

/// The boosters: assets/data/boosters.json.
struct DataBootersSO {
    /// Throws a `DataError` unless there is one entry for each type, in the order of the types.
    static DataBootersSO Read(const JsonReader& root);

    /// The packaged file. A bad one is logged, and gives an empty list.
    static DataBootersSO Load();

    /// Null when the list has none.
    const BootersData* Find(Configs::BOOSTER_TYPE type) const;

    std::vector<BootersData> ListBooters;
};

}  // namespace tindrel
