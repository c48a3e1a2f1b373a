/*
 * Turns a level's address into a function that builds it. The file is read and checked when the
 * address is resolved, so a bad one is refused before any node is made; the builder then only
 * works from its own copies. The belt shapes are shared by all levels and kept in the resolver.
 */
#include "content/level/level_catalogue.h"

#include <fmt/format.h>

#include "content/board/tie_templates.h"
#include "content/level/level_template.h"
#include "data/belt_shape.h"
#include "data/json_reader.h"
#include "engine/core/assets.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

/// Reads the belt shapes with the first level, and keeps them.
class LevelResolver {
public:
    Catalogue::Build operator()(std::string_view address) {
        const std::string file = LevelFileOf(address);
        // `Has` is asked first, so an address that has no file ends here without a failed read.
        const std::optional<std::string> text = Assets::Has(file) ? Assets::Read(file) : std::nullopt;
        if (!text) return nullptr;
        try {
            const LevelFile level = ParseLevelFile(*text, file);
            // The name is copied because `address` is only a view, and the builder can run after
            // it is gone. Finding the belt here, inside the `try`, has a bad belt refused like a
            // bad level.
            return [level, belt = Belts().For(level, file), name = std::string(address)](Node& root) {
                root.Name = name;
                BuildLevel(root, level, belt);
            };
        } catch (const DataError& error) {
            // It reads "<file>: <reason>". A level that cannot be built is asked for again before it is skipped, and
            // is told of once.
            const std::string_view message = error.what();
            // `Report` gets the file separately, so "levels/Level07.json: no rows" is cut to "no
            // rows". An error from the belts' file starts with another name and stays whole.
            Assets::Report(file, message.starts_with(file + ": ") ? message.substr(file.size() + 2) : message);
            return nullptr;
        }
    }

private:
    const BeltShapes& Belts() {
        // If the read throws, `_belts` stays empty and the next level tries again.
        if (!_belts) _belts = ReadPackagedBelts();
        return *_belts;
    }

    std::optional<BeltShapes> _belts;
};

}  // namespace

BeltShapes ReadPackagedBelts() {
    const std::optional<std::string> text = Assets::Read(BELTS_FILE);
    if (!text) throw DataError(BELTS_FILE, Assets::Fault(BELTS_FILE).value_or("cannot be read"));
    return BeltShapes::Read(JsonReader::Parse(*text, BELTS_FILE));
}

std::string LevelFileOf(std::string_view address) {
    return fmt::format("levels/{}.json", address);
}

void RegisterLevels(Catalogue& catalogue) {
    catalogue.Add("Element/Key", BuildKeyVisual);
    catalogue.Add("Element/Lock", BuildLockVisual);
    catalogue.SetResolver(LevelResolver{});
}

}  // namespace tindrel
