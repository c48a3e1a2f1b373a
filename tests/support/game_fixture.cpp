/*
 * Collects the game's log and turns script text into strings, lines, errors or JSON that a test
 * can compare. Each script goes through Run, which plays it in the one session that Game makes at
 * its first use and keeps until the fixture ends. A test must therefore set its options before the
 * first script or query that needs the session.
 */
#include "support/game_fixture.h"

#include <algorithm>
#include <iostream>
#include <span>
#include <sstream>

#include "drive/script.h"

namespace tindrel {
namespace {

constexpr std::size_t LOG_LINES_SHOWN = 30;

}  // namespace

GameFixture::GameFixture() {
    options.extraAssetFolders = {assets.Path()};
    options.log = [this](LogLevel level, std::string_view line) {
        log.emplace_back(line);
        if (level == LogLevel::ERROR) loggedErrors.emplace_back(line);
    };
}

GameFixture::~GameFixture() {
    if (!HasFailure()) return;
    // last() needs a count no larger than the span: with 12 lines logged, min gives 12 instead of
    // 30.
    for (const std::string& line : std::span(log).last(std::min(log.size(), LOG_LINES_SHOWN))) {
        std::cout << "  log: " << line << '\n';
    }
}

Session& GameFixture::Game() {
    if (!_session) _session.emplace(options);
    return *_session;
}

std::string GameFixture::Run(std::string_view script) {
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    RunScript(Game(), in, out);
    return out.str();
}

std::vector<std::string> GameFixture::Lines(std::string_view script) {
    std::istringstream printed(Run(script));
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    return lines;
}

std::string GameFixture::ErrorOf(std::string_view script) {
    try {
        Run(script);
    } catch (const DriveError& error) {
        return error.what();
    }
    return {};
}

std::string GameFixture::Get(std::string_view key) {
    // A line such as "Coin 900" is cut after the key and one separator, so substr(5) leaves "900".
    // With nothing printed, at(0) throws.
    return Lines(fmt::format("get \"{}\"", key)).at(0).substr(key.size() + 1);
}

int GameFixture::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

bool GameFixture::ShowsLabel(std::string_view text) {
    return std::ranges::count(Game().Texts(), text) > 0;
}

bool GameFixture::ShowsInLabel(std::string_view part) {
    return Game().Shows(part);
}

bool GameFixture::OffersButton(std::string_view name) {
    return std::ranges::count(Game().Buttons(), name) > 0;
}

nlohmann::json GameFixture::State() {
    return nlohmann::json::parse(Run("state"));
}

}  // namespace tindrel
