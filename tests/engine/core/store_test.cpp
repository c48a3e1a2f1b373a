/*
 * Plays, kills and reopens a Store on real files and checks the values that come back, the
 * troubles it tells and the files left beside the save. A typical round saves through a Store or
 * in a child process that kills itself, changes the files as a backup or another program would,
 * then opens the path again. Closing braces matter: a Store's destructor is the quit, which folds
 * the journal into the file and lets another Store open it. Files set aside are numbered from 1,
 * so many loops wipe the save's folder after a round to start the count afresh.
 */
#include "engine/core/store.h"

#include <array>
#include <cmath>
#include <csignal>
#include <fstream>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/temporary_folder.h"
#include "support/child_process.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"
#include "support/obstacle.h"
#include "support/saved_copy.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

/// Three folders of such names make a path beyond the 512 bytes that SQLite takes.
constexpr std::size_t NAME_LENGTH = 200;

/// Whatever is there, as text; empty when nothing is.
std::string ContentOf(const fs::path& file) {
    // A missing file and an empty one look the same here, so a file compared through this needs
    // content of its own for its loss to show.
    return ReadFile(file).value_or("");
}

/// Where SQLite keeps the rollback journal of a file.
std::string RollbackJournal(const fs::path& file) {
    // The ending is added to the whole name, so save.db gives save.db-journal. SQLite plays such a
    // journal back into the file when it finds one left by a transaction cut short, so a foreign
    // one would put another file's pages into the save.
    return file.string() + "-journal";
}

/// A trouble of that kind, with that file.
auto Tells(SaveTrouble::Kind kind, const fs::path& kept) {
    // Compares the kind and the kept path and leaves the `file` field alone; a test to which that
    // field matters matches it itself.
    return testing::AllOf(testing::Field(&SaveTrouble::kind, kind), testing::Field(&SaveTrouble::kept, kept));
}

/// The names of the files that the store has to tell of.
std::vector<std::string> UntoldIn(const Store& store) {
    std::vector<std::string> names;
    // The names stay in the order of Troubles(), so a caller using ElementsAre checks that order
    // too. Dropping the folder lets the expected names be written as plain text, without the
    // temporary path.
    for (const SaveTrouble& trouble : store.Troubles()) names.push_back(trouble.kept.filename().string());
    return names;
}

// Gives a test its own temporary folder with the save one level down, in "data". That level does
// not exist at first, so a Store opened there has to make it. Wiping file.parent_path() removes
// the save and what lies beside it, while other.db or theirs.db in the outer folder outlive the
// round.
class StoreTest : public EngineFixture {
protected:
    void SaveCoins(int coins) const { SaveCoinsTo(file, coins); }

    // The Store closes when this returns, so afterwards the file alone holds the coins and no
    // journal lies beside it. A failed ASSERT_TRUE leaves this function but not the test that
    // called it.
    static void SaveCoinsTo(const fs::path& path, int coins) {
        Store saved(path);
        saved.SetInt("coins", coins);
        ASSERT_TRUE(saved.Commit());
    }

    /// A game killed after a save leaves that save in its journal.
    static void KillAfterSaving(const fs::path& path, int coins) {
        // SIGKILL runs no destructor, so the Store in the child never quits and its last commit
        // stays in the journal, not yet folded in. If the save fails, the exception keeps the
        // child from reaching the raise, and the outcome below is then not KILLED. What the child
        // changes in memory is not seen here; the two processes share only the files.
        ChildProcess killed([&] {
            Store saved(path);
            saved.SetInt("coins", coins);
            if (!saved.Commit()) throw std::runtime_error("cannot save");
            std::raise(SIGKILL);
        });
        ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);
    }

    // SQLite's write-ahead log: commits are appended here as frames, one page each, and reach the
    // file itself only when a checkpoint folds them in. After a kill the newest save may therefore
    // exist in this file alone.
    static std::string Journal(const fs::path& path) { return path.string() + "-wal"; }

    /// The file holds 5 coins, and beside it lies the journal of another game killed with 9, which is none of its own.
    void CopyAForeignJournalBeside() const {
        // Three numbers tell the outcomes apart: 5 is the file's own save, 9 means that the
        // foreign journal was applied, and 100 is what the other file held before its game was
        // killed. The copy relies on SaveCoins having closed the save cleanly, since copy_file
        // fails where a journal is already there.
        SaveCoins(5);
        const fs::path other = folder.Path() / "other.db";
        SaveCoinsTo(other, 100);
        KillAfterSaving(other, 9);
        fs::copy_file(Journal(other), Journal(file));
    }

    // Replaces the whole content with 500 bytes that have no SQLite header. The folder must
    // already exist, for an ofstream makes none, so a save comes first.
    void Damage() const { std::ofstream(file, std::ios::binary) << std::string(500, 'x'); }

    /// Marks the file as made by a later SQLite: this one still reads it, and refuses every write.
    void MakeUnwritable() const {
        std::string content = *ReadFile(file);
        // SQLite knows the write versions 1 and 2 and treats a file with a higher one as
        // read-only. The read version beside it keeps its value; were that raised as well, the
        // file could not be read at all.
        content[WRITE_VERSION_AT] = 3;
        std::ofstream(file, std::ios::binary) << content;
    }

    /// Where SQLite's header says how the file is to be written and read: 1 with a rollback journal, 2 with a log.
    static constexpr std::size_t WRITE_VERSION_AT = 18;
    static constexpr std::size_t READ_VERSION_AT = 19;

    TemporaryFolder folder;
    // Built from `folder`, which has to stay declared above it: members are initialised in the
    // order of their declaration.
    fs::path file = folder.Path() / "data" / "save.db";
};

TEST_F(StoreTest, ValuesComeBackExactlyAndOnlyAsTheirOwnType) {
    // The length is passed because the text holds a null byte: a string made from the literal
    // alone would end after "007". The quote and the SQL behind it would break out of a statement
    // put together from text, and the leading digits would tempt a conversion to a number.
    const std::string text("007\0'); DROP TABLE store; --", 28);
    {
        Store saved(file);
        saved.SetInt("int", std::numeric_limits<int>::min());
        // A whole number saved as a float must not turn into an int on the way: GetInt("whole",
        // -1) below has to give its default, not 3.
        saved.SetFloat("whole", 3);
        saved.SetFloat("tenth", 0.1f);
        // SQLite turns a NaN bound as a number into NULL, so this key shows that the value still
        // comes back as NaN. It is checked with isnan, since a NaN equals nothing, itself
        // included.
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
    // The default differs from the stored value, so an empty string taken for a missing key would
    // show up as "missing".
    EXPECT_EQ(loaded.GetString("empty", "missing"), "");
    EXPECT_EQ(loaded.GetInt("digits", -1), -1);
    EXPECT_EQ(loaded.GetInt("whole", -1), -1);
}

TEST_F(StoreTest, AKilledGameKeepsItsLastWholeFrame) {
    const auto playUntilKilled = [this] {
        // The fixture's engine goes first, so the game built below is the only one. This happens
        // in the child process of EXPECT_EXIT; the engine of the parent is untouched.
        engine.reset();
        Store saved(file);
        Engine game({.wallClock = clock, .store = saved});
        saved.SetInt("coins", 100);
        // No Commit is called here, so the 100 coins reach the disk through the frame itself. The
        // two changes after it belong to a frame that never ends, and they must be lost together:
        // 0 coins without the booster, or the booster with 100 coins, would be half a frame.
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
    // The state comes from the order of the rounds: the first meets no file, the second meets what
    // the first left. That the second can open it at all also shows that closing a Store gives the
    // file up.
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
        // create_symlink fails where something is already at the name. In the first round there is
        // nothing to remove, which fs::remove accepts.
        fs::remove(link);
        fs::create_symlink(file, link);
        // Both directions are tried, since a refusal based on the path as given would take the
        // link and the file for two different saves.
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
    // The first half, with the header, stays sound, so the file still looks like a database from
    // its start and the damage shows only when the later pages are read.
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
        // The files go to corrupt-1, -3, -4 and -5. Number 2 is passed over because
        // save.db.corrupt-2-wal lies there, and a file moved to corrupt-2 would take that journal
        // for its own.
        if (++count == 2) ++count;
        SCOPED_TRACE(count);
        std::ofstream(file, std::ios::binary) << content;
        {
            Store fresh(file);
            EXPECT_FALSE(fresh.Has("coins"));
            // The fresh save must be held as firmly as a sound one, although the file first opened
            // at this path has just been moved away.
            EXPECT_THROW(Store{file}, StoreInUse);
            fresh.SetInt("coins", 7);
            EXPECT_TRUE(fresh.Commit());
        }
        const fs::path aside = fmt::format("{}.corrupt-{}", file.string(), count);
        EXPECT_EQ(ReadFile(aside), content);
        EXPECT_FALSE(fs::exists(Journal(aside))) << "nothing of the game's was written before it was read";
        // Seven coins at the save's own path show that play went on there. The next round then
        // writes its damaged bytes over this good save.
        EXPECT_EQ(Store(file).GetInt("coins"), 7);
    }
    EXPECT_EQ(Logged("corrupt"), 4);
    EXPECT_EQ(ContentOf(strayJournal), "mine");
}

/// Makes something that is not a file at that name, which SQLite would wait on, or take for no file.
void MakeInTheWay(const fs::path& name, fs::file_type type) {
    switch (type) {
        case fs::file_type::fifo: ASSERT_EQ(mkfifo(name.c_str(), 0644), 0); break;
        case fs::file_type::directory: fs::create_directory(name); break;
        case fs::file_type::socket: {
            const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{.sun_family = AF_UNIX};
            // A socket's address holds its path in a small fixed array, so a long temporary folder
            // would not fit. The braces above zero the rest of the array, and the copy leaves its
            // last byte alone, so the path stays terminated.
            ASSERT_LT(name.string().size(), sizeof(address.sun_path));
            name.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
            ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
            // Closing the descriptor leaves the socket's name in the folder, now with nobody
            // listening, and that name is the obstacle wanted here.
            close(listening);
            break;
        }
        default: FAIL() << "no such thing";
    }
}

TEST_F(StoreTest, WhatIsNotAFileWhereAJournalGoesIsToldAsInTheWayAndTheSaveIsStillRead) {
    for (const char* beside : {"-wal", "-journal", "-shm"}) {
        for (const auto& [name, type] :
             {std::pair("fifo", fs::file_type::fifo), std::pair("socket", fs::file_type::socket),
              std::pair("folder", fs::file_type::directory)}) {
            SCOPED_TRACE(fmt::format("{} as a {}", beside, name));
            SaveCoins(900);
            const fs::path thing = file.string() + beside;
            MakeInTheWay(thing, type);
            // SQLite never reads a shared index of the file that the store holds alone.
            const bool isInTheWay = std::string_view(beside) != "-shm";
            {
                Store played(file);
                EXPECT_EQ(played.GetInt("coins"), 900);
                if (isInTheWay) {
                    EXPECT_THAT(played.Troubles(),
                                testing::ElementsAre(
                                    testing::AllOf(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::IN_THE_WAY),
                                                   testing::Field(&SaveTrouble::file, thing))));
                } else {
                    EXPECT_THAT(played.Troubles(), testing::IsEmpty());
                }
                played.SetInt("coins", 40);
                // While a fifo, socket or folder sits at -wal or -journal the commit has to fail,
                // though the 900 coins were read. Once it is removed, the same Store saves the 40
                // coins without being opened again. At -shm the first commit already succeeds.
                EXPECT_EQ(played.Commit(), !isInTheWay);
                EXPECT_EQ(fs::symlink_status(thing).type(), type) << "it is left as it was";
                fs::remove(thing);
                EXPECT_TRUE(played.Commit());
            }
            EXPECT_EQ(Store(file).GetInt("coins"), 40);
            fs::remove_all(file.parent_path());
        }
    }
}

TEST_F(StoreTest, AFileThatComesWhereNoneCouldBeReadIsNotWrittenOver) {
    SaveCoins(900);
    const std::string theirs = *ReadFile(file);
    fs::remove(file);
    {
        // Held in an optional so that the disk can get room again while `played` lives on. The
        // store opens with no file to read and cannot make one, and the other save arrives at that
        // path before the next commit.
        std::optional<FullDisk> full(std::in_place);
        Store played(file);
        played.SetInt("coins", 40);
        EXPECT_FALSE(played.Commit());
        full.reset();

        std::ofstream(file, std::ios::binary) << theirs;
        // Succeeds although nothing goes to the save's own path: the 900 coins that came stay
        // there, and the play with 40 goes to save.db.kept-1.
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
            // Made anew in each round, because the rename below moves theirs.db onto the save and
            // leaves nothing at its old name.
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
            // A second commit changes one key of the first. A copy made from the first commit, or
            // from the file without its journal, would give 0 for "mine 0" and not -1.
            played.SetInt("mine 0", -1);
            ASSERT_TRUE(played.Commit());
            // As a tool that brings the save from another machine does.
            fs::rename(theirs, file);
            // In the other round nothing more is set or committed, so the closing brace, the quit,
            // is the first time the store can meet the replaced file. That is why "last" is
            // expected in the kept play of one round and not of the other.
            if (!isAtQuit) {
                played.SetInt("last", 1);
                EXPECT_TRUE(played.Commit());
                EXPECT_THAT(played.Troubles(), testing::ElementsAre(Tells(SaveTrouble::Kind::KEPT_BESIDE, kept)));
            }
        }
        EXPECT_EQ(ReadFile(file), brought);
        // A journal left here would lie beside the file that was brought in, under the very name
        // where SQLite looks for that file's own.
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

/// How another program writes to the save or its journal while the game plays it, keeping that file and its inode.
struct WriteFromOutside {
    const char* name;
    // Takes the bytes that the game has on disk now and those of another save, and returns what
    // the other program leaves there. The cases are lambdas without captures, since this is a
    // plain function pointer.
    std::string (*written)(const std::string& mine, const std::string& theirs);
};

TEST_F(StoreTest, AWriteFromOutsideWhileItIsPlayedNeverMeetsThatPlay) {
    constexpr int KEYS = 300;
    constexpr std::size_t PAGE = 4096;
    constexpr std::size_t CHANGE_COUNTER_AT = 24;
    const WriteFromOutside writes[] = {
        {"another save copied over it", [](const std::string&, const std::string& theirs) { return theirs; }},
        {"a page written in place",
         [](const std::string& mine, const std::string& theirs) {
             // As SQLite writes a page: the counter of changes in the header goes up with it.
             std::string written = mine;
             // Puts bytes 4096 to 8191, the second page, of the other save into the game's file;
             // the first page changes only in its counter. That counter is four bytes, highest
             // first, so adding 3 to its offset reaches the lowest one.
             written.replace(PAGE, PAGE, theirs.substr(PAGE, PAGE));
             ++written[CHANGE_COUNTER_AT + 3];
             return written;
         }},
    };
    const fs::path theirs = folder.Path() / "theirs.db";
    {
        Store other(theirs);
        for (int key = 0; key < KEYS; ++key) other.SetInt(fmt::format("theirs {}", key), key);
        ASSERT_TRUE(other.Commit());
    }
    const std::string brought = *ReadFile(theirs);
    // With less than two pages, substr(PAGE, PAGE) would come out short and the replacement would
    // shrink the file instead of swapping one page.
    ASSERT_GE(brought.size(), 2 * PAGE);

    for (const WriteFromOutside& write : writes) {
        for (const bool isAtQuit : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", write.name, isAtQuit ? "before the quit" : "before a save"));
            std::string came;
            {
                Store played(file);
                for (int key = 0; key < KEYS; ++key) played.SetInt(fmt::format("mine {}", key), key);
                ASSERT_TRUE(played.Commit());
                played.SetInt("mine 0", -1);
                ASSERT_TRUE(played.Commit());
                came = write.written(*ReadFile(file), brought);
                // Truncating and rewriting keeps the file's inode, unlike the rename in the test
                // before. The store therefore still has the right file open and can notice the
                // change only by what is in it.
                std::ofstream(file, std::ios::binary | std::ios::in | std::ios::trunc) << came;
                if (!isAtQuit) {
                    played.SetInt("last", 1);
                    EXPECT_TRUE(played.Commit());
                    EXPECT_THAT(played.Troubles(),
                                testing::ElementsAre(Tells(SaveTrouble::Kind::KEPT_BESIDE, file.string() + ".kept-1")));
                }
            }
            EXPECT_EQ(ReadFile(file), came) << "the bytes that came stay as they came";
            EXPECT_FALSE(fs::exists(Journal(file)));
            // The kept file must be a whole save by itself: the 300 keys, the -1 of the second
            // commit and, where a save came after the foreign write, "last" too.
            const Store kept(file.string() + ".kept-1");
            EXPECT_FALSE(kept.Has("theirs 1"));
            EXPECT_EQ(kept.GetInt("mine 0"), -1);
            for (int key = 1; key < KEYS; ++key) EXPECT_EQ(kept.GetInt(fmt::format("mine {}", key), -1), key);
            EXPECT_EQ(kept.Has("last"), !isAtQuit);
            fs::remove_all(file.parent_path());
        }

        SCOPED_TRACE(fmt::format("{}, at a quit with the disk full", write.name));
        std::string came;
        {
            // Declared before `played` and so destroyed after it: the store's destructor still
            // meets the full disk. Swapping the two lines would give the quit its room back.
            std::optional<FullDisk> full;
            Store played(file);
            for (int key = 0; key < KEYS; ++key) played.SetInt(fmt::format("mine {}", key), key);
            ASSERT_TRUE(played.Commit());
            came = write.written(*ReadFile(file), brought);
            std::ofstream(file, std::ios::binary | std::ios::in | std::ios::trunc) << came;
            // Filled only now, so that the commit and the write from outside above still go
            // through.
            full.emplace();
        }
        EXPECT_EQ(ReadFile(file), came);
        EXPECT_FALSE(fs::exists(Journal(file))) << "it would be applied to the bytes that came";
        // With no room for a copy of the play there must be no kept-1 either, not even a partial
        // one. The play is told of as unkept-1 at the next launch instead.
        EXPECT_FALSE(fs::exists(file.string() + ".kept-1"));
        // The page written in place leaves the file that came corrupt, which is moved aside too.
        EXPECT_THAT(Store(file).Troubles(),
                    testing::Contains(Tells(SaveTrouble::Kind::UNKEPT, file.string() + ".unkept-1")))
            << "it is this game's own play, not another copy's";
        fs::remove_all(file.parent_path());
    }
}

/// What moves only the save's time of change, while the game plays it.
struct Touch {
    const char* name;
    void (*touch)(const fs::path& file);
    // Whether the save's bytes changed, which decides the outcome: true expects the play in
    // kept-1, false expects it in the save itself with nothing told.
    bool isWrite;
};

TEST_F(StoreTest, WhatMovesOnlyTheTimeOfChangeOfTheSaveIsAWriteFromOutsideOnlyWhereItsBytesChanged) {
    constexpr std::size_t PAGE = 4096;
    const Touch touches[] = {
        {"its mode changed", [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }, false},
        {"a link made to it",
         [](const fs::path& file) { fs::create_hard_link(file, file.parent_path() / "backup.db"); }, false},
        {"a page written in place, its times set back",
         [](const fs::path& file) {
             // The times are read before the write so that they can be put back after it.
             // Afterwards the size and the time of modification look as before; what still moves
             // is the time of status change, which futimens cannot set back. The other two cases
             // move that time as well, but leave the bytes alone.
             struct stat before {};
             ASSERT_EQ(stat(file.c_str(), &before), 0);
             const int written = open(file.c_str(), O_WRONLY);
             ASSERT_EQ(pwrite(written, std::string(PAGE, 'x').data(), PAGE, PAGE), static_cast<ssize_t>(PAGE));
             // futimens expects the access time first and the modification time second.
             const std::array<timespec, 2> times{before.st_atim, before.st_mtim};
             ASSERT_EQ(futimens(written, times.data()), 0);
             close(written);
         },
         true},
    };
    for (const Touch& touch : touches) {
        SCOPED_TRACE(touch.name);
        SaveCoins(5);
        const fs::path kept = file.string() + ".kept-1";
        {
            Store played(file);
            for (int key = 0; key < 300; ++key) played.SetInt(fmt::format("key {}", key), key);
            ASSERT_TRUE(played.Commit());
            touch.touch(file);
            // A change is needed here, so that the commit has something to write after the touch
            // and has to decide where it goes.
            played.SetInt("coins", 6);
            EXPECT_TRUE(played.Commit());
            if (touch.isWrite) {
                EXPECT_THAT(played.Troubles(), testing::ElementsAre(Tells(SaveTrouble::Kind::KEPT_BESIDE, kept)));
            } else {
                EXPECT_THAT(played.Troubles(), testing::IsEmpty());
            }
        }
        EXPECT_EQ(fs::exists(kept), touch.isWrite);
        // Six coins are looked for in the one place where the play should be: kept-1 after a real
        // write, otherwise the save.
        EXPECT_EQ(Store(touch.isWrite ? kept : file).GetInt("coins"), 6);
        fs::remove_all(file.parent_path());
    }
}

TEST_F(StoreTest, AWriteFromOutsideToTheJournalWhileItIsPlayedNeverMeetsThatPlay) {
    constexpr int KEYS = 300;
    constexpr std::size_t WAL_HEADER = 32;
    // A write-ahead log starts with a header of 32 bytes, and each frame is 24 bytes of its own
    // header followed by one page. Two whole frames therefore end at 32 + 2 * 4120 = 8272, which
    // is where the cases below cut or write.
    constexpr std::size_t FRAME = 24 + 4096;
    const WriteFromOutside writes[] = {
        {"another save's journal copied over it", [](const std::string&, const std::string& theirs) { return theirs; }},
        {"cut back to a frame",
         [](const std::string& mine, const std::string&) { return mine.substr(0, WAL_HEADER + 2 * FRAME); }},
        {"cut within a frame",
         [](const std::string& mine, const std::string&) { return mine.substr(0, WAL_HEADER + 2 * FRAME + 100); }},
        {"a frame's page written in place",
         [](const std::string& mine, const std::string& theirs) {
             std::string written = mine;
             // Replaces the page of the third frame, bytes 8296 to 12391, and leaves the frame's
             // header with its old checksum. SQLite's sums run on from frame to frame, so it stops
             // reading the log at the first one that does not fit.
             written.replace(WAL_HEADER + 2 * FRAME + 24, 4096, theirs.substr(WAL_HEADER + 2 * FRAME + 24, 4096));
             return written;
         }},
    };
    const fs::path theirs = folder.Path() / "theirs.db";
    // Killed so that its journal survives; a clean quit would fold it in and leave nothing to copy
    // over the game's own.
    ChildProcess killed([&] {
        Store other(theirs);
        for (int key = 0; key < KEYS; ++key) other.SetInt(fmt::format("theirs {}", key), key);
        if (!other.Commit()) throw std::runtime_error("cannot save");
        std::raise(SIGKILL);
    });
    ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);
    const std::string brought = *ReadFile(Journal(theirs));
    const auto holdsThePlay = [](const fs::path& kept, bool isLastSaved) {
        // Asked first because a Store opened on a path without a file starts a new save there,
        // which would hide that nothing was kept.
        if (!fs::exists(kept)) return false;
        const Store read(kept);
        bool holds = !read.Has("theirs 1") && read.GetInt("mine 0") == -1 && read.Has("last") == isLastSaved;
        for (int key = 1; key < KEYS; ++key) holds = holds && read.GetInt(fmt::format("mine {}", key), -1) == key;
        return holds;
    };

    for (const WriteFromOutside& write : writes) {
        for (const bool isAtQuit : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", write.name, isAtQuit ? "before the quit" : "before a save"));
            {
                Store played(file);
                for (int key = 0; key < KEYS; ++key) played.SetInt(fmt::format("mine {}", key), key);
                ASSERT_TRUE(played.Commit());
                played.SetInt("mine 0", -1);
                ASSERT_TRUE(played.Commit());
                const std::string mine = *ReadFile(Journal(file));
                // The edits reach to the end of the third frame, 32 + 3 * 4120 = 12392 bytes, so
                // both journals must be at least that long.
                ASSERT_GE(std::min(mine.size(), brought.size()), WAL_HEADER + 3 * FRAME);
                std::ofstream(Journal(file), std::ios::binary | std::ios::in | std::ios::trunc)
                    << write.written(mine, brought);
                if (!isAtQuit) {
                    played.SetInt("last", 1);
                    EXPECT_TRUE(played.Commit());
                    EXPECT_THAT(played.Troubles(),
                                testing::ElementsAre(Tells(SaveTrouble::Kind::KEPT_BESIDE, file.string() + ".kept-1")));
                }
            }
            EXPECT_TRUE(holdsThePlay(file.string() + ".kept-1", !isAtQuit));
            // What is left at the save's path is never a mix of the two.
            const Store next(file);
            EXPECT_FALSE(next.Has("theirs 1"));
            EXPECT_THAT(
                next.Troubles(),
                testing::Not(testing::Contains(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::MOVED_ASIDE))));
            fs::remove_all(file.parent_path());
        }

        SCOPED_TRACE(fmt::format("{}, at a quit with the disk full", write.name));
        {
            // As in the test before, its place above `played` keeps the disk full until the
            // store's destructor has run.
            std::optional<FullDisk> full;
            Store played(file);
            for (int key = 0; key < KEYS; ++key) played.SetInt(fmt::format("mine {}", key), key);
            ASSERT_TRUE(played.Commit());
            const std::string came = write.written(*ReadFile(Journal(file)), brought);
            std::ofstream(Journal(file), std::ios::binary | std::ios::in | std::ios::trunc) << came;
            full.emplace();
        }
        EXPECT_FALSE(fs::exists(file.string() + ".unkept-1")) << "what came is told as this game's play";
        const Store next(file);
        EXPECT_FALSE(next.Has("theirs 1"));
        EXPECT_THAT(
            next.Troubles(),
            testing::Not(testing::Contains(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::MOVED_ASIDE))));
        fs::remove_all(file.parent_path());
    }
}

TEST_F(StoreTest, AnOlderPairCopiedOverTheSaveWhileItIsPlayedPlaysOnFromItsOwnLastSave) {
    for (const bool isAtQuit : {false, true}) {
        SCOPED_TRACE(isAtQuit ? "before the quit" : "before a save");
        SaveCoins(5);
        // From here the file holds 5 and its journal 9. Copied back together they are a sound
        // pair, so a launch that meets them has to play on from 9.
        KillAfterSaving(file, 9);
        const std::string olderFile = *ReadFile(file);
        const std::string olderJournal = *ReadFile(Journal(file));
        {
            Store played(file);
            ASSERT_EQ(played.GetInt("coins"), 9);
            played.SetInt("coins", 20);
            ASSERT_TRUE(played.Commit());
            // As a copy from a backup writes them: into the files that are there.
            std::ofstream(file, std::ios::binary | std::ios::in | std::ios::trunc) << olderFile;
            // Both files now hold an earlier state that fits together, so neither looks foreign by
            // itself; what gives them away is that they no longer hold the 20 coins just saved.
            std::ofstream(Journal(file), std::ios::binary | std::ios::in | std::ios::trunc) << olderJournal;
            if (!isAtQuit) {
                played.SetInt("coins", 30);
                EXPECT_TRUE(played.Commit());
            }
        }
        // At the quit the last commit was 20, while the other round went on to 30. Whichever it
        // was goes to kept-1, and the save's path stays with the older pair and its 9 coins.
        EXPECT_EQ(Store(file.string() + ".kept-1").GetInt("coins"), isAtQuit ? 20 : 30);
        const Store next(file);
        EXPECT_EQ(next.GetInt("coins"), 9);
        EXPECT_THAT(next.Troubles(),
                    testing::ElementsAre(Tells(SaveTrouble::Kind::KEPT_BESIDE, file.string() + ".kept-1")));
        fs::remove_all(file.parent_path());
    }
}

TEST_F(StoreTest, AWriteFromOutsideThatTheGameDidNotLiveToSeeIsNotUndoneByItsJournal) {
    constexpr int KEYS = 300;
    constexpr std::size_t PAGE = 4096;
    SaveCoins(5);
    std::string came;
    ChildProcess killed([&] {
        Store played(file);
        for (int key = 0; key < KEYS; ++key) played.SetInt(fmt::format("mine {}", key), key);
        if (!played.Commit()) throw std::runtime_error("cannot save");
        // One page beyond the header, as a tool that writes in place leaves it; the game is stopped before it looks.
        std::string written = *ReadFile(file);
        written.replace(PAGE, PAGE, std::string(PAGE, 'x'));
        std::ofstream(file, std::ios::binary | std::ios::in | std::ios::trunc) << written;
        // Killed straight after the write, before another commit or the quit could notice it. The
        // next launch has nothing but the files from which to learn that the save was changed
        // under its journal.
        std::raise(SIGKILL);
    });
    ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);
    came = *ReadFile(file);
    const std::string journal = *ReadFile(Journal(file));

    const Store next(file);
    EXPECT_THAT(next.Troubles(), testing::Contains(Tells(SaveTrouble::Kind::UNKEPT, file.string() + ".unkept-1")));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole journals of binary
    // bytes.
    EXPECT_TRUE(ReadFile(file.string() + ".unkept-1") == journal) << "the play is kept as it was";
    EXPECT_FALSE(next.Has("mine 1")) << "the journal was applied";
}

TEST_F(StoreTest, ASaveCopiedWithItsJournalPlaysOnFromItsLastSave) {
    constexpr int KEYS = 300;
    // Enough for the journal to have been folded into the file, and begun again, more than once.
    constexpr int SAVES = 2500;
    SaveCoins(5);
    ChildProcess killed([this] {
        Store saved(file);
        for (int key = 0; key < KEYS; ++key) saved.SetInt(fmt::format("key {}", key), key);
        // The 300 keys go out with the first commit and later commits change one number, so a copy
        // that lost the early pages would miss keys even if its coins were right.
        for (int coins = 1; coins <= SAVES; ++coins) {
            saved.SetInt("coins", coins);
            if (!saved.Commit()) throw std::runtime_error("cannot save");
        }
        std::raise(SIGKILL);
    });
    ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);
    ASSERT_GT(fs::file_size(Journal(file)), 0U);
    // A journal of every save would hold a page for each.
    constexpr std::uintmax_t FRAME = 4096 + 24;
    // One frame for each save would make at least 2500 * 4120 = 10,300,000 bytes. A smaller
    // journal shows that it was folded in and begun again while the game ran.
    EXPECT_LT(fs::file_size(Journal(file)), SAVES * FRAME) << "the journal was never folded in";

    // As a copy that keeps the bytes and not the inodes does, or a move to another file system.
    const TemporaryFolder elsewhere;
    const fs::path copy = elsewhere.Path() / "save.db";
    fs::copy_file(file, copy);
    fs::copy_file(Journal(file), Journal(copy));
    {
        Store copied(copy);
        // The copies have new inodes, so a journal known by its inode would be taken for a foreign
        // one here and set aside, and the last save with it.
        EXPECT_THAT(copied.Troubles(), testing::IsEmpty());
        EXPECT_EQ(copied.GetInt("coins"), SAVES);
        for (int key = 0; key < KEYS; ++key) EXPECT_EQ(copied.GetInt(fmt::format("key {}", key), -1), key);
        copied.SetInt("coins", 0);
        EXPECT_TRUE(copied.Commit());
    }
    EXPECT_EQ(Store(copy).GetInt("coins"), 0);
}

TEST_F(StoreTest, AJournalWhoseFoldIntoTheFileAKillCutShortIsStillItsOwn) {
    SaveCoins(5);
    KillAfterSaving(file, 9);
    // As the store's fold leaves them when it is killed before it empties the journal: the file holds what the journal
    // does, the journal's first page among it.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Closing the last connection would normally fold the log in and delete it; this setting keeps
    // it, as a kill would.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A passive checkpoint copies the pages into the file but neither empties nor shortens the
    // log, so from here the 9 coins are in both.
    ASSERT_EQ(sqlite3_exec(database, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    ASSERT_GT(fs::file_size(Journal(file)), 0U);

    const Store loaded(file);
    // The coins would be 9 even with the journal set aside, since the file holds them too. That
    // nothing is told is what shows that the journal was taken for the file's own.
    EXPECT_THAT(loaded.Troubles(), testing::IsEmpty());
    EXPECT_EQ(loaded.GetInt("coins"), 9);
}

TEST_F(StoreTest, AnEarlierCopyOfAJournalIsNotAppliedToTheFileThatItWasFoldedInto) {
    constexpr int KEYS = 300;
    const fs::path earlier = folder.Path() / "earlier-wal";
    for (const bool isFoldedInPlay : {false, true}) {
        SCOPED_TRACE(isFoldedInPlay ? "folded once it had grown, then killed" : "folded at the quit");
        ChildProcess played([&] {
            Store store(file);
            for (int key = 0; key < KEYS; ++key) store.SetInt(fmt::format("key {}", key), key);
            if (!store.Commit()) throw std::runtime_error("cannot save");
            // As a backup taken while the game plays copies it.
            fs::copy_file(Journal(file), earlier, fs::copy_options::overwrite_existing);
            // Has no end condition: one case returns after ten saves, so the Store quits cleanly,
            // and the other goes on until the journal has been folded in during play.
            for (int coins = 1;; ++coins) {
                const std::uintmax_t before = fs::file_size(Journal(file));
                store.SetInt("coins", coins);
                if (!store.Commit()) throw std::runtime_error("cannot save");
                if (!isFoldedInPlay && coins == 10) return;
                // A journal shorter after a save than before it has been emptied on the way, so
                // its earlier pages are in the file by now. The kill comes at that moment.
                if (fs::file_size(Journal(file)) < before) std::raise(SIGKILL);
            }
        });
        ASSERT_EQ(played.Outcome(), isFoldedInPlay ? ChildProcess::KILLED : ChildProcess::SUCCESS);
        // Overwriting is needed for the killed game, which left a journal of its own; after the
        // clean quit the name is free.
        fs::copy_file(earlier, Journal(file), fs::copy_options::overwrite_existing);

        const Store next(file);
        // The earlier copy was taken before any coins were set. Applied to the file, it would
        // bring back pages without them and GetInt would give 0.
        EXPECT_GE(next.GetInt("coins"), 10);
        for (int key = 0; key < KEYS; ++key) EXPECT_EQ(next.GetInt(fmt::format("key {}", key), -1), key);
        EXPECT_THAT(next.Troubles(),
                    testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1")));
        EXPECT_TRUE(ReadFile(file.string() + ".journal-1") == ReadFile(earlier)) << "it is kept as it was";
        fs::remove_all(file.parent_path());
    }
}

TEST_F(StoreTest, AJournalOfALaterStateIsNotAppliedToAnOlderCopyOfTheFile) {
    SaveCoins(5);
    const std::string older = *ReadFile(file);
    SaveCoins(6);
    // The file now holds 6 and the journal 9, while `older` is from the time of 5. Five coins
    // below mean that the journal was left out; 9 would mean that it was laid over pages it was
    // never written for.
    KillAfterSaving(file, 9);
    const std::string later = *ReadFile(Journal(file));
    // As a backup of the file alone brings it back.
    std::ofstream(file, std::ios::binary) << older;

    const Store restored(file);
    EXPECT_EQ(restored.GetInt("coins"), 5);
    EXPECT_THAT(restored.Troubles(),
                testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1")));
    EXPECT_EQ(ReadFile(file.string() + ".journal-1"), later);
}

/// What the version before tokens recorded of its journal in the file's user version: a hash of the journal's device,
/// inode and birth, as it computed it.
std::uint32_t EarlierMarkOf(const fs::path& journal) {
    struct statx status {};
    statx(AT_FDCWD, journal.c_str(), 0, STATX_INO | STATX_BTIME, &status);
    // Not every file system reports a birth time. The mask says whether the field was filled in,
    // and without it 0 goes into the hash.
    const std::int64_t born = (status.stx_mask & STATX_BTIME) != 0
                                  ? std::int64_t{status.stx_btime.tv_sec} * 1'000'000'000 + status.stx_btime.tv_nsec
                                  : 0;
    std::uint32_t hash = 2166136261U;
    for (const std::uint64_t part : {std::uint64_t{makedev(status.stx_dev_major, status.stx_dev_minor)},
                                     std::uint64_t{status.stx_ino}, static_cast<std::uint64_t>(born)}) {
        // Takes the eight bytes of each value from the lowest up, 24 bytes in all, so the result
        // does not depend on the byte order of the machine.
        for (int byte = 0; byte < 8; ++byte) hash = (hash ^ ((part >> (byte * 8)) & 0xFF)) * 16777619U;
    }
    return hash;
}

TEST_F(StoreTest, ASaveOfAnEarlierVersionPlaysOnWithItsJournal) {
    for (const bool isMarked : {false, true}) {
        SCOPED_TRACE(isMarked ? "the version that named its journal by its inode" : "a version that named none");
        // As those versions left it at a kill: no tokens, and the last save in the journal.
        fs::create_directories(file.parent_path());
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const auto run = [database](const std::string& sql) {
            return sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        };
        ASSERT_EQ(run("PRAGMA journal_mode = WAL; CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                      "INSERT INTO store VALUES ('coins', 5)"),
                  SQLITE_OK);
        if (isMarked) {
            // The mark is cast because a user version is a signed 32-bit number in SQLite: a hash
            // of 2^31 or more has to be written as a negative one to keep its bits.
            const std::string mark = fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", 0x5464726C,
                                                 static_cast<std::int32_t>(EarlierMarkOf(Journal(file))));
            ASSERT_EQ(run(mark), SQLITE_OK);
        }
        // This checkpoint folds the 5 coins and the marks into the file and cuts the journal to
        // zero bytes without deleting it, so a mark made from its inode still fits. The 9 coins
        // then go to the journal alone, and reading 9 below proves that it was applied.
        ASSERT_EQ(run("PRAGMA wal_checkpoint(TRUNCATE); INSERT OR REPLACE INTO store VALUES ('coins', 9)"), SQLITE_OK);
        sqlite3_close(database);
        ASSERT_GT(fs::file_size(Journal(file)), 0U);
        {
            Store earlier(file);
            EXPECT_THAT(earlier.Troubles(), testing::IsEmpty());
            EXPECT_EQ(earlier.GetInt("coins"), 9);
            earlier.SetInt("coins", 10);
            EXPECT_TRUE(earlier.Commit());
        }
        EXPECT_EQ(Store(file).GetInt("coins"), 10);
        fs::remove_all(file.parent_path());
    }
}

/// A save of a version before tokens, folded, with 5 coins and that many other keys; and in its journal, where the
/// game first records tokens in it, that record, which a kill kept from being folded in.
void MakeEarlierSaveWithTokensRecorded(const fs::path& file, int keys) {
    // Leaves a file without tokens and a journal with nothing but their first record. A file that
    // has no token yet cannot be matched to its journal by one, so something else in the two must
    // tell whether they belong together.
    fs::create_directories(file.parent_path());
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string sql =
        "PRAGMA journal_mode = WAL; CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "BEGIN; INSERT INTO store VALUES ('coins', 5);";
    for (int key = 0; key < keys; ++key) sql += fmt::format("INSERT INTO store VALUES ('key {}', {});", key, key);
    sql += fmt::format(
        "COMMIT; PRAGMA wal_checkpoint(TRUNCATE); BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {};"
        "COMMIT",
        0x54000001, 0x54000002);
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST_F(StoreTest, TheFirstRecordOfTokensInAnEarlierSaveIsAppliedOnlyToThatSave) {
    MakeEarlierSaveWithTokensRecorded(file, 0);
    {
        const Store loaded(file);
        EXPECT_THAT(loaded.Troubles(), testing::IsEmpty());
        EXPECT_EQ(loaded.GetInt("coins"), 5);
    }
    fs::remove_all(file.parent_path());

    // Beside it, such a record of another file, whose first page is another.
    MakeEarlierSaveWithTokensRecorded(file, 0);
    // Takes away the file's own record, which leaves a save without tokens for the foreign journal
    // to lie beside.
    fs::remove(Journal(file));
    const fs::path other = folder.Path() / "other" / "save.db";
    // 300 more keys take more pages, and the page count is in the header, so the first page
    // differs from the one in `file`.
    MakeEarlierSaveWithTokensRecorded(other, 300);
    fs::copy_file(Journal(other), Journal(file));
    const Store loaded(file);
    EXPECT_THAT(loaded.Troubles(),
                testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1")));
    // Both saves hold 5 coins, so this shows that the file is still readable; the journal told of
    // above is what shows that it was not applied.
    EXPECT_EQ(loaded.GetInt("coins"), 5);
}

/// The files beside the save whose names the store gave them, that are empty.
std::vector<std::string> EmptyFilesBeside(const fs::path& file) {
    std::vector<std::string> empty;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        // The dot after the name leaves out the save itself and SQLite's save.db-wal, and keeps
        // names such as save.db.kept-1.
        if (name.starts_with(file.filename().string() + ".") && entry.is_regular_file() && entry.file_size() == 0) {
            empty.push_back(name);
        }
    }
    return empty;
}

TEST_F(StoreTest, AFullDiskWhenAnotherFileIsRenamedOverTheSaveCostsNoPlay) {
    constexpr int KEYS = 300;
    const fs::path theirs = folder.Path() / "theirs.db";
    SaveCoinsTo(theirs, 100);
    const std::string brought = *ReadFile(theirs);
    const auto playThenReplace = [&](Store& played) {
        for (int key = 0; key < KEYS; ++key) played.SetInt(fmt::format("mine {}", key), key);
        ASSERT_TRUE(played.Commit());
        // Written again for each play, as the rename on the next line uses the file up.
        std::ofstream(theirs, std::ios::binary) << brought;
        fs::rename(theirs, file);
        // Set but not committed, so the caller's Commit has something to save and comes upon the
        // replaced file.
        played.SetInt("last", 1);
    };
    const auto holdsThePlay = [](const fs::path& kept) {
        const Store read(kept);
        for (int key = 0; key < KEYS; ++key) {
            if (read.GetInt(fmt::format("mine {}", key), -1) != key) return false;
        }
        return true;
    };

    SCOPED_TRACE("a disk that fills, then has room again");
    {
        Store played(file);
        playThenReplace(played);
        {
            const FullDisk full;
            EXPECT_FALSE(played.Commit());
        }
        EXPECT_THAT(EmptyFilesBeside(file), testing::IsEmpty());
        EXPECT_FALSE(fs::exists(file.string() + ".kept-1")) << "a copy that failed is left";
        // With another file at the save's path, the journal is still needed to make the copy, so
        // it may go only after the copy is complete; the commit that follows then removes it.
        EXPECT_TRUE(fs::exists(Journal(file))) << "the game's own journal went before the copy was whole";
        EXPECT_TRUE(played.Commit());
        EXPECT_FALSE(fs::exists(Journal(file)));
    }
    EXPECT_TRUE(holdsThePlay(file.string() + ".kept-1"));
    fs::remove_all(file.parent_path());

    // The sizes that the copy's pages and then the first writes to it reach, one after another.
    constexpr std::array<rlim_t, 7> KILLED_BEYOND{0, 4'096, 8'192, 12'288, 512, 4'152, 8'272};
    // A number stands for a size beyond which the child is killed as it writes, and an empty entry
    // for the full disk.
    std::vector<std::optional<rlim_t>> ends(KILLED_BEYOND.begin(), KILLED_BEYOND.end());
    // A disk that is full until the game quits.
    ends.emplace_back();
    for (const std::optional<rlim_t>& killedBeyond : ends) {
        SCOPED_TRACE(killedBeyond ? fmt::format("killed beyond {} bytes", *killedBeyond) : "full until the quit");
        ChildProcess first([&] {
            Store played(file);
            playThenReplace(played);
            // Declared after `played`, unlike in the tests above, and so destroyed before it: by
            // the time the store quits, the disk has room again.
            std::optional<FullDisk> full;
            if (killedBeyond) {
                KillAtAWriteBeyond(*killedBeyond);
            } else {
                full.emplace();
            }
            played.Commit();
        });
        ASSERT_EQ(first.Outcome(), killedBeyond ? ChildProcess::KILLED : ChildProcess::SUCCESS);

        std::vector<SaveTrouble> told;
        {
            const Store next(file);
            // Whatever happened to the copy, the save's path must hold the file that was brought
            // in, with its 100 coins and nothing of the play.
            EXPECT_EQ(next.GetInt("coins"), 100);
            EXPECT_FALSE(next.Has("mine 1"));
            told = next.Troubles();
        }
        EXPECT_THAT(EmptyFilesBeside(file), testing::IsEmpty());
        ASSERT_FALSE(told.empty()) << "the play is told nowhere";
        for (const SaveTrouble& trouble : told) {
            SCOPED_TRACE(trouble.kept.filename().string());
            EXPECT_GT(fs::file_size(trouble.kept), 0U);
            // A file told as kept beside has to be the whole play. Other kinds may hold it in a
            // form that the store does not open as a save, so for them it is enough that the file
            // is not empty.
            if (trouble.kind == SaveTrouble::Kind::KEPT_BESIDE) {
                EXPECT_TRUE(holdsThePlay(trouble.kept));
            }
        }
        fs::remove_all(file.parent_path());
    }
}

TEST_F(StoreTest, AJournalCopiedBesideAnotherFileIsSetAsideNotApplied) {
    CopyAForeignJournalBeside();
    // Read before the store opens, because opening moves the journal to save.db.journal-1.
    const std::string copied = *ReadFile(Journal(file));

    const Store loaded(file);
    EXPECT_EQ(loaded.GetInt("coins"), 5);
    EXPECT_THAT(loaded.Troubles(),
                testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1")));
    EXPECT_EQ(ReadFile(file.string() + ".journal-1"), copied);
}

/// The rollback journal of another file, whose transaction a kill cut short once some of its pages were written.
std::string AForeignRollbackJournal(const fs::path& other) {
    ChildProcess killed([&other] {
        sqlite3* database = nullptr;
        sqlite3_open(other.c_str(), &database);
        // A cache of one page forces SQLite to write changed pages to the file before the commit,
        // and for that it must first have the old ones in the journal. The kill then leaves a
        // journal that SQLite would play back. The blob of 20,000 bytes spreads the change over
        // several pages.
        sqlite3_exec(database,
                     "CREATE TABLE notes (text); INSERT INTO notes VALUES (zeroblob(20000));"
                     "PRAGMA cache_size = 1; BEGIN; UPDATE notes SET text = zeroblob(30000)",
                     nullptr, nullptr, nullptr);
        std::raise(SIGKILL);
    });
    // An ASSERT cannot be used here, as it returns nothing from a function that returns a string;
    // a failure is recorded and the caller's own check stops the test.
    EXPECT_EQ(killed.Outcome(), ChildProcess::KILLED);
    return ReadFile(RollbackJournal(other)).value_or("");
}

TEST_F(StoreTest, ARollbackJournalOfAnotherFileIsSetAsideNotAppliedNorRemoved) {
    const std::string journal = AForeignRollbackJournal(folder.Path() / "other.db");
    ASSERT_FALSE(journal.empty());
    for (const int coins : {5, 0}) {
        SCOPED_TRACE(coins ? "beside a save" : "beside an empty file");
        fs::create_directories(file.parent_path());
        if (coins) {
            SaveCoins(coins);
        } else {
            // The braces make a temporary stream, which creates the empty file. With parentheses
            // the line would declare a stream called `file` and create nothing.
            std::ofstream{file};
        }
        std::ofstream(RollbackJournal(file), std::ios::binary) << journal;
        const Store loaded(file);
        // An empty file has no coins, so the 0 of that round is GetInt's default, just as the
        // loop's value expects.
        EXPECT_EQ(loaded.GetInt("coins"), coins);
        EXPECT_THAT(loaded.Troubles(),
                    testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1")));
        EXPECT_EQ(ReadFile(file.string() + ".journal-1"), journal);
        fs::remove_all(file.parent_path());
    }
}

TEST_F(StoreTest, AJournalSetAsideBesideTheFileThatALinkLeadsToIsToldOnceUntilRead) {
    CopyAForeignJournalBeside();
    const TemporaryFolder elsewhere;
    const fs::path link = elsewhere.Path() / "linked.db";
    fs::create_symlink(file, link);
    // The expected path is built from `file`, not from the link: the journal is set aside beside
    // the file that the link leads to.
    const auto journalAside = Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1");

    EXPECT_THAT(Store(link).Troubles(), testing::ElementsAre(journalAside));
    {
        Store next(link);
        ASSERT_THAT(next.Troubles(), testing::ElementsAre(journalAside)) << "not found again at the next launch";
        // Marks it as read, so the third launch is silent although save.db.journal-1 still lies
        // there.
        next.Told(next.Troubles().front());
    }
    EXPECT_THAT(Store(link).Troubles(), testing::IsEmpty());
}

TEST_F(StoreTest, AHardLinkPlayedByTurnsNeverRollsBackTheLaterPlay) {
    SaveCoins(5);
    const fs::path link = file.parent_path() / "linked.db";
    fs::create_hard_link(file, link);
    // SQLite names a journal after the path by which the file was opened, so the 6 coins go to
    // linked.db-wal, where a game started through save.db does not look.
    KillAfterSaving(link, 6);
    {
        Store later(file);
        EXPECT_EQ(later.GetInt("coins"), 5) << "the killed game's journal is beside the other name";
        later.SetInt("coins", 7);
        ASSERT_TRUE(later.Commit());
    }
    const Store loaded(link);
    // The order was 5, then 6 in the journal of the link, then 7 in the file both names share.
    // Applying the old journal now would bring 6 back over the later 7.
    EXPECT_EQ(loaded.GetInt("coins"), 7);
    EXPECT_THAT(loaded.Troubles(),
                testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, link.string() + ".journal-1")));
}

TEST_F(StoreTest, APathLongerThanSQLiteTakesIsSavedToAndReadAgain) {
    fs::path deep = folder.Path();
    // Three names of 200 letters make more than 600 bytes with their separators.
    for (const char letter : {'a', 'b', 'c'}) deep /= std::string(NAME_LENGTH, letter);
    const fs::path link = folder.Path() / "linked.db";
    for (const fs::path& path : {deep / "save.db", link}) {
        SCOPED_TRACE(path.string().size());
        // The link is made in the second round, when the save exists. Its own path is short but
        // leads to the long one, so a length checked before following the link would not be
        // enough. Each round adds one coin, hence 2 at the end.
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
            // The second commit runs because the first returned false, so two failures in a row
            // stand against the single line in the log.
            const bool committed = saved.Commit() || saved.Commit();
            full.reset();

            EXPECT_FALSE(committed);
            EXPECT_EQ(Logged("Cannot save"), 1);
            // The coins set before the failure are still waiting and go out now, with no need to
            // set them again: 1 on a first launch, 6 on a later one.
            EXPECT_TRUE(saved.Commit());
        }
        EXPECT_EQ(Store(file).GetInt("coins"), before + 1);
    }
}

TEST_F(StoreTest, WhileSavesFailAFrameTriesAgainOnlyOnceASecondAndLeavingOrQuittingTriesAtOnce) {
    constexpr double FRAME = 1.0 / 60;
    using Game = std::optional<Engine>;
    // The functions take the optional itself and not the engine, since quitting has to empty it.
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
            // Built after `saved` and so destroyed before it: a quitting game still has its store
            // to write to.
            Game game(std::in_place, Engine::Setup{.wallClock = clock, .store = saved});
            {
                const FullDisk full;
                saved.SetInt("coins", 6);
                game->RunFrame(FRAME);
            }
            EXPECT_FALSE(saved.IsSaving());
            // Written while it waits, and saved with the rest.
            saved.SetInt("boosters", 1);
            // Stops one frame short of the retry. With a wait of one second at 60 frames that is
            // 59 frames, and the 60th is left to the first of the tries. Rounding keeps a quotient
            // a hair below 60 from costing a frame.
            for (int frame = 1; frame < std::lround(Engine::SAVE_RETRY_SECONDS / FRAME); ++frame) game->RunFrame(FRAME);
            EXPECT_FALSE(saved.IsSaving()) << "tried again too soon";

            tryNow(game);
            // Each try has to succeed by itself at this point; the store's own quit comes only at
            // the closing brace and would otherwise save the coins and hide a failure.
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
        // Taken before the loop, which empties Troubles() by marking its first entry as read until
        // none is left.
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
    // This name was marked as read two launches ago, but it now belongs to a new file. A record
    // that went by the name alone and outlived its file would keep silent about it.
    EXPECT_THAT(readAll(), testing::ElementsAre("save.db.corrupt-1"));
}

TEST_F(StoreTest, EachFileThatTheStoreMakesBesideIsToldAsItsKind) {
    SaveCoins(1);
    // Hides the fixture's member of the same name: in this test `folder` is the directory that
    // holds the save.
    const fs::path folder = file.parent_path();
    // None of these may be told: each comes near a name that the store gives, by a wrong word, a
    // missing or odd number, a further ending or another save's name.
    for (const char* other : {"save.db.corrupt-1-wal", "save.db.kept-x", "save.db.kept", "save.db.cracked-1",
                              "save.db.kept-1.", "save.db.told.new", "other.db.corrupt-1", "save.dbx.kept-1"}) {
        std::ofstream(folder / other) << "mine";
    }
    for (const char* made : {"save.db.kept-10", "save.db.kept-2", "save.db.journal-1", "save.db.kept-2.corrupt-1"}) {
        std::ofstream(folder / made) << "mine";
    }
    const auto trouble = [&folder](SaveTrouble::Kind kind, const char* from, const char* kept) {
        // The first field names what was set aside and the last where it is now. For
        // save.db.kept-2.corrupt-1 that is the kept file, not the save, since it was a kept play
        // that turned out corrupt. The expected list also has kept-2 before kept-10, so numbers
        // are ordered by value and not as text.
        return SaveTrouble{.kind = kind, .file = folder / from, .kept = folder / kept};
    };
    EXPECT_THAT(
        Store(file).Troubles(),
        testing::ElementsAre(trouble(SaveTrouble::Kind::MOVED_ASIDE, "save.db.kept-2", "save.db.kept-2.corrupt-1"),
                             trouble(SaveTrouble::Kind::KEPT_BESIDE, "save.db", "save.db.kept-2"),
                             trouble(SaveTrouble::Kind::KEPT_BESIDE, "save.db", "save.db.kept-10"),
                             trouble(SaveTrouble::Kind::JOURNAL_ASIDE, "save.db", "save.db.journal-1")));
}

TEST_F(StoreTest, WhatTheStoreNeverMakesAtTheNameOfAFileBesideIsNotToldAsOne) {
    SaveCoins(1);
    const fs::path kept = file.string() + ".kept-1";
    for (const Obstacle::Form form : Obstacle::FORMS) {
        SCOPED_TRACE(Obstacle::NameOf(form));
        // Stands at exactly the name that a first kept play would get, so the name alone must not
        // be enough for the store to tell of it.
        const Obstacle obstacle(form, kept, folder.Path() / "theirs.db");
        EXPECT_THAT(UntoldIn(Store(file)), testing::IsEmpty());
        EXPECT_EQ(obstacle.Harm(), "");
    }
}

TEST_F(StoreTest, WhatCannotBeRecordedAsReadIsToldAgain) {
    SaveCoins(1);
    Damage();
    // A folder at this name keeps the store from putting its record of what was read there.
    fs::create_directory(file.string() + ".told");
    {
        Store first(file);
        first.Told(first.Troubles().front());
        // Within this launch the trouble counts as told even though the record failed, so a player
        // is not shown it over and over. The next launch knows nothing of that and tells it again.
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
        // Something at save.db.told.new is enough to stop the record. The store must neither write
        // through it nor let the failure spoil the commit below, and in each round corrupt-1 is
        // told again afterwards.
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
    const fs::perms forAll =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    for (const bool isEarlier : {false, true}) {
        SCOPED_TRACE(isEarlier ? "a save that an earlier version made for all to read" : "a new save");
        fs::create_directories(file.parent_path());
        fs::permissions(file.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
        if (isEarlier) {
            // Ends in a kill so that there is a journal whose mode can be changed too; after a
            // clean quit the loop below would find none.
            KillAfterSaving(file, 1);
            for (const fs::path& made : {file, fs::path(Journal(file))}) fs::permissions(made, forAll);
        }
        // The journal of the second launch is one that the first did not find.
        for (int launch = 0; launch < 2; ++launch) {
            Store saved(file);
            saved.SetInt("coins", 2 + launch);
            ASSERT_TRUE(saved.Commit());
            for (const fs::path& made : {file, fs::path(Journal(file))}) {
                EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_read | fs::perms::owner_write) << made;
            }
        }
        fs::remove_all(file.parent_path());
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
        // No value means that the earlier game never wrote this key, so nothing says what was told
        // and the three files are all due. An empty value means that it had told everything; a
        // path leaves that one file due.
        if (earlier.untold) {
            Store saved(file);
            const fs::path moved = earlier.untold->empty() ? fs::path() : file.parent_path() / *earlier.untold;
            saved.SetString(Store::UNTOLD_TROUBLE, moved.string());
            ASSERT_TRUE(saved.Commit());
        }
        EXPECT_EQ(UntoldIn(Store(file)), earlier.told);

        // What it told is known from then on, whatever comes beside it.
        std::ofstream(file.string() + ".kept-2") << "mine";
        // The new file is added to the first list and nothing is taken from it: opening a Store
        // does not count as reading, and what the earlier game had told stays told.
        std::vector<std::string> told = earlier.told;
        told.emplace_back("save.db.kept-2");
        EXPECT_EQ(UntoldIn(Store(file)), told);
    }
}

/// From now on this process is killed in SQLite's write of that number, counted from 1, once half of it is out.
void KillInWrite(int number) {
    // Static, because SQLite takes a plain function pointer and the lambda can therefore capture
    // nothing. With 3, two writes pass as they are and the third is cut in half.
    static int writesLeft = 0;
    writesLeft = number;
    const auto write = +[](int file, const void* bytes, size_t size, off64_t offset) {
        if (--writesLeft > 0) return pwrite64(file, bytes, size, offset);
        std::ignore = pwrite64(file, bytes, size / 2, offset);
        return static_cast<ssize_t>(std::raise(SIGKILL));
    };
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    // Which of the two calls SQLite uses depends on how it was built, so both are replaced. The
    // change lasts for the whole process, which is why this is called in a child.
    for (const char* call : {"pwrite", "pwrite64"}) {
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
}

/// A save as a version of the game left it, made with SQLite alone, with the coins at 0.
struct Made {
    const char* name;
    const char* sql;
};

TEST_F(StoreTest, AKillInAnyWriteOfALaunchTellsNothingAndLeavesTheLastSaveWhole) {
    constexpr int KEYS = 300;
    constexpr char TABLE[] =
        "PRAGMA journal_mode = WAL; CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO store VALUES ('coins', 0);";
    // Tokens as the first version that kept them wrote them.
    constexpr char TOKENS[] =
        "PRAGMA application_id = 1409286145; PRAGMA user_version = 1409286146; PRAGMA wal_checkpoint(TRUNCATE);";
    const std::array<Made, 3> made{{
        {"this version's", ""},
        {"one before tokens, with its journal",
         "PRAGMA wal_checkpoint(TRUNCATE); INSERT OR REPLACE INTO store VALUES ('coins', 0);"},
        {"one of the first tokens, with its journal",
         "BEGIN; PRAGMA application_id = 1409286146; PRAGMA user_version = 1409286147; COMMIT;"
         "INSERT OR REPLACE INTO store VALUES ('coins', 0);"},
    }};
    for (const Made& save : made) {
        SCOPED_TRACE(save.name);
        fs::remove_all(file.parent_path());
        // An empty script stands for a save made by the store itself; the others are built with
        // SQLite.
        if (*save.sql == '\0') {
            SaveCoins(0);
        } else {
            fs::create_directories(file.parent_path());
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
            // As the game is killed, so that the journal stays.
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            // Compares the pointers, not the text: the second entry is the save from before tokens
            // and must not get any.
            const std::string sql = fmt::format("{}{}{}", TABLE, save.sql == made[1].sql ? "" : TOKENS, save.sql);
            ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(database);
            fs::remove(file.string() + "-shm");
        }
        // Each launch meets the files as the kill before left them, and saves twice the coins it found plus one, then
        // plus two; until one lives to its quit.
        std::string outcome;
        // The files are not reset between rounds. Each kill may leave some of its work behind, and
        // the next launch has to cope with that before it is killed one write later.
        for (int write = 1; outcome != ChildProcess::SUCCESS; ++write) {
            outcome = ChildProcess([&] {
                          KillInWrite(write);
                          Store played(file);
                          const int found = played.GetInt("coins");
                          for (const int more : {1, 2}) {
                              // All 300 keys get the same number as the coins, so a commit that
                              // was applied in part shows up as a key that differs from them.
                              for (int key = 0; key < KEYS; ++key)
                                  played.SetInt(fmt::format("key {}", key), found + more);
                              played.SetInt("coins", found + more);
                              if (!played.Commit()) throw std::runtime_error("cannot save");
                          }
                      }).Outcome();
            ASSERT_THAT(outcome, testing::AnyOf(ChildProcess::KILLED, ChildProcess::SUCCESS));
            SCOPED_TRACE(fmt::format("killed in write {}", write));
            const TemporaryFolder copy;
            // Checked on a copy, since opening the save itself would fold or repair what the next
            // killed launch is meant to find.
            const Store next(CopySavedGame(file, copy.Path()));
            ASSERT_THAT(next.Troubles(), testing::IsEmpty());
            const int coins = next.GetInt("coins");
            // With 0 coins no launch has got a save through yet and the keys do not exist, so
            // there is nothing to compare.
            for (int key = 0; key < KEYS && coins > 0; ++key) ASSERT_EQ(next.GetInt(fmt::format("key {}", key)), coins);
        }
        // The launch that lived to its quit added 2 to what it found, so fewer than 2 coins would
        // mean that its last save was lost.
        EXPECT_GE(Store(file).GetInt("coins"), 2);
    }
}

/// While it lasts, SQLite's writes to every journal of the process fail as on a full disk; the file's own still go.
class FullJournals {
public:
    FullJournals() {
        const auto write = +[](int file, const void* bytes, size_t size, off64_t offset) -> ssize_t {
            std::array<char, 4096> name{};
            // The hook is given a descriptor and no name, so the name is read from the link that
            // Linux keeps for it in /proc. readlink does not end the text with a null, hence the
            // view made from the returned length.
            const std::string link = fmt::format("/proc/self/fd/{}", file);
            const ssize_t length = readlink(link.c_str(), name.data(), name.size() - 1);
            if (length > 0 && std::string_view(name.data(), static_cast<std::size_t>(length)).ends_with("-wal")) {
                errno = ENOSPC;
                return -1;
            }
            return pwrite64(file, bytes, size, offset);
        };
        Set(reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
    // A copy's destructor would put the real calls back while the first object still counts on its
    // own.
    FullJournals(const FullJournals&) = delete;
    FullJournals& operator=(const FullJournals&) = delete;
    ~FullJournals() { Set(nullptr); }

private:
    static void Set(sqlite3_syscall_ptr write) {
        // Given null for a call, SQLite goes back to its own, which is how the destructor undoes
        // the replacement.
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        for (const char* call : {"pwrite", "pwrite64"}) files->xSetSystemCall(files, call, write);
    }
};

TEST_F(StoreTest, WhatTheGamesOwnFoldLeftInTheFileItPlayedFromACopyOfIsNoChangeFromElsewhere) {
    SaveCoins(5);
    KillAfterSaving(file, 9);
    // The save is played from a copy, with its journal, until that is gone.
    MakeInTheWay(RollbackJournal(file), fs::file_type::fifo);
    {
        Store played(file);
        EXPECT_EQ(played.GetInt("coins"), 9);
        fs::remove(RollbackJournal(file));
        // Needed so that the commit below has something to write once the way is free.
        played.SetInt("coins", 10);
        {
            // The first save folds the journal into the file, and then cannot begin the next one.
            const FullJournals full;
            EXPECT_FALSE(played.Commit());
        }
        // By now the game's own fold has changed the save since it was opened. Taken for a write
        // from outside, that would send the 10 coins to kept-1 and leave the save behind.
        EXPECT_TRUE(played.Commit());
        EXPECT_THAT(played.Troubles(),
                    testing::ElementsAre(testing::Field(&SaveTrouble::kind, SaveTrouble::Kind::IN_THE_WAY)));
    }
    EXPECT_FALSE(fs::exists(file.string() + ".kept-1"));
    EXPECT_EQ(Store(file).GetInt("coins"), 10);
}

/// The journal as a machine of the other byte order writes it: its checksums are over big-endian words.
void SumInBigEndian(const fs::path& journal) {
    std::string bytes = *ReadFile(journal);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const auto at = [&](std::size_t offset) {
        return std::uint32_t{data[offset]} << 24 | std::uint32_t{data[offset + 1]} << 16 |
               std::uint32_t{data[offset + 2]} << 8 | data[offset + 3];
    };
    const auto put = [&](std::size_t offset, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) data[offset + byte] = static_cast<unsigned char>(value >> (24 - 8 * byte));
    };
    // Shared by all the calls of `sum` and never reset: the checksum of a frame runs on from the
    // header and the frames before it, so the order of the calls below matters.
    std::array<std::uint32_t, 2> sums{};
    const auto sum = [&](std::size_t from, std::size_t size) {
        // Takes two words at a time, so `size` has to be a multiple of 8, which 24, 8 and a page
        // are.
        for (std::size_t offset = from; offset < from + size; offset += 8) {
            sums[0] += at(offset) + sums[1];
            sums[1] += at(offset + 4) + sums[0];
        }
    };
    // The lowest bit of this word says in which byte order the sums are made. It is among the 24
    // bytes summed next, so it has to be written first.
    put(0, 0x377F0683);
    sum(0, 24);
    put(24, sums[0]);
    put(28, sums[1]);
    const std::size_t page = at(8);
    // Stops at the last whole frame. With pages of 4096 bytes the frames start at 32, 4152, 8272
    // and so on.
    for (std::size_t frame = 32; frame + 24 + page <= bytes.size(); frame += 24 + page) {
        // Of a frame's header the first 8 bytes are summed, then the page. The salts are left out,
        // and so are the sums themselves, which are written straight after.
        sum(frame, 8);
        sum(frame + 24, page);
        put(frame + 16, sums[0]);
        put(frame + 20, sums[1]);
    }
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(StoreTest, AJournalSummedInTheOtherByteOrderIsStillKnownAsTheFilesOwnOrAnothers) {
    CopyAForeignJournalBeside();
    SumInBigEndian(Journal(file));
    {
        const Store loaded(file);
        EXPECT_EQ(loaded.GetInt("coins"), 5) << "another file's journal was applied";
        EXPECT_THAT(loaded.Troubles(),
                    testing::ElementsAre(Tells(SaveTrouble::Kind::JOURNAL_ASIDE, file.string() + ".journal-1")));
    }
    fs::remove_all(file.parent_path());
    SaveCoins(5);
    KillAfterSaving(file, 9);
    SumInBigEndian(Journal(file));
    const Store own(file);
    // The 9 coins are in the journal alone, so they show that it was read and applied; the first
    // half of the test shows that a foreign one, summed the same way, is not.
    EXPECT_EQ(own.GetInt("coins"), 9);
    EXPECT_THAT(own.Troubles(), testing::IsEmpty());
}

}  // namespace
}  // namespace tindrel
