#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/session.h"

namespace tindrel {

/// The whole game on fresh data, not launched yet, driven by script lines or through `Game()`. A suite that uses it
/// links tindrel_drive.
///
///     Run("set Coin 900\n launch\n until playing");
///     EXPECT_EQ(Get("Coin"), "900");
class GameFixture : public testing::Test {
protected:
    GameFixture();

    /// Shows the end of the game's log if the test has failed.
    ~GameFixture() override;

    /// Made from `options` at its first use.
    Session& Game();
    ScriptedPlatform& Services() { return Game().Services(); }

    /// Returns what the script prints, as one text or by lines. An error in it ends the test, as failed.
    std::string Run(std::string_view script);
    std::vector<std::string> Lines(std::string_view script);

    /// Why the script cannot be carried out; empty if it can.
    std::string ErrorOf(std::string_view script);

    /// What the store holds, as text; empty for a missing key.
    std::string Get(std::string_view key);

    /// How many lines of the log hold that text.
    int Logged(std::string_view text) const;

    /// Whether a visible label reads exactly that text.
    bool ShowsLabel(std::string_view text);
    /// Whether a visible label holds that text, as the whole of it or a part.
    bool ShowsInLabel(std::string_view part);
    /// Whether a button of exactly that name is on screen: "HomeUI.OnPlayClick".
    bool OffersButton(std::string_view name);
    /// What the script line `state` prints.
    nlohmann::json State();

    /// The analytics events sent so far, over all launches: every one, or those of one name.
    std::vector<Record> Events(std::string_view name = {}) { return Services().Reported(Record::Kind::EVENT, name); }

    /// Its files hide the packaged ones: `assets.Write("levels/Level01.json", text)`.
    TemporaryFolder assets;
    Session::Options options;
    std::vector<std::string> log;
    std::vector<std::string> loggedErrors;

private:
    std::optional<Session> _session;
};

}  // namespace tindrel
