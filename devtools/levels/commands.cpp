/*
 * Lists, reads, generates, reports and verifies a batch of levels. The heavy work runs in
 * parallel, with each job filling its own slot of a vector sized beforehand, so results need no
 * lock and keep the batch's order however the jobs finish. Level files and final output are
 * written afterwards, in a plain loop or a single statement.
 */
#include "levels/commands.h"

#include <mutex>
#include <set>

#include <fmt/format.h>

#include "data/replace_file.h"
#include "levels/parallel.h"
#include "levels/players.h"

namespace tindrel {
namespace {

std::filesystem::path LevelPath(const LevelBatch& batch, const LevelName& name) {
    return batch.assets / "levels" / (name.Address() + ".json");
}

std::string ReportLine(const NamedLevel& named) {
    const LevelFile& level = named.level;
    const std::vector<Configs::COLOR> shooters = level.ShooterColors();
    std::vector<std::string_view> kinds;
    for (const Feature feature : FeaturesOf(level)) kinds.push_back(ToString(feature));

    const LevelModel model(level);
    const Odds random = MeasureOdds(model, Player::RANDOM);
    const Odds greedy = MeasureOdds(model, Player::GREEDY);
    const std::string name = std::to_string(named.name.number) + named.name.suffix;
    // The fields must match the header that ReportLevels prints. Kinds are joined by "+" to stay
    // within one column, and odds are counted per thousand games, so 437 prints as 0.437.
    return fmt::format("{},{},{},{},{},{:.3f},{:.3f},{:.3f}\n", name, ToString(level.difficulty), shooters.size(),
                       std::set(shooters.begin(), shooters.end()).size(), fmt::join(kinds, "+"), random.won / 1000.0,
                       greedy.won / 1000.0, random.stuck / 1000.0);
}

}  // namespace

std::vector<LevelName> ListLevels(const LevelBatch& batch) {
    std::vector<LevelName> names;
    for (int number = batch.first; number <= batch.last; ++number) names.push_back({number});
    // A second pass puts variants behind all the numbered levels: for 1 to 3, where only 2 has
    // one, the list is 1, 2, 3, then the variant of 2.
    for (int number = batch.first; number <= batch.last; ++number) {
        if (HasEasyVariant(number)) names.push_back(LevelName::EasyVariant(number));
    }
    return names;
}

std::vector<NamedLevel> ReadLevels(const LevelBatch& batch) {
    const BeltShapes belts = BeltShapes::Read(batch.assets / "data" / "belts.json");
    std::vector<NamedLevel> levels;
    for (const LevelName& name : ListLevels(batch)) {
        const std::filesystem::path file = LevelPath(batch, name);
        LevelFile level = ReadLevelFile(file);
        belts.For(level, file.filename().string());
        levels.push_back({name, std::move(level)});
    }
    return levels;
}

void GenerateLevels(const LevelBatch& batch, uint32_t seed, std::ostream& progress) {
    const BeltShapes belts = BeltShapes::Read(batch.assets / "data" / "belts.json");
    // The plan doesn't depend on the batch, so a level gets the same recipe whether it is made
    // alone or with others.
    const std::vector<Recipe> recipes = PlanLevels(belts, seed);

    std::vector<std::vector<NamedLevel>> made(batch.last - batch.first + 1);
    std::mutex progressLock;
    size_t done = 0;
    ForEachInParallel(made.size(), batch.jobs, [&](size_t index) {
        // Recipes start at START_LEVEL but slots at the batch's first level, hence the shift. This
        // runs outside the lock so that jobs don't wait for each other.
        made[index] = GenerateLevel(recipes[batch.first - Configs::START_LEVEL + index], seed);
        // Guards both the counter and the stream, which all jobs share.
        const std::lock_guard lock(progressLock);
        progress << fmt::format("\r{} of {} levels", ++done, made.size()) << std::flush;
    });
    progress << '\n';

    std::filesystem::create_directories(batch.assets / "levels");
    // Writing starts only once every level has been made.
    for (const std::vector<NamedLevel>& levels : made) {
        for (const NamedLevel& named : levels) WriteLevelFile(named.level, LevelPath(batch, named.name));
    }
    ReplaceFile(batch.assets / "data" / "level_groups.json", FormatLevelGroups());
}

void ReportLevels(const LevelBatch& batch, std::ostream& out) {
    const std::vector<NamedLevel> levels = ReadLevels(batch);
    std::vector<std::string> lines(levels.size());
    // Each line brings its own line break, so they are joined below with nothing between.
    ForEachInParallel(levels.size(), batch.jobs, [&](size_t index) { lines[index] = ReportLine(levels[index]); });
    out << "level,difficulty,shooters,colours,kinds,random,greedy,stuck\n" << fmt::format("{}", fmt::join(lines, ""));
}

bool VerifyLevels(const LevelBatch& batch, Conditions conditions, std::ostream& out) {
    // The batch decides the folder, whatever the caller's conditions held; they are a copy, so the
    // caller's stay unchanged.
    conditions.assets = batch.assets;
    const std::vector<LevelName> names = ListLevels(batch);
    std::vector<std::optional<std::string>> failures(names.size());
    ForEachInParallel(names.size(), batch.jobs,
                      [&](size_t index) { failures[index] = FindFailure(names[index], conditions); });

    size_t failed = 0;
    for (size_t index = 0; index < names.size(); ++index) {
        // An empty entry means that the level was won.
        if (!failures[index]) continue;
        ++failed;
        out << fmt::format("{}: {}\n", names[index].Address(), *failures[index]);
    }
    out << fmt::format("{} won, {} failed\n", names.size() - failed, failed);
    return failed == 0;
}

}  // namespace tindrel
