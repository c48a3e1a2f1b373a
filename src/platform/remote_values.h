#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/core/wall_clock.h"
#include "platform/facility.h"
#include "platform/reply.h"

namespace tindrel {

enum class FetchOutcome { COMPLETED, FAULTED, CANCELLED };

struct FetchInfo {
    enum class Status { SUCCESS, FAILURE, PENDING };
    enum class FailureReason { OTHER, THROTTLED, ERROR };

    Status status = Status::PENDING;
    FailureReason failureReason = FailureReason::OTHER;
    UtcTime fetchTime;
    UtcTime throttledEndTime;
};

/// Remote configuration. Fetched values are held back until they are activated.
class RemoteValues : public Facility {
public:
    /// What stands in for the keys that the service does not hold.
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;

    /// Values fetched less than `cacheExpiration` ago are not asked for again.
    virtual void Fetch(std::chrono::seconds cacheExpiration, Reply<FetchOutcome> done) = 0;
    virtual void Activate(Reply<> done) = 0;
    virtual FetchInfo LastFetch() const = 0;

    virtual bool Holds(const std::string& key) const = 0;

    /// The active value; nothing when there is none or it cannot be read as that type.
    virtual std::optional<bool> Boolean(const std::string& key) const = 0;
    virtual std::optional<double> Number(const std::string& key) const = 0;
    virtual std::optional<std::string> Text(const std::string& key) const = 0;
};

}  // namespace tindrel
