#pragma once

#include <filesystem>

#include "platform/desktop/json_remote_values.h"

namespace tindrel {

/// Fetches the remote values from a URL. With none it reads them from a file, which need not be there.
class DesktopRemoteValues final : public JsonRemoteValues {
public:
    struct Source {
        std::string url;
        std::filesystem::path file;
        std::chrono::milliseconds timeout = std::chrono::seconds(8);
    };

    explicit DesktopRemoteValues(Source source) : _source(std::move(source)) {}

    void EndRun() override;

private:
    std::optional<Download> Poll() override;

    Source _source;
    std::optional<HttpRequest> _request;
};

}  // namespace tindrel
