#include "engine/core/store.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <utility>

#include "engine/core/temporary_folder.h"
#include "support/child_process.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"
#include "support/obstacle.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

/// Three folders of such names make a path beyond the 512 bytes that SQLite takes.
constexpr std::size_t NAME_LENGTH = 200;

/// Whatever is there, as text; empty when nothing is.
std::string ContentOf(const fs::path& file) {
    return ReadFile(file).value_or("");
}

/// A trouble of that kind, with that file.
auto Tells(SaveTrouble::Kind kind, const fs::path& kept) {
    return testing::AllOf(testing::Field(&SaveTrouble::kind, kind), testing::Field(&SaveTrouble::kept, kept));
}

/// The names of the files that the store has to tell of.
std::vector<std::string> UntoldIn(const Store& store) {
    std::vector<std::string> names;
    for (const SaveTrouble& trouble : store.Troubles()) names.push_back(trouble.kept.filename().string());
    return names;
}

class StoreTest : public EngineFixture {
protected:
    void SaveCoins(int coins) const { SaveCoinsTo(file, coins); }

    static void SaveCoinsTo(const fs::path& path, int coins) {
        Store saved(path);
        saved.SetInt("coins", coins);
        ASSERT_TRUE(saved.Commit());
    }

    /// A game killed after a save leaves that save in its journal.
    static void KillAfterSaving(const fs::path& path, int coins) {
        ChildProcess killed([&] {
            Store saved(path);
            saved.SetInt("coins", coins);
            if (!saved.Commit()) throw std::runtime_error("cannot save");
            std::raise(SIGKILL);
        });
        ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);
    }

    static std::string Journal(const fs::path& path) { return path.string() + "-wal"; }

    /// The file holds 5 coins, and beside it lies the journal of another game killed with 9, which is none of its own.
    void CopyAForeignJournalBeside() const {
        SaveCoins(5);
        const fs::path other = folder.Path() / "other.db";
        SaveCoinsTo(other, 100);
        KillAfterSaving(other, 9);
        fs::copy_file(Journal(other), Journal(file));
    }

    void Damage() const { std::ofstream(file, std::ios::binary) << std::string(500, 'x'); }

    /// Marks the file as made by a later SQLite: this one still reads it, and refuses every write.
    void MakeUnwritable() const {
        std::string content = *ReadFile(file);
        content[WRITE_VERSION_AT] = 3;
        std::ofstream(file, std::ios::binary) << content;
    }

    /// Where SQLite's header says how the file is to be written and read: 1 with a rollback journal, 2 with a log.
    static constexpr std::size_t WRITE_VERSION_AT = 18;
    static constexpr std::size_t READ_VERSION_AT = 19;

    TemporaryFolder folder;
    fs::path file = folder.Path() / "data" / "save.db";
};

TEST_F(StoreTest, ValuesComeBackExactlyAndOnlyAsTheirOwnType) {
    const std::string text("007\0'); DROP TABLE store; --", 28);
    {
        Store saved(file);
        saved.SetInt("int", std::numeric_limits<int>::min());
        saved.SetFloat("whole", 3);
        saved.SetFloat("tenth", 0.1f);
        saved.SetFloat("nan", std::nanf(""));
        saved.SetString("it's", text);
        saved.SetString("digits", "12");
        saved.SetString("empty", "");
        ASSERT_TRUE(saved.Commit());
    }
    const Store loaded(file);
    EXPECT_EQ(loaded.GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(loaded.GetFloat("whole"), 3);
    EXPECT_EQ(loaded.GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(loaded.GetFloat("nan")));
    EXPECT_EQ(loaded.GetString("it's"), text);
    EXPECT_EQ(loaded.GetString("empty", "missing"), "");
    EXPECT_EQ(loaded.GetInt("digits", -1), -1);
    EXPECT_EQ(loaded.GetInt("whole", -1), -1);
}

TEST_F(StoreTest, AKilledGameKeepsItsLastWholeFrame) {
    const auto playUntilKilled = [this] {
        engine.reset();
        Store saved(file);
        Engine game({.wallClock = clock, .store = saved});
        saved.SetInt("coins", 100);
        game.RunFrame(0.01);
        saved.SetInt("coins", 0);
        saved.SetInt("boosters", 1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    const Store loaded(file);
    EXPECT_EQ(loaded.GetInt("coins"), 100);
    EXPECT_FALSE(loaded.Has("boosters"));
}

TEST_F(StoreTest, ASecondCopyIsRefusedUntilTheFirstCloses) {
    for (const char* state : {"new", "existing"}) {
        SCOPED_TRACE(state);
        const Store first(file);
        EXPECT_THROW(Store{file}, StoreInUse);
    }
}

TEST_F(StoreTest, ASecondCopyIsRefusedHoweverItReachesTheFile) {
    const TemporaryFolder elsewhere;
    const fs::path link = elsewhere.Path() / "linked.db";
    for (const bool isWritable : {true, false}) {
        // Either way SQLite opens the file itself; the refusal of a copy played from is the saved game's tests'.
        SCOPED_TRACE(isWritable ? "writable" : "opened read-only by SQLite");
        SaveCoins(5);
        if (!isWritable) MakeUnwritable();
        fs::remove(link);
        fs::create_symlink(file, link);
        for (const auto& [path, other] : {std::pair(file, link), std::pair(link, file)}) {
            const Store first(path);
            EXPECT_TRUE(first.IsSaving());
            EXPECT_THROW(Store{other}, StoreInUse);
        }
        fs::remove(file);
    }
}

TEST_F(StoreTest, CorruptFilesAreKeptAsideAndPlayStartsAfresh) {
    SaveCoins(1);
    const std::string sound = *ReadFile(file);
    const std::string damagedTable = sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\x5A');
    // Without a journal of its own: its first write would change it in place.
    std::string damagedUnjournaled = damagedTable;
    damagedUnjournaled[WRITE_VERSION_AT] = damagedUnjournaled[READ_VERSION_AT] = 1;

    // A journal whose file has gone is no one's to take.
    const fs::path strayJournal = file.string() + ".corrupt-2-wal";
    std::ofstream(strayJournal) << "mine";

    int count = 0;
    for (const std::string& content :
         {std::string(500, 'x'), damagedTable, sound.substr(0, sound.size() / 2), damagedUnjournaled}) {
        if (++count == 2) ++count;
        SCOPED_TRACE(count);
        std::ofstream(file, std::ios::binary) << content;
        {
            Store fresh(file);
            EXPECT_FALSE(fresh.Has("coins"));
            EXPECT_THROW(Store{file}, StoreInUse);
            fresh.SetInt("coins", 7);
            EXPECT_TRUE(fresh.Commit());
        }
        const fs::path aside = fmt::format("{}.corrupt-{}", file.string(), count);
        EXPECT_EQ(ReadFile(aside), content);
        EXPECT_FALSE(fs::exists(Journal(aside))) << "nothing of the game's was written before it was read";
        EXPECT_EQ(Store(file).GetInt("coins"), 7);
    }
    EXPECT_EQ(Logged("corrupt"), 4);
    EXPECT_EQ(ContentOf(strayJournal), "mine");
}

TEST_F(StoreTest, AFileThatCannotBeReadIsNeitherMovedNorOverwritten) {
    SaveCoins(900);
    // Permissions would not stop a test that runs as root; a folder in the place of the journal does.
    const fs::path obstacle = file.string() + "-wal";
    fs::create_directory(obstacle);
    {
        Store unread(file);
        EXPECT_FALSE(unread.Has("coins"));
        fs::remove(obstacle);

        unread.SetInt("coins", 40);
        EXPECT_FALSE(unread.Commit());
        EXPECT_EQ(unread.GetInt("coins"), 40);
    }
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Cannot open the saved game"),
                                          testing::HasSubstr("Cannot read a copy of the saved game either")));
    EXPECT_EQ(Store(file).GetInt("coins"), 900);
}

TEST_F(StoreTest, AFileThatComesWhereNoneCouldBeReadIsNotWrittenOver) {
    SaveCoins(900);
    const std::string theirs = *ReadFile(file);
    fs::remove(file);
    {
        std::optional<FullDisk> full(std::in_place);
        Store played(file);
        played.SetInt("coins", 40);
        EXPECT_FALSE(played.Commit());
        full.reset();

        std::ofstream(file, std::ios::binary) << theirs;
        EXPECT_TRUE(played.Commit());
        EXPECT_THAT(played.Troubles(),
                    testing::ElementsAre(testing::Field(&SaveTrouble::kept, file.string() + ".kept-1")));
    }
    EXPECT_EQ(Store(file).GetInt("coins"), 900);
    EXPECT_EQ(Store(file.string() + ".kept-1").GetInt("coins"), 40);
    EXPECT_EQ(fs::status(file.string() + ".kept-1").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoreTest, ASaveReplacedWhileItIsPlayedNeverMeetsThatPlay) {
    // Enough for the pages of either to mix.
    constexpr int KEYS = 300;
    for (const bool isAtQuit : {false, true}) {
        SCOPED_TRACE(isAtQuit ? "replaced before the quit" : "replaced before a save");
        const fs::path theirs = folder.Path() / "theirs.db";
        {
            Store other(theirs);
            for (int key = 0; key < KEYS; ++key) other.SetInt(fmt::format("theirs {}", key), key);
            ASSERT_TRUE(other.Commit());
        }
        const std::string brought = *ReadFile(theirs);
        const fs::path kept = file.string() + ".kept-1";
        {
            Store played(file);
            for (int key = 0; key < KEYS; ++key) played.SetInt(fmt::format("mine {}", key), key);
            ASSERT_TRUE(played.Commit());
            played.SetInt("mine 0", -1);
            ASSERT_TRUE(played.Commit());
            // As a tool that brings the save from another machine does.
            fs::rename(theirs, file);
            if (!isAtQuit) {
                played.SetInt("last", 1);
                EXPECT_TRUE(played.Commit());
                EXPECT_THAT(played.Troubles(), testing::ElementsAre(Tells(SaveTrouble::Kind::KEPT_BESIDE, kept)));
            }
        }
        EXPECT_EQ(ReadFile(file), brought);
        EXPECT_FALSE(fs::exists(Journal(file)));
        {
            const Store reopened(file);
            EXPECT_FALSE(reopened.Has("mine 1"));
            for (int key = 0; key < KEYS; ++key) EXPECT_EQ(reopened.GetInt(fmt::format("theirs {}", key), -1), key);
        }
        const Store keptPlay(kept);
        EXPECT_FALSE(keptPlay.Has("theirs 1"));
        EXPECT_EQ(keptPlay.GetInt("mine 0"), -1);
        for (int key = 1; key < KEYS; ++key) EXPECT_EQ(keptPlay.GetInt(fmt::format("mine {}", key), -1), key);
        EXPECT_EQ(keptPlay.Has("last"), !isAtQuit);
        fs::remove(file);
        fs::remove(kept);
    }
}

TEST_F(StoreTest, AJournalCopiedBesideAnotherFileIsSetAsideNotApplied) {
    CopyAForeignJournalBeside();
    const std::string copied = *ReadFile(Journal(file));

    const Store loaded(file);
    EXPECT_EQ(loaded.GetInt("coins"), 5);
    EXPECT_THAT(loaded.Troubles(),
                testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1")));
    EXPECT_EQ(ReadFile(file.string() + ".journal-1"), copied);
}

TEST_F(StoreTest, AJournalSetAsideBesideTheFileThatALinkLeadsToIsToldOnceUntilRead) {
    CopyAForeignJournalBeside();
    const TemporaryFolder elsewhere;
    const fs::path link = elsewhere.Path() / "linked.db";
    fs::create_symlink(file, link);
    const auto journalAside = Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1");

    EXPECT_THAT(Store(link).Troubles(), testing::ElementsAre(journalAside));
    {
        Store next(link);
        ASSERT_THAT(next.Troubles(), testing::ElementsAre(journalAside)) << "not found again at the next launch";
        next.Told(next.Troubles().front());
    }
    EXPECT_THAT(Store(link).Troubles(), testing::IsEmpty());
}

TEST_F(StoreTest, AHardLinkPlayedByTurnsNeverRollsBackTheLaterPlay) {
    SaveCoins(5);
    const fs::path link = file.parent_path() / "linked.db";
    fs::create_hard_link(file, link);
    KillAfterSaving(link, 6);
    {
        Store later(file);
        EXPECT_EQ(later.GetInt("coins"), 5) << "the killed game's journal is beside the other name";
        later.SetInt("coins", 7);
        ASSERT_TRUE(later.Commit());
    }
    const Store loaded(link);
    EXPECT_EQ(loaded.GetInt("coins"), 7);
    EXPECT_THAT(loaded.Troubles(),
                testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, link.string() + ".journal-1")));
}

TEST_F(StoreTest, APathLongerThanSQLiteTakesIsSavedToAndReadAgain) {
    fs::path deep = folder.Path();
    for (const char letter : {'a', 'b', 'c'}) deep /= std::string(NAME_LENGTH, letter);
    const fs::path link = folder.Path() / "linked.db";
    for (const fs::path& path : {deep / "save.db", link}) {
        SCOPED_TRACE(path.string().size());
        if (path == link) fs::create_symlink(deep / "save.db", link);
        {
            Store saved(path);
            EXPECT_TRUE(saved.IsSaving());
            saved.SetInt("coins", saved.GetInt("coins") + 1);
            EXPECT_TRUE(saved.Commit());
        }
        EXPECT_FALSE(fs::exists(Journal(deep / "save.db")));
    }
    EXPECT_EQ(Store(deep / "save.db").GetInt("coins"), 2);
}

TEST_F(StoreTest, AFullDiskIsLoggedOnceAndTheWritesAreTriedAgain) {
    for (const int before : {0, 5}) {
        SCOPED_TRACE(before == 0 ? "first launch" : "later launch");
        if (before > 0) SaveCoins(before);
        log.clear();
        {
            std::optional<FullDisk> full(std::in_place);
            Store saved(file);
            saved.SetInt("coins", saved.GetInt("coins") + 1);
            const bool committed = saved.Commit() || saved.Commit();
            full.reset();

            EXPECT_FALSE(committed);
            EXPECT_EQ(Logged("Cannot save"), 1);
            EXPECT_TRUE(saved.Commit());
        }
        EXPECT_EQ(Store(file).GetInt("coins"), before + 1);
    }
}

TEST_F(StoreTest, WhileSavesFailAFrameTriesAgainOnlyOnceASecondAndLeavingOrQuittingTriesAtOnce) {
    constexpr double FRAME = 1.0 / 60;
    using Game = std::optional<Engine>;
    const std::pair<const char*, void (*)(Game&)> tries[] = {
        {"the frame after a second", [](Game& game) { game->RunFrame(FRAME); }},
        {"losing the focus", [](Game& game) { game->SetFocus(false); }},
        {"quitting", [](Game& game) { game.reset(); }},
    };
    engine.reset();
    for (const auto& [name, tryNow] : tries) {
        SCOPED_TRACE(name);
        {
            Store saved(file);
            Game game(std::in_place, Engine::Setup{.wallClock = clock, .store = saved});
            {
                const FullDisk full;
                saved.SetInt("coins", 6);
                game->RunFrame(FRAME);
            }
            EXPECT_FALSE(saved.IsSaving());
            // Written while it waits, and saved with the rest.
            saved.SetInt("boosters", 1);
            for (int frame = 1; frame < std::lround(Engine::SAVE_RETRY_SECONDS / FRAME); ++frame) game->RunFrame(FRAME);
            EXPECT_FALSE(saved.IsSaving()) << "tried again too soon";

            tryNow(game);
            EXPECT_TRUE(saved.IsSaving());
        }
        const Store loaded(file);
        EXPECT_EQ(loaded.GetInt("coins"), 6);
        EXPECT_EQ(loaded.GetInt("boosters"), 1);
        fs::remove(file);
    }
}

TEST_F(StoreTest, WhatThePlayerHasReadOfIsNotToldAgainThoughTheSaveIsMovedAside) {
    const auto readAll = [this] {
        Store launched(file);
        std::vector<std::string> untold = UntoldIn(launched);
        while (!launched.Troubles().empty()) launched.Told(launched.Troubles().front());
        return untold;
    };
    SaveCoins(1);
    Damage();
    EXPECT_THAT(readAll(), testing::ElementsAre("save.db.corrupt-1"));
    EXPECT_THAT(readAll(), testing::IsEmpty());
    Damage();
    EXPECT_THAT(readAll(), testing::ElementsAre("save.db.corrupt-2"));
    // Its name, free again, goes to the next file moved aside.
    fs::remove(file.string() + ".corrupt-1");
    Damage();
    EXPECT_THAT(readAll(), testing::ElementsAre("save.db.corrupt-1"));
}

TEST_F(StoreTest, EachFileThatTheStoreMakesBesideIsToldAsItsKind) {
    SaveCoins(1);
    const fs::path folder = file.parent_path();
    for (const char* other : {"save.db.corrupt-1-wal", "save.db.kept-x", "save.db.kept", "save.db.cracked-1",
                              "save.db.kept-1.", "save.db.told.new", "other.db.corrupt-1", "save.dbx.kept-1"}) {
        std::ofstream(folder / other) << "mine";
    }
    for (const char* made : {"save.db.kept-10", "save.db.kept-2", "save.db.journal-1", "save.db.kept-2.corrupt-1"}) {
        std::ofstream(folder / made) << "mine";
    }
    const auto trouble = [&folder](SaveTrouble::Kind kind, const char* from, const char* kept) {
        return SaveTrouble{.kind = kind, .file = folder / from, .kept = folder / kept};
    };
    EXPECT_THAT(
        Store(file).Troubles(),
        testing::ElementsAre(trouble(SaveTrouble::Kind::MOVED_ASIDE, "save.db.kept-2", "save.db.kept-2.corrupt-1"),
                             trouble(SaveTrouble::Kind::KEPT_BESIDE, "save.db", "save.db.kept-2"),
                             trouble(SaveTrouble::Kind::KEPT_BESIDE, "save.db", "save.db.kept-10"),
                             trouble(SaveTrouble::Kind::JOURNAL_ASIDE, "save.db", "save.db.journal-1")));
}

TEST_F(StoreTest, WhatCannotBeRecordedAsReadIsToldAgain) {
    SaveCoins(1);
    Damage();
    fs::create_directory(file.string() + ".told");
    {
        Store first(file);
        first.Told(first.Troubles().front());
        EXPECT_THAT(UntoldIn(first), testing::IsEmpty());
    }
    EXPECT_THAT(UntoldIn(Store(file)), testing::ElementsAre("save.db.corrupt-1"));
    EXPECT_EQ(Logged("Cannot record"), 1);
}

TEST_F(StoreTest, WhatWasReadIsNeverRecordedThroughWhatIsNotAFileOfTheGamesOwn) {
    SaveCoins(1);
    Damage();
    for (const Obstacle::Form form : Obstacle::FORMS) {
        SCOPED_TRACE(Obstacle::NameOf(form));
        log.clear();
        const Obstacle obstacle(form, file.string() + ".told.new", folder.Path() / "theirs.txt");
        {
            Store launched(file);
            launched.Told(launched.Troubles().front());
            EXPECT_TRUE(launched.Commit());
        }
        EXPECT_EQ(obstacle.Harm(), "");
        EXPECT_EQ(Logged("Cannot record"), 1);
        EXPECT_THAT(UntoldIn(Store(file)), testing::ElementsAre("save.db.corrupt-1"));
    }
}

TEST_F(StoreTest, ASaveAndItsJournalAreThePlayersAloneInAFolderOthersCanRead) {
    fs::create_directories(file.parent_path());
    fs::permissions(file.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
    Store saved(file);
    saved.SetInt("coins", 1);
    ASSERT_TRUE(saved.Commit());
    for (const fs::path& made : {file, fs::path(Journal(file))}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_read | fs::perms::owner_write) << made;
    }
}

/// What a save of an earlier game held of the file it had moved aside, and which of the files beside it are told.
struct Earlier {
    const char* name;
    std::optional<std::string> untold;  ///< The file's name, which that game kept with its whole path.
    std::vector<std::string> told;
};

TEST_F(StoreTest, ASaveOfAnEarlierGameTellsOnlyWhatThatGameHadNotTold) {
    for (const Earlier& earlier :
         {Earlier{"never moved aside", std::nullopt, {"save.db.corrupt-1", "save.db.corrupt-2", "save.db.kept-1"}},
          Earlier{"told", "", {}}, Earlier{"killed before it told", "save.db.corrupt-2", {"save.db.corrupt-2"}}}) {
        SCOPED_TRACE(earlier.name);
        fs::remove_all(file.parent_path());
        SaveCoins(1);
        for (const char* beside : {".corrupt-1", ".corrupt-2", ".kept-1"}) {
            std::ofstream(file.string() + beside) << "mine";
        }
        if (earlier.untold) {
            Store saved(file);
            const fs::path moved = earlier.untold->empty() ? fs::path() : file.parent_path() / *earlier.untold;
            saved.SetString(Store::UNTOLD_TROUBLE, moved.string());
            ASSERT_TRUE(saved.Commit());
        }
        EXPECT_EQ(UntoldIn(Store(file)), earlier.told);

        // What it told is known from then on, whatever comes beside it.
        std::ofstream(file.string() + ".kept-2") << "mine";
        std::vector<std::string> told = earlier.told;
        told.emplace_back("save.db.kept-2");
        EXPECT_EQ(UntoldIn(Store(file)), told);
    }
}

}  // namespace
}  // namespace tindrel
