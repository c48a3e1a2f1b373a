#pragma once

#include "engine/scene/component.h"
#include "foundation/reporting.h"

namespace tindrel {

/// Passes what the player's data reports on to the statistics. It answers from the moment it is put on a node, so it
/// hears what the rest of its scene reports while being created.
class StatisticsReporting final : public Component, public Reporting {
public:
    void UpdateUserProperty(USER_PROPERTY property, std::string_view value) override;
    void LogResourceEarn(const ResourceStatisticData& data) override;
    void LogResourceSpend(const ResourceStatisticData& data) override;
    void AddTrackingEvent(std::string_view name) override;

private:
    void OnAttach() override { Connect(*this); }
};

}  // namespace tindrel
