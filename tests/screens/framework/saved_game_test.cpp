// The saved game as the player meets it when the disk will not have it: the notice, what is kept, and two copies.

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fstream>
#include <span>
#include <system_error>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/app.h"
#include "bench/dated_disk.h"
#include "engine/core/assets.h"
#include "engine/core/display.h"
#include "engine/core/store.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "engine/render/font.h"
#include "engine/render/text.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_query.h"
#include "foundation/configs.h"
#include "foundation/user_data.h"
#include "screens/framework/failing_disk.h"
#include "screens/framework/save_notice.h"
#include "screens/framework/save_trouble_view.h"
#include "support/child_process.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"
#include "support/saved_copy.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

constexpr int LEVEL = 5;
constexpr int COINS = 500;
/// A file system that a few pages fill.
constexpr char SMALL_MOUNT[] = "size=256k";
constexpr std::size_t BLOCK = 4096;

/// Leaves root the owner of its files but no longer above their permissions, as any other user is.
void HeedPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> data{};
    if (syscall(SYS_capget, &header, data.data()) != 0) throw std::system_error(errno, std::generic_category());
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        data.at(capability / 32).effective &= ~(1U << (capability % 32));
    }
    if (syscall(SYS_capset, &header, data.data()) != 0) throw std::system_error(errno, std::generic_category());
}

/// Whether a second store is refused the file at that path.
bool IsRefused(const fs::path& file) {
    try {
        const Store second(file);
    } catch (const StoreInUse&) {
        return true;
    }
    return false;
}

/// Counts the times that a file is opened, by anyone, from its making on.
class Opens {
public:
    explicit Opens(const fs::path& file) : _events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // The closes come between the opens, which would otherwise be told as one.
        if (_events < 0 || inotify_add_watch(_events, file.c_str(), IN_OPEN | IN_CLOSE) < 0)
            throw std::system_error(errno, std::generic_category(), "Cannot watch " + file.string());
    }
    Opens(const Opens&) = delete;
    Opens& operator=(const Opens&) = delete;
    ~Opens() { close(_events); }

    int Count() {
        // A watch on the file itself names no file, so that every event has the same size.
        std::array<inotify_event, 256> events{};
        for (ssize_t got = 0; (got = read(_events, events.data(), sizeof(events))) > 0;) {
            const auto told = std::span(events).first(static_cast<std::size_t>(got) / sizeof(inotify_event));
            _count +=
                static_cast<int>(std::ranges::count_if(told, [](const auto& event) { return event.mask & IN_OPEN; }));
        }
        return _count;
    }

private:
    int _events;
    int _count = 0;
};

/// What a child checks: it ends the child with the reason when it fails.
void Require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(std::string(what));
}

class SavedGameTest : public GameFixture {
protected:
    SavedGameTest() { options.dataFolder = data.Path(); }

    /// A player who has reached level 5 and has 500 coins.
    void SaveProgress() const {
        Store saved(App::StoreFileIn(data.Path()));
        saved.SetInt(Configs::CURRENT_LEVEL, LEVEL);
        saved.SetInt(Configs::UNLOCKED_LEVEL, LEVEL);
        saved.SetInt(Configs::COIN, COINS);
        saved.SetInt(Configs::SESSION_COUNT, 3);
        ASSERT_TRUE(saved.Commit());
    }

    /// As SaveProgress, with 100 coins more in the journal, where a game killed after its last save leaves them.
    void SaveProgressWithAJournal() const {
        SaveProgress();
        ChildProcess killed([&] {
            Store saved(File());
            saved.SetInt(Configs::COIN, COINS + 100);
            Require(saved.Commit(), "cannot save");
            std::raise(SIGKILL);
        });
        ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);
    }

    /// The file of another game, which has got to level 2 with 7 coins.
    static std::string AnotherGamesSave() {
        const TemporaryFolder other;
        {
            Store saved(App::StoreFileIn(other.Path()));
            saved.SetInt(Configs::CURRENT_LEVEL, 2);
            saved.SetInt(Configs::COIN, 7);
            if (!saved.Commit()) throw std::runtime_error("cannot save the other game");
        }
        return *ReadFile(other.Path() / "player.db");
    }

    /// Behind the game's back.
    void Execute(const std::string& sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(database);
        ASSERT_EQ(result, SQLITE_OK) << sql;
    }

    fs::path File() const { return data.Path() / "player.db"; }

    /// What the disk holds now, read from a copy, since the game holds the file.
    Store SavedCopy() const { return Store(CopySavedGame(File(), copy.Path())); }

    void Play(std::string_view arrange = {}) {
        Run(fmt::format("remote direct_to_gameplay_min_level 9999\n {}\n launch\n until playing", arrange));
    }

    /// Long enough for a save that failed to be tried again, and seen to.
    void UntilTriedAgain() { Run(fmt::format("wait {}", Engine::SAVE_RETRY_SECONDS + 0.5)); }

    bool ShowsNotSaving() { return Game().Shows(SaveNotice::NOT_SAVING); }
    bool ShowsSavingAgain() { return Game().Shows(SaveNotice::SAVING_AGAIN); }
    bool Tells(SaveTrouble::Kind kind) { return Game().Shows(SaveTroubleView::TextOf(kind)); }

    /// The whole path, which may be broken into lines at its slashes.
    static bool ShowsFile(const fs::path& file) {
        return std::ranges::any_of(UiQuery::Labels(), [&file](const auto& label) {
            std::string text = label.widget->Text();
            std::erase(text, '\n');
            return text == file.string();
        });
    }

    /// Nothing beneath the dialog about the saved game gets a tap.
    static bool TakesEveryTap() {
        for (const Vec2 share : {Vec2(0.5f, 0.5f), Vec2(0.05f, 0.05f), Vec2(0.5f, 0.95f), Vec2(0.95f, 0.3f)}) {
            const Node* hit = UiQuery::HitTest(share * Display::Size());
            while (hit && hit->Name != "SaveTrouble") hit = hit->Parent();
            if (!hit) return false;
        }
        return true;
    }

    /// Whatever lies under the notice gets the taps.
    static bool LetsTapsThrough() {
        for (const auto& [label, center] : UiQuery::Labels()) {
            if (label->Text() != SaveNotice::NOT_SAVING && label->Text() != SaveNotice::SAVING_AGAIN) continue;
            const Node* canvas = &label->Self();
            while (canvas && canvas->Name != "SaveNotice") canvas = canvas->Parent();
            if (const Node* hit = UiQuery::HitTest(center); hit && canvas && hit->IsWithin(*canvas)) return false;
        }
        return true;
    }

    TemporaryFolder data;
    TemporaryFolder copy;
};

TEST_F(SavedGameTest, AFullDiskIsShownUntilSavingWorksAgainAndNoWinIsLost) {
    Play(fmt::format("set CurrentLevel {0}\n set UnlockLevel {0}", LEVEL));
    EXPECT_FALSE(ShowsNotSaving());
    {
        const FullDisk full;
        Run("solve\n wait 0.5");
        EXPECT_TRUE(ShowsNotSaving());
        EXPECT_TRUE(LetsTapsThrough());
        Run("press WinView.OnClickNextLevel\n until playing\n wait 5");
        EXPECT_TRUE(ShowsNotSaving());
    }
    UntilTriedAgain();
    EXPECT_FALSE(ShowsNotSaving());
    EXPECT_TRUE(ShowsSavingAgain());
    EXPECT_TRUE(LetsTapsThrough());
    Run(fmt::format("wait {}", SaveNotice::SAVING_AGAIN_SECONDS + 1));
    EXPECT_FALSE(ShowsSavingAgain());

    const Store saved = SavedCopy();
    EXPECT_EQ(saved.GetInt(Configs::UNLOCKED_LEVEL), LEVEL + 1);
    EXPECT_EQ(saved.GetInt(Configs::COIN), 40);
}

TEST_F(SavedGameTest, ASaveThatCanBeReadButNotWrittenIsPlayedOnNotStartedAfresh) {
    SaveProgress();
    // A file format newer than this game's: SQLite reads it, and refuses every write with "readonly database".
    std::string content = *ReadFile(File());
    content[18] = 3;
    std::ofstream(File(), std::ios::binary) << content;

    Play();
    EXPECT_EQ(UserData::CurrentLevel(), LEVEL);
    EXPECT_EQ(UserData::Coin(), COINS);
    EXPECT_TRUE(ShowsNotSaving());
    Run("solve\n press WinView.OnClickNextLevel\n until playing\n wait 5");
    EXPECT_EQ(UserData::CurrentLevel(), LEVEL + 1);
    EXPECT_TRUE(ShowsNotSaving());
    EXPECT_EQ(ReadFile(File()), content);
}

TEST_F(SavedGameTest, WhatStandsInTheWayOfTheJournalIsShownAndTheSaveIsPlayedOn) {
    SaveProgress();
    const fs::path thing = File().string() + "-wal";
    fs::create_directory(thing);

    Play();
    EXPECT_TRUE(Tells(SaveTrouble::Kind::IN_THE_WAY));
    EXPECT_TRUE(ShowsFile(thing));
    EXPECT_EQ(UserData::Coin(), COINS);
    Run("press SaveTroubleView.OnClickClose\n wait 0.5");
    EXPECT_TRUE(ShowsNotSaving());

    fs::remove(thing);
    UntilTriedAgain();
    EXPECT_FALSE(ShowsNotSaving());
}

TEST_F(SavedGameTest, AReadOnlyFolderKeepsItsProgressAndIsSavedToOnceItCanBe) {
    SaveProgress();
    ASSERT_EQ(chmod(data.Path().c_str(), 0555), 0);
    const std::string before = *ReadFile(File());

    ChildProcess player([&] {
        // Root would write anywhere.
        HeedPermissions();
        Play();
        Require(UserData::CurrentLevel() == LEVEL && UserData::Coin() == COINS, "the progress was not read");
        Require(ShowsNotSaving(), "the notice is missing");
        Run("solve\n press WinView.OnClickNextLevel\n until playing");
        Require(ReadFile(File()) == before, "the file was changed");
        // Something only looks at it: its stamps change, and its bytes do not.
        Require(utimensat(AT_FDCWD, File().c_str(), nullptr, 0) == 0, "cannot touch the file");

        Require(chmod(data.Path().c_str(), 0755) == 0, "cannot open the folder up");
        UntilTriedAgain();
        Require(ShowsSavingAgain(), "saving again is not shown");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);

    const Store saved(File());
    EXPECT_EQ(saved.GetInt(Configs::UNLOCKED_LEVEL), LEVEL + 1);
    EXPECT_EQ(saved.GetInt(Configs::COIN), COINS + 40);
    EXPECT_FALSE(fs::exists(File().string() + ".kept-1"));
}

/// Something in place of the saved game that is not a file, and what of it must stay.
struct Replacement {
    const char* name;
    void (*make)(const fs::path& file);
    fs::file_type type;
};

void PrintTo(const Replacement& replacement, std::ostream* out) {
    *out << replacement.name;
}

class NotAFileTest : public SavedGameTest, public testing::WithParamInterface<Replacement> {};

TEST_P(NotAFileTest, InPlaceOfTheSaveIsLeftAloneAndNotWaitedOn) {
    GetParam().make(File());

    Play();
    EXPECT_TRUE(Tells(SaveTrouble::Kind::LEFT_ALONE));
    EXPECT_FALSE(ShowsNotSaving()) << "behind the dialog, which says as much";
    Run("press SaveTroubleView.OnClickClose\n wait 0.5");
    EXPECT_TRUE(ShowsNotSaving());
    EXPECT_TRUE(LetsTapsThrough());
    Run("solve\n wait 1");
    EXPECT_TRUE(ShowsNotSaving());
    EXPECT_EQ(fs::symlink_status(File()).type(), GetParam().type);
    EXPECT_EQ(std::distance(fs::directory_iterator(data.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(, NotAFileTest,
                         testing::Values(Replacement{"Folder",
                                                     [](const fs::path& file) {
                                                         fs::create_directory(file);
                                                         std::ofstream(file / "keep.txt") << "mine";
                                                     },
                                                     fs::file_type::directory},
                                         // A blocking open of it would wait for a writer that never comes.
                                         Replacement{"Fifo", [](const fs::path& file) { mkfifo(file.c_str(), 0644); },
                                                     fs::file_type::fifo}),
                         [](const auto& replacement) { return std::string(replacement.param.name); });

TEST_F(SavedGameTest, WholeNumbersBeyondAnIntReadAsItsNearestLimit) {
    SaveProgress();
    Execute(
        "INSERT OR REPLACE INTO store VALUES ('Coin', 3000000000), ('BOOSTER_SLOT_COUNT', -3000000000),"
        "('BOOSTER_MOVE_COUNT', 9223372036854775807), ('PlayCount', 2147483648)");
    Play();
    EXPECT_EQ(UserData::Coin(), INT_MAX);
    EXPECT_EQ(UserData::GetBoosterUseCount(Configs::BOOSTER_TYPE::SLOT), INT_MIN);
    EXPECT_EQ(UserData::GetBoosterUseCount(Configs::BOOSTER_TYPE::MOVE), INT_MAX);
    EXPECT_EQ(UserData::PlayCount(), INT_MAX);
    EXPECT_FALSE(ShowsNotSaving());

    UserData::AddCoin(40);
    EXPECT_EQ(UserData::Coin(), INT_MAX);
}

/// Damage that makes a saved game unreadable to the game, and where the game leaves it.
struct Damage {
    const char* name;
    void (*inflict)(const fs::path& file);
    SaveTrouble::Kind told;
    const char* keptAs;  ///< Beside the file, or null when it stays where it is.
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class UnreadSaveTest : public SavedGameTest, public testing::WithParamInterface<Damage> {};

TEST_P(UnreadSaveTest, IsToldOfOverEveryScreenUntilReadAndNeverWrittenOver) {
    // An earlier damaged game, which the player has read of.
    const fs::path earlier = File().string() + ".corrupt-1";
    std::ofstream(File()) << "mine";
    {
        Store moved(File());
        ASSERT_THAT(moved.Troubles(), testing::ElementsAre(testing::Field(&SaveTrouble::kept, earlier)));
        moved.Told(moved.Troubles().front());
    }
    SaveProgress();
    GetParam().inflict(File());
    const std::string before = *ReadFile(File());
    const std::optional<std::string> journalBefore = ReadFile(File().string() + "-wal");
    const fs::path kept = GetParam().keptAs ? fs::path(File().string() + GetParam().keptAs) : File();

    // A game that ends before the player has read it tells again at the next launch.
    ChildProcess ended([&] {
        Run("launch\n wait 0.1");
        Require(Tells(GetParam().told), "the player is not told");
        std::raise(SIGKILL);
    });
    ASSERT_EQ(ended.Outcome(), ChildProcess::KILLED);

    // The second session goes to a level only when told to.
    Run("remote direct_to_gameplay_min_level 9999\n launch\n wait 0.1");
    EXPECT_TRUE(Tells(GetParam().told)) << "over the loading screen";
    EXPECT_TRUE(TakesEveryTap());
    Run("until playing");
    EXPECT_EQ(State()["level"], 1);
    EXPECT_TRUE(Tells(GetParam().told)) << "over the first lesson";
    EXPECT_TRUE(ShowsFile(kept));
    EXPECT_TRUE(TakesEveryTap());
    EXPECT_NE(ErrorOf("tap 270 900\n solve"), "");

    Run("press SaveTroubleView.OnClickClose\n wait 0.5");
    EXPECT_FALSE(Tells(GetParam().told));
    Run("solve\n launch\n wait 1");
    EXPECT_FALSE(Tells(GetParam().told));
    EXPECT_EQ(ReadFile(kept), before);
    EXPECT_EQ(ReadFile(kept.string() + "-wal"), journalBefore);
    EXPECT_EQ(ReadFile(earlier), "mine");
}

INSTANTIATE_TEST_SUITE_P(
    , UnreadSaveTest,
    testing::Values(Damage{"NotADatabase",
                           [](const fs::path& file) { std::ofstream(file, std::ios::binary) << std::string(500, 'x'); },
                           SaveTrouble::Kind::MOVED_ASIDE, ".corrupt-2"},
                    // It is read, and nothing of the game's is written to it: no table, no journal, no mode.
                    Damage{"AnotherProgramsDatabase",
                           [](const fs::path& file) {
                               fs::remove(file);
                               sqlite3* database = nullptr;
                               sqlite3_open(file.c_str(), &database);
                               sqlite3_exec(database, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')",
                                            nullptr, nullptr, nullptr);
                               sqlite3_close(database);
                           },
                           SaveTrouble::Kind::LEFT_ALONE, nullptr}),
    [](const auto& damage) { return std::string(damage.param.name); });

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

/// A folder of the saved game, and how the dialog writes it.
struct FolderName {
    const char* name;
    std::string folder;
    std::optional<std::string> shown;  ///< Nothing where it is too long, and only its start and end are shown.
};

void PrintTo(const FolderName& folder, std::ostream* out) {
    *out << folder.name;
}

class FolderNameTest : public SavedGameTest, public testing::WithParamInterface<FolderName> {};

TEST_P(FolderNameTest, IsShownInItsOwnLettersAtFullSize) {
    const fs::path folder = data.Path() / GetParam().folder;
    options.dataFolder = folder;
    fs::create_directories(folder);
    std::ofstream(folder / "player.db") << std::string(600, 'x');

    Run("launch\n wait 0.1");
    const std::string kept = (folder / "player.db.corrupt-1").string();
    const auto unbroken = [](std::string text) {
        std::erase(text, '\n');
        return text;
    };
    const auto labels = UiQuery::Labels();
    const auto shown = std::ranges::find_if(labels, [&unbroken](const auto& label) {
        return unbroken(label.widget->Text()).ends_with("/player.db.corrupt-1");
    });
    ASSERT_NE(shown, labels.end());
    const std::string text = unbroken(shown->widget->Text());
    if (GetParam().shown) {
        EXPECT_EQ(text, (data.Path() / *GetParam().shown / "player.db.corrupt-1").string());
    } else {
        EXPECT_THAT(text, testing::HasSubstr("\u2026"));
        EXPECT_TRUE(kept.starts_with(text.substr(0, text.find("\u2026")))) << text;
        EXPECT_GE(std::ranges::count(shown->widget->Text(), '\n'), 2) << "it fills the lines it has";
        EXPECT_GT(Logged(kept), 0);
    }
    std::vector<std::uint32_t> replaced;
    for (const TextLayout::Glyph& glyph : LayOutText(text, Align::CENTER).glyphs) {
        if (!Font::Get().HasGlyph(glyph.code)) replaced.push_back(glyph.code);
    }
    EXPECT_THAT(replaced, testing::IsEmpty());
    const Vec2 room = shown->widget->Self().Get<Rect>()->Size();
    const Vec2 size = shown->widget->PreferredSize();
    EXPECT_LE(size.x, room.x);
    EXPECT_LE(size.y, room.y);
}

INSTANTIATE_TEST_SUITE_P(
    , FolderNameTest,
    testing::Values(FolderName{"LongerThanALine", std::string(89, 'a'), std::string(89, 'a')},
                    FolderName{"InEveryAlphabet", "Сохранения/Παιχνίδια/שמירות/セーブ日記/🎮😀",
                               "Сохранения/Παιχνίδια/שמירות/セーブ日記/🎮😀"},
                    FolderName{"InKoreanDevanagariThaiAndArabic", "저장된 게임/सहेजें/บันทึกเกม/حفظ اللعبة",
                               "저장된 게임/सहेजें/บันทึกเกม/حفظ اللعبة"},
                    FolderName{"WithALineFeedAndATab", "two\nlines\tand a tab", "two\\nlines\\tand a tab"},
                    // A backslash of its own reads apart from one that writes something out.
                    FolderName{"WithABackslash", R"(not\na line feed)", R"(not\\na line feed)"},
                    // What shows nothing of its own is written out, so that the name shown is the name on disk.
                    FolderName{"WithControlsOfBothRanges",
                               "a\x01"
                               "b\x7F"
                               "c\u0085"
                               "d\u009B",
                               "a\\x01b\\x7Fc\\u0085d\\u009B"},
                    FolderName{"WithFormats", "zero\u200Bwidth\u200Djoined\uFEFF\U000E0041",
                               "zero\\u200Bwidth\\u200Djoined\\uFEFF\\U000E0041"},
                    FolderName{"WithDirectionControls", "save\u202Egpj.exe\u200E\u2067x\u2069\u061C",
                               "save\\u202Egpj.exe\\u200E\\u2067x\\u2069\\u061C"},
                    FolderName{"WithSeparatorsAndOtherSpaces", "line\u2028para\u2029no\u00A0break\u3000",
                               "line\\u2028para\\u2029no\\u00A0break\\u3000"},
                    FolderName{"WithFillersSelectorsAndPrivateUse", "\u3164\u115F\u2764\uFE0F\uE000",
                               "\\u3164\\u115F\u2764\\uFE0F\\uE000"},
                    FolderName{"WithBytesThatAreNotUtf8", "bad\xFF\xC3(", "bad\\xFF\\xC3("},
                    FolderName{"FourHundredBytes", std::string(190, 'a') + '/' + std::string(190, 'b'), std::nullopt},
                    FolderName{"FourHundredBytesOfJapanese", std::string(130, 'a') + '/' + Repeated("セーブ", 25),
                               std::nullopt}),
    [](const auto& folder) { return std::string(folder.param.name); });

TEST_F(SavedGameTest, ASaveAtAPathLongerThanSQLiteTakesIsSavedAndReadAtTheNextLaunch) {
    fs::path folder = data.Path();
    for (const char letter : {'a', 'b', 'c'}) folder /= std::string(200, letter);
    options.dataFolder = folder;

    ChildProcess player([&] {
        Play();
        Run("solve\n press WinView.OnClickNextLevel\n until playing");
        Require(!ShowsNotSaving(), "the game is not saved");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);
    EXPECT_EQ(Store(App::StoreFileIn(folder)).GetInt(Configs::UNLOCKED_LEVEL), 2);
}

TEST_F(SavedGameTest, ASaveChangedWhileItWasPlayedFromACopyKeepsThatPlayBesideIt) {
    SaveProgress();
    const std::string changed = AnotherGamesSave();
    // A name is taken by its journal too.
    const fs::path taken = File().string() + ".kept-1-wal";
    std::ofstream(taken) << "mine";
    const fs::path kept = File().string() + ".kept-2";
    ASSERT_EQ(chmod(data.Path().c_str(), 0555), 0);

    ChildProcess player([&] {
        HeedPermissions();
        Play();
        Require(ShowsNotSaving(), "the notice is missing");
        // Another copy reaches the file by another path.
        const TemporaryFolder elsewhere;
        fs::create_symlink(File(), elsewhere.Path() / "player.db");
        Require(IsRefused(elsewhere.Path() / "player.db"), "a second copy was let in");

        // Something else writes it in place, which the file allows while its folder does not.
        std::ofstream(File(), std::ios::binary) << changed;
        Require(chmod(data.Path().c_str(), 0755) == 0, "cannot open the folder up");
        UntilTriedAgain();
        Require(Tells(SaveTrouble::Kind::KEPT_BESIDE), "the player is not told");
        Require(ShowsFile(kept), "the player is not told where");
        Require(TakesEveryTap(), "the notice lets taps through");
        Run("press SaveTroubleView.OnClickClose\n wait 0.5\n solve\n press WinView.OnClickNextLevel\n until playing");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);

    EXPECT_EQ(ReadFile(File()), changed);
    EXPECT_EQ(ReadFile(taken), "mine");
    const Store saved(kept);
    EXPECT_EQ(saved.GetInt(Configs::UNLOCKED_LEVEL), LEVEL + 1);
    EXPECT_EQ(saved.GetInt(Configs::COIN), COINS + 40);
}

TEST_F(SavedGameTest, PlayKeptBesideAsTheGameQuitsIsToldAtTheNextLaunch) {
    SaveProgress();
    const std::string changed = AnotherGamesSave();
    const fs::path kept = File().string() + ".kept-1";
    ASSERT_EQ(chmod(data.Path().c_str(), 0555), 0);

    ChildProcess player([&] {
        HeedPermissions();
        Play();
        Run("solve\n press WinView.OnClickNextLevel\n until playing");
        std::ofstream(File(), std::ios::binary) << changed;
        Require(chmod(data.Path().c_str(), 0755) == 0, "cannot open the folder up");
        // A minimised window draws no frames, so the first save comes as the game quits.
        Game().Quit();
        Require(fs::exists(kept), "the play was not kept beside");
    });
    ASSERT_EQ(player.Outcome(), ChildProcess::SUCCESS);
    EXPECT_EQ(Store(kept).GetInt(Configs::UNLOCKED_LEVEL), LEVEL + 1);

    Run("launch\n wait 0.1");
    EXPECT_TRUE(Tells(SaveTrouble::Kind::KEPT_BESIDE));
    EXPECT_TRUE(ShowsFile(kept));
}

TEST_F(SavedGameTest, TroublesThatComeTogetherAreToldOneAfterAnotherEachUntilItIsRead) {
    std::ofstream(File(), std::ios::binary) << std::string(500, 'x');
    // A launch that moved it aside and ended before the player read of it.
    { const Store earlier(File()); }
    const fs::path aside = File().string() + ".corrupt-1";
    const fs::path kept = File().string() + ".kept-1";
    const std::string changed = AnotherGamesSave();
    ASSERT_EQ(chmod(data.Path().c_str(), 0555), 0);

    ChildProcess player([&] {
        HeedPermissions();
        Play();
        Require(Tells(SaveTrouble::Kind::MOVED_ASIDE) && ShowsFile(aside), "the earlier trouble is not told");
        std::ofstream(File(), std::ios::binary) << changed;
        Require(chmod(data.Path().c_str(), 0755) == 0, "cannot open the folder up");
        UntilTriedAgain();
        Require(fs::exists(kept), "the play was not kept beside");
        Require(Tells(SaveTrouble::Kind::MOVED_ASIDE) && ShowsFile(aside), "the first was not told to its end");
        Run("press SaveTroubleView.OnClickClose\n wait 0.5");
        Require(Tells(SaveTrouble::Kind::KEPT_BESIDE) && ShowsFile(kept), "the second is not told after the first");
        std::raise(SIGKILL);
    });
    ASSERT_EQ(player.Outcome(), ChildProcess::KILLED);

    Run("launch\n wait 0.5");
    EXPECT_TRUE(Tells(SaveTrouble::Kind::KEPT_BESIDE));
    EXPECT_TRUE(ShowsFile(kept));
    Run("press SaveTroubleView.OnClickClose\n wait 0.5");
    EXPECT_FALSE(Tells(SaveTrouble::Kind::KEPT_BESIDE));
    EXPECT_FALSE(Tells(SaveTrouble::Kind::MOVED_ASIDE));
}

/// The time at which the file system last stamped the file's change.
std::int64_t ChangedAt(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) throw std::system_error(errno, std::generic_category(), file.string());
    return std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec;
}

/// Until the file system's clock, which moves in ticks, stamps a file later than that one.
void UntilStampedAfter(const fs::path& file) {
    const fs::path probe = file.string() + "-probe";
    const auto stamp = [&probe] {
        std::ofstream(probe) << 'x';
        return ChangedAt(probe);
    };
    while (stamp() <= ChangedAt(file)) {
    }
    fs::remove(probe);
}

TEST_F(SavedGameTest, ManyTroublesOfAKindAreToldInOneNoticeThatCountsThemAndNamesTheNewest) {
    constexpr int KEPT = 300;
    constexpr int JOURNALS = 3;
    SaveProgress();
    const std::string save = *ReadFile(File());
    const auto beside = [this](std::string_view made, int number) {
        return fs::path(fmt::format("{}.{}-{}", File().string(), made, number));
    };
    // The newest has not the highest number, since a name set free is taken again.
    const fs::path newest = beside("kept", 7);
    for (int number = 1; number <= KEPT; ++number) {
        if (number != 7) std::ofstream(beside("kept", number), std::ios::binary) << save;
    }
    for (int number = 1; number <= JOURNALS; ++number) std::ofstream(beside("journal", number)) << "theirs";
    UntilStampedAfter(beside("journal", JOURNALS));
    std::ofstream(newest, std::ios::binary) << save;

    Run("launch\n wait 1");
    EXPECT_TRUE(Game().Shows(SaveTroubleView::TextOf(SaveTrouble::Kind::KEPT_BESIDE, KEPT)));
    EXPECT_TRUE(ShowsFile(newest));
    Run("press SaveTroubleView.OnClickClose\n wait 1");
    EXPECT_TRUE(Game().Shows(SaveTroubleView::TextOf(SaveTrouble::Kind::JOURNAL_ASIDE, JOURNALS)));
    EXPECT_TRUE(ShowsFile(beside("journal", JOURNALS)));
    Run("press SaveTroubleView.OnClickClose\n wait 0.5");
    EXPECT_FALSE(Tells(SaveTrouble::Kind::KEPT_BESIDE) || Tells(SaveTrouble::Kind::JOURNAL_ASIDE));

    Run("launch\n wait 0.5");
    EXPECT_FALSE(Game().Shows("Got it")) << "each was marked read";
    EXPECT_EQ(std::ranges::count(ReadFile(File().string() + ".told").value_or(""), '\n'), KEPT + JOURNALS);
}

TEST_F(SavedGameTest, ASaveFoundCorruptInPlayIsToldAtOnceInWordsOfItsOwnAndAtLaterLaunchesUntilRead) {
    const fs::path aside = File().string() + ".corrupt-in-play-1";
    std::string before;
    ChildProcess player([&] {
        FailingDisk disk;
        SaveProgress();
        {
            // Enough pages after the first key that the game no longer holds that key's once it has read them all.
            Store saved(File());
            for (int number = 0; number < 4000; ++number) {
                saved.SetString(fmt::format("!pad{:05}", number), std::string(1000, 'x'));
            }
            saved.SetInt("!first", 0);
            Require(saved.Commit(), "cannot save");
        }
        Play();
        disk.Fail();
        Run("set !first 1\n wait 0.1");
        Require(Tells(SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY), "the player is not told at once");
        Require(ShowsFile(aside), "the player is not told where");
        Require(!Tells(SaveTrouble::Kind::MOVED_ASIDE), "it is told as a new game");
        UntilTriedAgain();
        std::raise(SIGKILL);
    });
    ASSERT_EQ(player.Outcome(), ChildProcess::KILLED);
    EXPECT_EQ(Store(aside).GetInt("!first"), 0) << "moved aside as it was";
    {
        const Store played = SavedCopy();
        EXPECT_EQ(played.GetInt("!first"), 1);
        EXPECT_EQ(played.GetInt(Configs::UNLOCKED_LEVEL), LEVEL) << "the play went on whole";
    }

    Run("launch\n wait 1");
    EXPECT_TRUE(Tells(SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY));
    EXPECT_FALSE(Tells(SaveTrouble::Kind::MOVED_ASIDE));
    EXPECT_TRUE(ShowsFile(aside));
    Run("press SaveTroubleView.OnClickClose\n wait 0.5");
    EXPECT_FALSE(Tells(SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY));
    Run("launch\n wait 0.5");
    EXPECT_FALSE(Tells(SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY));
}

TEST_F(SavedGameTest, ASaveMovedAsideIsToldAtTheNextLaunchThoughTheNewGameWasNeverSaved) {
    // The sizes that the new file's first writes reach, one after another: the first page of its rollback journal and
    // of the file, then the frames of its WAL journal, as far as the one that followed the move.
    constexpr std::array<rlim_t, 6> KILLED_BEYOND{0, 512, 4'096, 4'152, 8'272, 8'296};
    std::vector<std::optional<rlim_t>> ends(KILLED_BEYOND.begin(), KILLED_BEYOND.end());
    // A disk that is full all through the first launch, which then quits.
    ends.emplace_back();

    for (const std::optional<rlim_t>& killedBeyond : ends) {
        SCOPED_TRACE(killedBeyond ? fmt::format("killed beyond {} bytes", *killedBeyond) : "a full disk");
        const TemporaryFolder folder;
        options.dataFolder = folder.Path();
        const fs::path file = App::StoreFileIn(folder.Path());
        std::ofstream(file, std::ios::binary) << std::string(500, 'x');

        ChildProcess first([&] {
            std::optional<FullDisk> full;
            if (killedBeyond) {
                KillAtAWriteBeyond(*killedBeyond);
            } else {
                full.emplace();
            }
            Run("launch\n wait 0.1");
            Require(Tells(SaveTrouble::Kind::MOVED_ASIDE), "the player is not told");
            Game().Quit();
        });
        ASSERT_EQ(first.Outcome(), killedBeyond ? ChildProcess::KILLED : ChildProcess::SUCCESS);

        ChildProcess next([&] {
            Run("launch\n wait 0.1");
            Require(Tells(SaveTrouble::Kind::MOVED_ASIDE), "the player is not told at the next launch");
            Require(ShowsFile(file.string() + ".corrupt-1"), "the player is not told where");
        });
        EXPECT_EQ(next.Outcome(), ChildProcess::SUCCESS);
    }
}

TEST_F(SavedGameTest, ACopyPlayingFromAReadOnlyMountOfTheSaveKeepsOthersOff) {
    SaveProgress();
    const TemporaryFolder mounted;
    // Where a file is mounted, one must be.
    mounted.Write("player.db", "");
    const fs::path mountedFile = mounted.Path() / "player.db";
    const SharedWithChildren<std::atomic<bool>> cannotMount;

    ChildProcess player([&] {
        // Mounts of its own, which go with it.
        const bool isMounted =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount(File().c_str(), mountedFile.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            mount(nullptr, mountedFile.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!isMounted) {
            *cannotMount = true;
            return;
        }
        const Store first(mountedFile);
        Require(first.GetInt(Configs::COIN) == COINS && !first.IsSaving(), "the save is not played from a copy");
        Require(IsRefused(File()), "a second copy was let in");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);
    if (*cannotMount) GTEST_SKIP() << "No mounts can be made here";
}

TEST_F(SavedGameTest, ALinkedSavePlayedFromACopyIsReadWithTheJournalOfTheFileItLeadsTo) {
    SaveProgressWithAJournal();
    const TemporaryFolder mounted;
    const TemporaryFolder elsewhere;
    const fs::path link = elsewhere.Path() / "player.db";
    fs::create_symlink(mounted.Path() / "player.db", link);
    const SharedWithChildren<std::atomic<bool>> cannotMount;

    ChildProcess player([&] {
        const bool isMounted =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount(data.Path().c_str(), mounted.Path().c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            mount(nullptr, mounted.Path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!isMounted) {
            *cannotMount = true;
            return;
        }
        Store played(link);
        Require(!played.IsSaving(), "the save is not played from a copy");
        Require(played.GetInt(Configs::COIN) == COINS + 100, "the journal's save was not read");
        played.SetInt(Configs::COIN, played.GetInt(Configs::COIN) + 40);
        Require(mount(nullptr, mounted.Path().c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr) == 0, "cannot remount");
        Require(played.Commit() && played.Troubles().empty(), "the play is not saved to the file");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);
    if (*cannotMount) GTEST_SKIP() << "No mounts can be made here";
    EXPECT_EQ(Store(File()).GetInt(Configs::COIN), COINS + 140);
}

TEST_F(SavedGameTest, ACopyOfTheSaveCutShortByAFullDiskIsNeverPlayedAsTheSave) {
    // Room for the copy of the file and for SQLite's index of its journal, but not for the copy of the journal, whose
    // last save goes beyond it.
    constexpr rlim_t ROOM = 64 * 1024;
    SaveProgress();
    ChildProcess killed([&] {
        Store saved(File());
        for (int key = 0; key < 200; ++key) saved.SetString(fmt::format("played {}", key), std::string(400, 'x'));
        saved.SetInt(Configs::COIN, COINS + 100);
        Require(saved.Commit(), "cannot save");
        std::raise(SIGKILL);
    });
    ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);
    const fs::path journal = File().string() + "-wal";
    ASSERT_GT(fs::file_size(journal), ROOM);
    for (const fs::path& file : {File(), journal}) ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(chmod(data.Path().c_str(), 0555), 0);

    ChildProcess player([&] {
        HeedPermissions();
        std::optional<Store> played;
        {
            const FullDisk full(ROOM);
            played.emplace(File());
        }
        Require(played->GetInt(Configs::COIN) != COINS, "an older state is played as the save");
        Require(played->Troubles().size() == 1 && played->Troubles().front().kind == SaveTrouble::Kind::LEFT_ALONE,
                "the save is not told as left alone");
        Require(!played->Commit(), "the save is written over");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);
}

TEST_F(SavedGameTest, AJournalDatedAheadIsReadOnceFromACopyYetARewriteOfItIsSeen) {
    constexpr std::time_t TWO_HOURS = 2 * 60 * 60;
    SaveProgressWithAJournal();
    const fs::path journal = File().string() + "-wal";
    // Copied with their times from a machine whose clock is ahead: the file was written there earlier, and its journal
    // later than this machine's clock has come to.
    const timespec ahead{.tv_sec = std::time(nullptr) + TWO_HOURS, .tv_nsec = 0};
    const timespec before{.tv_sec = std::time(nullptr) - TWO_HOURS, .tv_nsec = 0};
    const std::array dated{ahead, ahead};
    ASSERT_EQ(utimensat(AT_FDCWD, journal.c_str(), dated.data(), 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, File().c_str(), std::array{before, before}.data(), 0), 0);
    for (const fs::path& file : {File(), journal}) ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    ASSERT_EQ(chmod(data.Path().c_str(), 0555), 0);

    ChildProcess player([&] {
        HeedPermissions();
        Opens reads(journal);
        Play();
        Require(UserData::Coin() == COINS + 100 && ShowsNotSaving(), "the save is not played from a copy");
        // Nor is the file opened to try a save that it cannot take.
        Opens tries(File());
        Run("wait 10");
        Require(reads.Count() == 1, fmt::format("the journal was read {} times", reads.Count()));
        Require(tries.Count() == 0, fmt::format("the file was opened {} times", tries.Count()));

        // As many other bytes, dated as before: only the time of the change, which the kernel keeps, tells.
        std::string rewritten = *ReadFile(journal);
        rewritten.back() ^= 1;
        Require(chmod(journal.c_str(), 0644) == 0, "cannot open the journal up");
        std::ofstream(journal, std::ios::binary) << rewritten;
        Require(utimensat(AT_FDCWD, journal.c_str(), dated.data(), 0) == 0, "cannot date the journal");
        Require(chmod(data.Path().c_str(), 0755) == 0, "cannot open the folder up");
        UntilTriedAgain();
        Require(Tells(SaveTrouble::Kind::KEPT_BESIDE), "the rewrite is not seen");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);
    EXPECT_EQ(Store(File().string() + ".kept-1").GetInt(Configs::COIN), COINS + 100);
}

TEST_F(SavedGameTest, ASaveWrittenWhileTheClockWasAheadIsReadOnceFromACopy) {
    constexpr std::time_t TWO_HOURS = 2 * 60 * 60;
    SaveProgressWithAJournal();
    // Copied to a disk as a machine whose clock runs two hours ahead writes it, or as this one did before its clock was
    // set back: both times of the file and of its journal lie ahead.
    CopySavedGame(File(), copy.Path());
    const SharedWithChildren<std::atomic<bool>> cannotMount;

    ChildProcess player([&] {
        std::optional<DatedDisk> disk;
        try {
            disk.emplace(copy.Path(), data.Path(), std::time(nullptr) + TWO_HOURS);
        } catch (const std::system_error&) {
            *cannotMount = true;
            return;
        }
        Opens reads(File().string() + "-wal");
        Play();
        Require(UserData::Coin() == COINS + 100 && ShowsNotSaving(), "the save is not played from a copy");
        Run("wait 10");
        Require(reads.Count() == 1, fmt::format("the journal was read {} times", reads.Count()));
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);
    if (*cannotMount) GTEST_SKIP() << "No disk can be mounted here";
}

/// Mounts a small file system of its own at the folder, for the calling process and its children alone.
bool MountSmall(const fs::path& folder) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, SMALL_MOUNT) == 0;
}

/// Fills the file system of the folder until no file can grow.
void Fill(const fs::path& folder) {
    const int filler = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const std::string block(BLOCK, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
}

TEST_F(SavedGameTest, AWriteBackThatFailsLeavesTheFilePlayedFromAsItWas) {
    const TemporaryFolder small;
    const fs::path file = small.Path() / "player.db";
    const SharedWithChildren<std::atomic<bool>> cannotMount;

    ChildProcess player([&] {
        if (!MountSmall(small.Path())) {
            *cannotMount = true;
            return;
        }
        {
            Store saved(file);
            saved.SetInt(Configs::COIN, COINS);
            Require(saved.Commit(), "cannot save");
        }
        // A game killed after a save leaves that save in the journal.
        ChildProcess killed([&] {
            Store saved(file);
            saved.SetInt(Configs::COIN, COINS + 100);
            Require(saved.Commit(), "cannot save");
            std::raise(SIGKILL);
        });
        Require(killed.Outcome() == ChildProcess::KILLED, "the game was not killed");
        const auto remount = [&small](unsigned long flags) {
            Require(mount(nullptr, small.Path().c_str(), nullptr, MS_REMOUNT | flags, SMALL_MOUNT) == 0,
                    "cannot remount");
        };
        remount(MS_RDONLY);
        {
            Store played(file);
            Require(!played.IsSaving() && played.GetInt(Configs::COIN) == COINS + 100, "not played from a copy");
            remount(0);
            Fill(small.Path());
            played.SetInt(Configs::COIN, COINS + 140);
            // More than the room that folding the journal in frees.
            played.SetString("notes", std::string(16 * BLOCK, 'x'));
            Require(!played.Commit(), "the disk is not full");
            fs::remove(small.Path() / "filler");
            Require(played.Commit() && played.Troubles().empty(), "the play is not saved to the file");
        }
        Require(Store(file).GetInt(Configs::COIN) == COINS + 140, "the play is not in the file");
        Require(!fs::exists(file.string() + ".kept-1"), "the play went beside the file");
    });
    EXPECT_EQ(player.Outcome(), ChildProcess::SUCCESS);
    if (*cannotMount) GTEST_SKIP() << "No mounts can be made here";
}

/// Two children that start the game on one fresh folder at the same moment.
struct Race {
    std::atomic<int> ready;
    std::atomic<int> tried;
    std::atomic<int> ran;
    std::atomic<int> refused;
};

TEST_F(SavedGameTest, OfTwoCopiesStartedTogetherExactlyOneRuns) {
    constexpr int TRIES = 20;
    for (int number = 0; number < TRIES; ++number) {
        SCOPED_TRACE(fmt::format("try {}", number));
        const TemporaryFolder fresh;
        const SharedWithChildren<Race> race;
        const auto start = [&] {
            ++race->ready;
            while (race->ready < 2) {
            }
            try {
                Session copy({.dataFolder = fresh.Path(), .log = [](auto...) {}});
                ++race->ran;
                ++race->tried;
                copy.Launch();
                // Holds the store until the other copy has tried.
                while (race->tried < 2) {
                }
            } catch (const StoreInUse&) {
                ++race->refused;
                ++race->tried;
            } catch (...) {
                ++race->tried;
                throw;
            }
        };
        ChildProcess first(start);
        ChildProcess second(start);
        ASSERT_EQ(first.Outcome(), ChildProcess::SUCCESS);
        ASSERT_EQ(second.Outcome(), ChildProcess::SUCCESS);
        ASSERT_EQ(race->ran, 1);
        ASSERT_EQ(race->refused, 1);
    }
}

}  // namespace
}  // namespace tindrel
