/*
 * Serves settings from two layers: the active object first, then the defaults. Fetch answers from
 * a recent success or queues its reply, and Pump polls the subclass while replies are waiting.
 * Receive turns the download into the fetched object, which the getters do not see until Activate
 * copies it over the active one.
 */
#include "platform/desktop/json_remote_values.h"

#include "engine/core/decimal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> spellings) {
    return std::ranges::find(spellings, text) != spellings.end();
}

}  // namespace

void JsonRemoteValues::Fetch(std::chrono::seconds cacheExpiration, Reply<FetchOutcome> done) {
    const FetchInfo& last = _state.lastFetch;
    // The distance counts in both directions. With an expiration of 3600 s, a clock set back two
    // hours gives 7200 s and a new fetch, where a negative age would pass as fresh.
    const auto age = std::chrono::abs(Time::Utc() - last.fetchTime);
    if (last.status == FetchInfo::Status::SUCCESS && age < cacheExpiration) {
        Platform::Post([done = std::move(done)] { done(FetchOutcome::COMPLETED); });
        return;
    }
    _state.lastFetch.status = FetchInfo::Status::PENDING;
    _state.waiting.push_back(std::move(done));
}

void JsonRemoteValues::Activate(Reply<> done) {
    // A copy, so the fetched object stays and activating again gives the same values.
    _state.active = _state.fetched;
    Platform::Post(std::move(done));
}

std::optional<bool> JsonRemoteValues::Boolean(const std::string& key) const {
    const std::string text = Spelling(key).value_or("");
    if (IsOneOf(text, {"true", "True", "TRUE", "1"})) return true;
    if (IsOneOf(text, {"false", "False", "FALSE", "0"})) return false;
    return std::nullopt;
}

std::optional<double> JsonRemoteValues::Number(const std::string& key) const {
    return ParseDecimal(Spelling(key).value_or(""));
}

std::optional<std::string> JsonRemoteValues::Text(const std::string& key) const {
    // A bare 5 in the active object reads through Number but not here, even if a default exists; a
    // quoted "5" reads through both.
    return _state.active.unquoted.contains(key) ? std::nullopt : Spelling(key);
}

std::optional<std::string> JsonRemoteValues::Spelling(const std::string& key) const {
    if (const auto held = _state.active.values.find(key); held != _state.active.values.end()) return held->second;
    if (const auto given = _state.defaults.find(key); given != _state.defaults.end()) return given->second;
    return std::nullopt;
}

void JsonRemoteValues::Pump() {
    if (_state.waiting.empty()) return;
    const std::optional<Download> download = Poll();
    if (!download) return;
    const FetchOutcome outcome = Receive(*download);
    // The queue is emptied before any reply runs, so a reply that calls Fetch again joins a new
    // queue, served by a later pump, and does not disturb this loop.
    for (const Reply<FetchOutcome>& done : std::exchange(_state.waiting, {})) done(outcome);
}

FetchOutcome JsonRemoteValues::Receive(const Download& download) {
    FlatJson object = download.error.empty() ? FlatJson::Parse(download.body) : FlatJson{.error = download.error};
    if (!object.error.empty()) {
        Log::Warning("[RemoteValues] The fetch failed: {}", object.error);
        // Both objects are kept. As the status is not SUCCESS, the next Fetch asks again whatever
        // the expiration.
        _state.lastFetch = {FetchInfo::Status::FAILURE, FetchInfo::FailureReason::ERROR, Time::Utc()};
        return FetchOutcome::FAULTED;
    }
    _state.fetched = std::move(object);
    _state.lastFetch = {.status = FetchInfo::Status::SUCCESS, .fetchTime = Time::Utc()};
    return FetchOutcome::COMPLETED;
}

}  // namespace tindrel
