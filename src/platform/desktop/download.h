#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <optional>
#include <string>

#include "engine/core/stoppable_thread.h"

namespace tindrel {

/// The text that a fetch brought, or why it brought none.
struct Download {
    std::string body;
    std::string error;  ///< Empty for none.
};

/// One HTTP or HTTPS GET on a thread of its own. Destroying it abandons the request at once.
class HttpRequest {
public:
    struct Limits {
        std::chrono::milliseconds timeout;
        std::size_t maxBytes;
    };

    HttpRequest(std::string url, const Limits& limits);

    /// Never waits. It hands over the result once; after that the request is spent.
    std::optional<Download> Poll();

private:
    std::future<Download> _result;
    StoppableThread _worker;
};

}  // namespace tindrel
