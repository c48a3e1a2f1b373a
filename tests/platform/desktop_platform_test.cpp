#include "platform/desktop/desktop_platform.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/temporary_folder.h"
#include "platform/desktop/journal.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"
#include "support/obstacle.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

/// The name of each line's record, or "torn" where the line is not a whole one.
std::vector<std::string> NamesIn(const fs::path& file) {
    // A file that cannot be read counts as an empty one and gives no names, so a missing journal
    // shows up as a list that is too short.
    std::istringstream text(ReadFile(file).value_or(""));
    std::vector<std::string> names;
    for (std::string line; std::getline(text, line);) {
        // With exceptions off, a broken line gives a discarded value, for which is_object() is
        // false.
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        // getline reaches the end of the text only on a last line without a newline. Such a line
        // is torn even if its JSON is complete, because the next record would be appended to it.
        names.push_back(record.is_object() && !text.eof() ? record.value("name", "") : "torn");
    }
    return names;
}

// Unlike NamesIn, this throws on a line that is not JSON, which fails the test. It suits journals
// in which every line must be whole.
std::vector<nlohmann::json> LinesOf(const std::filesystem::path& file) {
    std::istringstream text(ReadFile(file).value_or(""));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The members depend on each other in this order: the desktop works in the folder, and the
// platform is made of the desktop's parts. Destruction runs the other way round.
class DesktopPlatformTest : public EngineFixture {
protected:
    TemporaryFolder data;
    DesktopPlatform desktop{data.Path()};
    // Optional so that a test can put a second Platform over the same desktop, as a later run.
    std::optional<Platform> platform{desktop.Parts()};
};

TEST_F(DesktopPlatformTest, EveryKindOfReportBecomesALineOfJson) {
    // The newline in "mode" has to be escaped in the file, or getline would split this record in
    // two.
    Platform::Analytics().LogEvent("level_end", {{"level", 3}, {"time", 1.5}, {"mode", "two\nlines"}});
    Platform::Analytics().SetUserProperty("win_streak", "2");
    Platform::Attribution().SendEvent("completed_level_3", {});
    Platform::Attribution().StartAdRevenue();
    Platform::Attribution().LogAdRevenue({.network = "house", .revenue = 0.25, .values = {{"placement", "x2_coin"}}});
    Platform::Analytics().SetUncaughtExceptionsFatal(true);
    // The byte \xff cannot stand in JSON as it is. The report must still become a line that
    // parses.
    Platform::Analytics().ReportUncaughtException("not UTF-8: \xff");

    const auto lines = LinesOf(data.Path() / "events.jsonl");
    // Seven calls give five lines: StartAdRevenue and SetUncaughtExceptionsFatal write none of
    // their own. The latter shows in the last record, whose name is "fatal".
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"level", 3}, {"time", 1.5}, {"mode", "two\nlines"}}));
    EXPECT_EQ(lines[1]["kind"], "user_property");
    EXPECT_EQ(lines[2]["name"], "completed_level_3");
    EXPECT_EQ(lines[3]["params"]["revenue"], 0.25);
    EXPECT_EQ(lines[3]["params"]["placement"], "x2_coin");
    EXPECT_EQ(lines[4]["name"], "fatal");
    // Compared for equality, so a single permission for the group or for others fails the test.
    EXPECT_EQ(fs::status(data.Path() / "events.jsonl").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DesktopPlatformTest, TheJournalStaysWithinItsLimitOverManyRunsAndKeepsTheNewest) {
    constexpr std::uintmax_t LIMIT = 500;
    const auto file = data.Path() / "small.jsonl";
    // A new Journal for each record, so the limit must take in what earlier ones left in the file
    // and cannot rest on a count kept in memory.
    for (int i = 0; i < 100; ++i) Journal(file, LIMIT).Append({.name = "tick", .params = {{"i", i}}});

    const auto older = data.Path() / "small.jsonl.1";
    EXPECT_LE(std::filesystem::file_size(file), LIMIT);
    EXPECT_LE(std::filesystem::file_size(older), LIMIT);
    EXPECT_EQ(LinesOf(file).back()["params"]["i"], 99);
    // The two files join without a gap or a repeat: if the older one ends with 95, the current one
    // must begin with 96.
    EXPECT_EQ(LinesOf(older).back()["params"]["i"].get<int>() + 1, LinesOf(file).front()["params"]["i"]);
}

// Where the older lines would go stands what is not a file of the journal's own: it stays, and the journal starts
// again in its own file.
TEST_F(DesktopPlatformTest, TheJournalMovesItsOlderLinesOverNothingButAFileOfItsOwn) {
    constexpr std::uintmax_t LIMIT = 500;
    const TemporaryFolder elsewhere;
    const auto file = data.Path() / "small.jsonl";
    for (const Obstacle::Form form : Obstacle::FORMS) {
        SCOPED_TRACE(Obstacle::NameOf(form));
        // Lives for one pass, so each form stands alone in the place of the older lines.
        const Obstacle obstacle(form, data.Path() / "small.jsonl.1", elsewhere.Path() / "theirs.txt");
        Journal journal(file, LIMIT);
        // A line holds at least {"name":"tick","params":{"i":0}} and a newline, 33 bytes, so
        // twenty come to 660 or more and the limit of 500 is surely reached.
        for (int i = 0; i < 20; ++i) journal.Append({.name = "tick", .params = {{"i", i}}});
        EXPECT_EQ(obstacle.Harm(), "");
        EXPECT_LE(std::filesystem::file_size(file), LIMIT);
        EXPECT_EQ(LinesOf(file).back()["params"]["i"], 19);
    }
}

TEST_F(DesktopPlatformTest, AJournalThatCannotBeWrittenSaysSoOnceAndRecovers) {
    // A plain file bears the name of the folder the journal needs, so nothing can be created below
    // it.
    data.Write("blocked", "a file in the folder's place");
    Journal journal(data.Path() / "blocked/events.jsonl");
    journal.Append({.name = "lost"});
    journal.Append({.name = "lost"});
    // Two records were lost, but only the first failure is logged.
    EXPECT_EQ(Logged("cannot be written"), 1);

    std::filesystem::remove(data.Path() / "blocked");
    // The same Journal object has to make the folder now and write again. The single line expected
    // below shows that the lost records are not written late.
    journal.Append({.name = "kept"});
    EXPECT_EQ(LinesOf(data.Path() / "blocked/events.jsonl").size(), 1u);
}

TEST_F(DesktopPlatformTest, TheJournalWritesNothingThroughWhatIsNotAFileOfItsOwnAndGoesOnOnceItIsGone) {
    const TemporaryFolder elsewhere;
    const fs::path file = data.Path() / "events.jsonl";
    for (const Obstacle::Form form : Obstacle::FORMS) {
        SCOPED_TRACE(Obstacle::NameOf(form));
        // Each form must bring its own message, so those of the pass before are dropped from the
        // count.
        log.clear();
        // Optional so that the obstacle can be taken away in the middle of the pass while the
        // journal lives on.
        std::optional<Obstacle> obstacle(std::in_place, form, file, elsewhere.Path() / "theirs.txt");
        Journal journal(file);
        journal.Append({.name = "lost"});
        journal.Append({.name = "lost"});
        // Asked while the obstacle still stands, after both attempts to write.
        EXPECT_EQ(obstacle->Harm(), "");
        EXPECT_EQ(Logged("cannot be written"), 1);

        obstacle.reset();
        journal.Append({.name = "kept"});
        EXPECT_THAT(NamesIn(file), testing::ElementsAre("kept"));
        // Leaves the path free for the obstacle of the next pass.
        fs::remove(file);
    }
}

TEST_F(DesktopPlatformTest, TheJournalHoldsOnlyWholeLinesThoughTheDiskFillsInOne) {
    const fs::path file = data.Path() / "events.jsonl";
    // As a game killed in a write leaves it.
    data.Write("events.jsonl", "{\"kind\": \"event\", \"name\": \"earlier\"}\n{\"kind\": \"ev");
    Journal journal(file);
    journal.Append({.name = "first"});
    {
        // Room for ten more bytes, fewer than the record needs, so the write breaks off inside the
        // line. The block ends the shortage before the next record.
        const FullDisk full(fs::file_size(file) + 10);
        journal.Append({.name = "lost"});
    }
    journal.Append({.name = "after"});
    // Neither the half line found at the start nor the one cut short by the full disk may remain,
    // since each would read as "torn" here.
    EXPECT_THAT(NamesIn(file), testing::ElementsAre("earlier", "first", "after"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "the file an earlier version left, readable by all, is the player's alone as a new one is";
}

TEST_F(DesktopPlatformTest, AnAnswerComesInThePumpAndNeverToAGoneOwnerOrALaterRun) {
    int answers = 0;
    const auto ask = [&answers](Node& owner) {
        Platform::Analytics().CheckAndFixDependencies({&owner, [&answers](DependencyStatus) { ++answers; }});
    };
    Node& stays = NewNode();
    Node& goes = NewNode();
    ask(stays);
    ask(goes);
    // Its question is still open at this point, so the pump must drop that answer and deliver only
    // the other: one of two.
    goes.DestroyNow();
    EXPECT_EQ(answers, 0);
    platform->Pump();
    EXPECT_EQ(answers, 1);

    ask(stays);
    // The old Platform goes with a question open. Its owner is still alive, so only the change of
    // run can hold the answer back, and the count stays at 1.
    platform.emplace(desktop.Parts());
    platform->Pump();
    EXPECT_EQ(answers, 1);
}

TEST_F(DesktopPlatformTest, AnAdWithNothingToDrawItFailsInsteadOfFreezingTheGame) {
    bool hasFailed = false;
    Ads& ads = Platform::Ads();
    ads.Events(AdFormat::REWARDED).displayFailed.Subscribe(&NewNode(), [&](const AdError&) { hasFailed = true; });
    ads.Load(AdFormat::REWARDED, "unit");
    platform->Pump();
    ads.Show(AdFormat::REWARDED, "unit", "buy_coin");
    platform->Pump();
    RunFrames();
    EXPECT_TRUE(hasFailed);
    // Frames must go on taking time after the failed ad, which the failure event alone would not
    // show.
    EXPECT_GT(Time::Delta(), 0);
}

TEST_F(DesktopPlatformTest, TheReviewIsUnavailableAndTheDeviceIdIsKept) {
    const ReviewOperation request = Platform::Review().CreateManager()->RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    platform->Pump();
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->error, ReviewError::UNAVAILABLE);

    const std::string id = Platform::Attribution().DeviceId();
    EXPECT_FALSE(id.empty());
    Restart();
    // A DesktopPlatform built anew over the same folder can know the id only from what was stored
    // there.
    EXPECT_EQ(DesktopPlatform(data.Path()).Parts().attribution.DeviceId(), id);
}

TEST_F(DesktopPlatformTest, HavingNoHapticsIsNoFailure) {
    // Where there is a real vibrator, the calls below would not test its absence.
    if (Platform::Device().HasVibrator()) GTEST_SKIP() << "this machine has some";
    const std::int64_t pattern[] = {0, 10};
    EXPECT_TRUE(Platform::Device().Vibrate(15));
    EXPECT_TRUE(Platform::Device().Vibrate(pattern, 0));
}

TEST_F(DesktopPlatformTest, BrokenSettingsAreLoggedAndLeftEmpty) {
    EXPECT_FALSE(Platform::Settings().androidAdUnits.rewarded.empty());
    // The address is good in itself, but adUnits is a number. One bad entry discards the whole, so
    // settings are never half used.
    EXPECT_EQ(ServiceSettings::Parse(R"({"remoteUrl": "https://example.invalid", "adUnits": 3})").remoteUrl, "");
    EXPECT_EQ(Logged("Asset \"data/services.json\" cannot be used: "), 1);
}

}  // namespace
}  // namespace tindrel
