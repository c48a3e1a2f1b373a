// The real tindrel in a copy of its install with one file damaged. What no level can be played without stops the game
// at the start, with the file to reinstall; what it can do without is logged once, and the game plays on.

#include <fstream>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/stat.h>

#include "drive/level_play.h"
#include "engine/core/assets.h"
#include "engine/render/bitmap.h"
#include "platform/service_settings.h"
#include "support/program_fixture.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

enum class Damage { EMPTY, TRUNCATED, RANDOM, HUGE, MISSING, FOLDER, FIFO, LOOP };

struct Case {
    const char* asset;
    Damage damage;
    const char* reason;  ///< As the log gives it.
    bool stopsTheGame;
};

// Indexed by the value of `Damage`, so a new kind of damage needs its name at the same place here.
constexpr const char* DAMAGES[] = {"Empty", "Truncated", "Random", "Huge", "Missing", "Folder", "Fifo", "Loop"};

// GoogleTest calls this to show the parameter; without it a failure would print the struct's
// bytes.
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.asset << ", " << DAMAGES[static_cast<int>(row.damage)];
}

// Test names may hold only letters, digits and underscores, and must differ from one another. The
// font with `EMPTY` becomes Dosis_ExtraBold_otf_Empty, so no two rows may share both file name and
// damage.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    std::string name = fs::path(info.param.asset).filename().string();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + "_" + DAMAGES[static_cast<int>(info.param.damage)];
}

constexpr char FONT[] = "fonts/Dosis-ExtraBold.otf";
constexpr char BELTS[] = "data/belts.json";
constexpr char SERVICES[] = "data/services.json";
constexpr char PICTURE[] = "art/board/piglet_body.svg";

constexpr Case CASES[] = {
    {FONT, Damage::EMPTY, "is empty", true},
    {FONT, Damage::TRUNCATED, "is not a typeface", true},
    {FONT, Damage::RANDOM, "is not a typeface", true},
    {FONT, Damage::HUGE, "is too large", true},
    {FONT, Damage::MISSING, "is missing", true},
    {FONT, Damage::FOLDER, "is a folder", true},
    {FONT, Damage::FIFO, "is not a regular file", true},
    {FONT, Damage::LOOP, "cannot be read (Too many levels of symbolic links)", true},
    {BELTS, Damage::EMPTY, "is empty", true},
    {BELTS, Damage::TRUNCATED, "is not valid JSON", true},
    {BELTS, Damage::RANDOM, "is not valid JSON", true},
    {BELTS, Damage::HUGE, "is too large", true},
    {BELTS, Damage::MISSING, "is missing", true},
    {BELTS, Damage::FOLDER, "is a folder", true},
    {BELTS, Damage::FIFO, "is not a regular file", true},
    {"levels/Level02.json", Damage::MISSING, "is missing", true},
    {"data/boosters.json", Damage::TRUNCATED, "is not valid JSON", false},
    {"data/daily_tasks.json", Damage::RANDOM, "is not valid JSON", false},
    {"data/tutorials.json", Damage::TRUNCATED, "is not valid JSON", false},
    {SERVICES, Damage::TRUNCATED, "is not valid JSON", false},
    {SERVICES, Damage::HUGE, "is too large", false},
    {SERVICES, Damage::FOLDER, "is a folder", false},
    {SERVICES, Damage::FIFO, "is not a regular file", false},
    {PICTURE, Damage::TRUNCATED, "is cut short", false},
    {PICTURE, Damage::HUGE, "is too large", false},
    {"sounds/music.ogg", Damage::FIFO, "is not a regular file", false},
    {"sounds/music.ogg", Damage::TRUNCATED, "is cut short", false},
    {"levels/Level01.json", Damage::TRUNCATED, "is not valid JSON", false},
};

/// Links each entry of `from` into `to`, but for the folders on the way to `damaged`, which are made, and `damaged`.
void Mirror(const fs::path& from, const fs::path& to, const fs::path& damaged) {
    // For art/board/piglet_body.svg, the first call links all but art, the next, in art, all but
    // board, and the last, in board, all but the picture, whose place stays free for `Spoil`.
    create_directories(to);
    const fs::path first = *damaged.begin();
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name != first) {
            create_symlink(entry.path(), to / name);
        } else if (damaged != first) {
            Mirror(entry.path(), to / name, damaged.lexically_relative(first));
        }
    }
}

void Spoil(const fs::path& file, const std::string& sound, Damage damage) {
    constexpr std::uintmax_t GIGABYTE = std::uintmax_t{1} << 30;
    std::string bytes;
    switch (damage) {
        case Damage::EMPTY: break;
        case Damage::TRUNCATED: bytes = sound.substr(0, sound.size() / 2); break;
        case Damage::RANDOM: {
            // The fixed seed gives the same bytes on each run.
            std::mt19937 random(7);
            bytes.resize(sound.size());
            for (char& byte : bytes) byte = static_cast<char>(random());
            break;
        }
        case Damage::HUGE:
            // `resize_file` needs an existing file. It then sets the length without a gigabyte of
            // data being written here.
            std::ofstream(file).close();
            resize_file(file, GIGABYTE);
            return;
        case Damage::MISSING: return;
        case Damage::FOLDER: create_directory(file); return;
        // Opening a pipe to read waits for a writer, and none comes here, so a game that opened it
        // blindly would hang.
        case Damage::FIFO: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); return;
        // The link's target is its own name in its own folder, so following it never ends, and the
        // system gives up with the error that the table expects.
        case Damage::LOOP: create_symlink(file.filename(), file); return;
    }
    // Only the empty, truncated and random cases get here; the others have returned.
    std::ofstream(file, std::ios::binary) << bytes;
}

// `WithParamInterface` adds just the parameter, since `ProgramFixture` already brings the test
// class itself.
class DamagedInstallTest : public ProgramFixture, public testing::WithParamInterface<Case> {
protected:
    DamagedInstallTest() {
        const Case& row = GetParam();
        create_directories(program.parent_path());
        copy_file(Built("tindrel"), program);
        // The mirror must come first: it makes the folders on the way and leaves out the damaged
        // file. Were that file linked too, `Spoil` would write through the link into the real
        // assets.
        Mirror(Assets::PackagedFolder(), share, row.asset);
        Spoil(share / row.asset, ReadFile(Assets::PackagedFolder() / row.asset).value(), row.damage);
    }

    /// The lines that tell of the damaged file.
    std::vector<std::string> Telling(const std::vector<std::string>& lines) const {
        std::vector<std::string> telling;
        std::ranges::copy_if(lines, std::back_inserter(telling),
                             [](const std::string& line) { return line.find(GetParam().asset) != line.npos; });
        return telling;
    }

    const fs::path program = folder.Path() / "install" / "bin" / "tindrel";
    const fs::path share = folder.Path() / "install" / "share" / "tindrel";
};

TEST_P(DamagedInstallTest, StopsWithTheFileToReinstallOrTellsOnceAndPlaysOn) {
    const Case& row = GetParam();
    const std::string logged = fmt::format("Asset \"{}\" {}", row.asset, row.reason);
    if (row.stopsTheGame) {
        EXPECT_EQ(Run(program, ""), EXIT_FAILURE);
        std::vector<std::string> lines;
        std::istringstream err(Read("err"));
        for (std::string line; std::getline(err, line);) lines.push_back(line);
        // One line for the log and one for the player. The assertion ends the test before the
        // lines are indexed if there are fewer.
        ASSERT_EQ(lines.size(), 2) << Read("err");
        EXPECT_THAT(lines[0], HasSubstr(logged));
        EXPECT_EQ(lines[1],
                  fmt::format("Tindrel cannot start, as this file of the game is {}: {} Please reinstall "
                              "the game.",
                              row.damage == Damage::MISSING ? "missing" : "damaged", (share / row.asset).string()));
        return;
    }

    // Declared before the session, whose sink writes to it, so that it outlives the session.
    std::vector<std::string> log;
    const LogSink keep = [&log](LogLevel, std::string_view line) { log.emplace_back(line); };
    Session session({.extraAssetFolders = {share}, .log = keep});
    {
        // The settings are read here, outside the session's own launch, so a log with the same
        // sink stands for as long as the block lasts and a complaint about the services file can
        // reach the same list.
        const Log settingsLog(keep);
        session.Services().settings = ServiceSettings::In(share);
    }
    session.Launch();
    LevelPlay::UntilPlaying(session);
    // Drawn in two frames, it is told once.
    session.Capture();
    session.Wait(1);
    // A frame still comes out, whatever the damage.
    EXPECT_FALSE(session.Capture().pixels.empty());

    const std::vector<std::string> telling = Telling(log);
    // None would mean that the damage went untold, and two that it is told again on a later use.
    ASSERT_EQ(telling.size(), 1) << fmt::format("{}", fmt::join(telling, "\n"));
    EXPECT_THAT(telling[0], HasSubstr(logged));
}

// With the first argument empty, the test names carry no prefix.
INSTANTIATE_TEST_SUITE_P(, DamagedInstallTest, testing::ValuesIn(CASES), NameOf);

}  // namespace
}  // namespace tindrel
