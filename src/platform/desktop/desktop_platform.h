#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"

namespace tindrel {

/// The platform of a desktop, which needs no set-up and sends nothing anywhere. In the data folder it writes
/// `events.jsonl` and, unless the settings name a URL, reads the remote values from `remote.json`.
///
///     DesktopPlatform desktop(dataFolder);
///     Platform platform(desktop.Parts());
class DesktopPlatform {
public:
    explicit DesktopPlatform(const std::filesystem::path& dataFolder,
                             ServiceSettings settings = ServiceSettings::Packaged());
    ~DesktopPlatform();

    Platform::Parts Parts();

private:
    struct Facilities;

    ServiceSettings _settings;
    std::unique_ptr<Facilities> _facilities;
};

}  // namespace tindrel
