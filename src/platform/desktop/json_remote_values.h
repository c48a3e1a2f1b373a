#pragma once

#include <vector>

#include "platform/desktop/download.h"
#include "platform/flat_json.h"
#include "platform/remote_values.h"

namespace tindrel {

/// Remote values that arrive as one JSON object. Numbers and flags may be quoted or not, and a nested object reads as
/// the text that spells it. A download that cannot be used is logged and changes nothing.
class JsonRemoteValues : public RemoteValues {
public:
    void SetDefaults(std::map<std::string, std::string> defaults) override { _state.defaults = std::move(defaults); }
    void Fetch(std::chrono::seconds cacheExpiration, Reply<FetchOutcome> done) override;
    void Activate(Reply<> done) override;
    FetchInfo LastFetch() const override { return _state.lastFetch; }

    bool Holds(const std::string& key) const override { return Spelling(key).has_value(); }
    std::optional<bool> Boolean(const std::string& key) const override;
    std::optional<double> Number(const std::string& key) const override;
    std::optional<std::string> Text(const std::string& key) const override;

    void Pump() override;
    void EndRun() override { _state = {}; }

protected:
    /// Called in each pump while a fetch is wanted, until it has the download. It must not wait.
    virtual std::optional<Download> Poll() = 0;

private:
    struct State {
        std::map<std::string, std::string> defaults;
        FlatJson fetched;
        FlatJson active;
        FetchInfo lastFetch;
        std::vector<Reply<FetchOutcome>> waiting;
    };

    std::optional<std::string> Spelling(const std::string& key) const;
    FetchOutcome Receive(const Download& download);

    State _state;
};

}  // namespace tindrel
