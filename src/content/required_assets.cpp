/*
 * Tries the font, the belts and then the level files, and stops at the first that fails, so an
 * empty result means that they all passed. A fault in the belts arrives as an exception, and is
 * turned into a logged fault like the others.
 */
#include "content/required_assets.h"

#include "content/level/level_catalogue.h"
#include "data/data_error.h"
#include "data/level_variants.h"
#include "engine/core/assets.h"
#include "engine/render/font.h"
#include "foundation/configs.h"

namespace tindrel {
namespace {

/// As the assets logged it.
UnusableAsset Unusable(std::string_view name) {
    return {std::string(name), Assets::Fault(name).value_or("cannot be used")};
}

std::optional<UnusableAsset> UnusableBelts() {
    try {
        ReadPackagedBelts();
        return std::nullopt;
    } catch (const DataError& error) {
        // It reads "<file>: <reason>".
        const std::string_view message = error.what();
        // Drops the file's name and the ": " after it, since the name is reported separately. This
        // must precede `Unusable`, which reads the reason back.
        Assets::Report(BELTS_FILE, message.substr(std::string_view(BELTS_FILE).size() + 2));
        return Unusable(BELTS_FILE);
    }
}

}  // namespace

std::optional<UnusableAsset> FindUnusableRequiredAsset() {
    if (!Font().IsUsable()) return Unusable(Font::ASSET_NAME);
    if (std::optional<UnusableAsset> belts = UnusableBelts()) return belts;
    for (int level = 1; level <= Configs::TOTAL_LEVEL; ++level) {
        const std::string file = LevelFileOf(LevelAddress(level));
        if (!Assets::Read(file)) return Unusable(file);
    }
    return std::nullopt;
}

}  // namespace tindrel
