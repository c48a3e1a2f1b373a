/*
 * Gives the foundation tests an engine, a scripted platform and a spy in place of the reporting
 * service. Everything reported, and each event a test chooses to watch, ends up in one list of
 * lines, so a test can check the order across both.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/reporting.h"
#include "scripted/scripted_platform.h"
#include "support/engine_fixture.h"

namespace tindrel {

/// Stands where the statistics do, and notes each report and event as a line.
class ReportSpy final : public Referable, public Reporting {
public:
    std::vector<std::string> lines;

    template <class AnyEvent>
    void Watch(AnyEvent& event, const std::string& name) {
        // The name is copied into the handler, so the caller's string may go. The spy owns the
        // subscription.
        event.Subscribe(this, [this, name] { lines.push_back(name); });
    }

    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    void UpdateUserProperty(USER_PROPERTY property, std::string_view value) override {
        lines.push_back(fmt::format("{}={}", ToString(property), value));
    }
    void LogResourceEarn(const ResourceStatisticData& data) override { Note("earn", data); }
    void LogResourceSpend(const ResourceStatisticData& data) override { Note("spend", data); }
    void AddTrackingEvent(std::string_view name) override { lines.emplace_back(name); }

private:
    void Note(std::string_view kind, const ResourceStatisticData& data) {
        // The fields are joined by single spaces in this fixed order, so an empty one shows as two
        // spaces in a row.
        lines.push_back(fmt::format("{} {} {} {} {} {} {} {}", kind, data.type, data.name, data.amount, data.placement,
                                    data.placementDetail, data.resourceValueType, data.reason));
    }
};

class FoundationFixture : public EngineFixture {
protected:
    FoundationFixture() { Reporting::Connect(spy); }

    // Declared before platform, which is built from its parts and destroyed ahead of it.
    ScriptedPlatform scripted;
    Platform platform{scripted.Parts()};
    ReportSpy spy;
};

}  // namespace tindrel
