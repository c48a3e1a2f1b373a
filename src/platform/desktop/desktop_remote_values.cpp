/*
 * Supplies the text of the remote values whenever the base class polls. A file is read on the spot
 * and answers at once, while a URL takes a background request that lives across polls until its
 * result arrives.
 */
#include "platform/desktop/desktop_remote_values.h"

#include "engine/core/assets.h"

namespace tindrel {
namespace {

Download ReadValuesFile(const std::filesystem::path& file) {
    std::error_code error;
    // A file that is not there counts as an empty JSON object, not as an error.
    if (!std::filesystem::exists(file, error)) return {.body = "{}"};

    // The size is checked first, so that an oversized file is never loaded into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > FlatJson::MAX_BYTES) return {.error = file.string() + " is too large"};
    std::optional<std::string> text = error ? std::nullopt : ReadFile(file);
    if (!text) return {.error = file.string() + " cannot be read"};
    return {.body = std::move(*text)};
}

}  // namespace

void DesktopRemoteValues::EndRun() {
    _request.reset();
    JsonRemoteValues::EndRun();
}

std::optional<Download> DesktopRemoteValues::Poll() {
    if (_source.url.empty()) return ReadValuesFile(_source.file);

    if (!_request) _request.emplace(_source.url, HttpRequest::Limits{_source.timeout, FlatJson::MAX_BYTES});
    std::optional<Download> download = _request->Poll();
    // A finished request is spent, so it is dropped here and the next poll starts a new one.
    if (download) _request.reset();
    return download;
}

}  // namespace tindrel
