#include "engine/core/troubles_beside.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <tuple>
#include <unordered_set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/store_names.h"
#include "engine/core/written_file.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;
using store_detail::MADE_NAMES;
using store_detail::MadeName;

/// One of those steps of a name: "kept-2".
struct Step {
    SaveTrouble::Kind kind;
    int number;
};

std::optional<Step> StepOf(std::string_view text) {
    const std::size_t dash = text.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(dash + 1);
    const char* const end = digits.data() + digits.size();
    int number = 0;
    if (digits.empty() || digits.front() == '-' || std::from_chars(digits.data(), end, number).ptr != end) {
        return std::nullopt;
    }
    const auto made = std::ranges::find(MADE_NAMES, text.substr(0, dash), &MadeName::name);
    if (made == MADE_NAMES.end()) return std::nullopt;
    return Step{made->kind, number};
}

/// Of the steps after the save's name, "kept-1.corrupt-2", the last and where it starts; nothing unless every one is a
/// step that the store takes.
std::optional<std::pair<Step, std::size_t>> LastStepOf(std::string_view steps) {
    for (std::size_t start = 0;;) {
        const std::size_t dot = steps.find('.', start);
        const std::optional<Step> step = StepOf(steps.substr(start, dot - start));
        if (!step) return std::nullopt;
        if (dot == std::string_view::npos) return std::pair(*step, start);
        start = dot + 1;
    }
}

/// Hands `each` every name in the folder, and whether it is a file (a link is not, wherever it leads), as the listing
/// tells without a look at each file. False, with the reason, where the folder cannot be read to its end.
template <class Each>
bool ListFolder(const fs::path& folder, Each each, std::error_code& error) {
    DIR* const listing = opendir(folder.c_str());
    if (listing == nullptr) {
        error.assign(errno, std::generic_category());
        return false;
    }
    errno = 0;
    while (const dirent* const file = readdir(listing)) {
        bool isFile = file->d_type == DT_REG;
        if (file->d_type == DT_UNKNOWN) {
            // A file system whose listing does not tell.
            struct stat status {};
            isFile =
                fstatat(dirfd(listing), file->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
        }
        each(std::string(file->d_name), isFile);
        errno = 0;
    }
    if (errno != 0) error.assign(errno, std::generic_category());
    closedir(listing);
    return !error;
}

}  // namespace

TroublesBeside::TroublesBeside(fs::path save) : _save(std::move(save)) {
    std::error_code error;
    _isRecorded = fs::symlink_status(Record(), error).type() != fs::file_type::not_found;

    // Each folder is read once, and no file in it is looked at again, however many it holds.
    std::unordered_set<std::string> there;
    bool isListed = true;
    for (const fs::path& name : Names()) {
        _folders.push_back(name.parent_path());
        const bool isSaveFolder = _folders.back() == _save.parent_path();
        const std::string prefix = name.filename().string() + '.';
        error.clear();
        const bool isRead = ListFolder(
            _folders.back(),
            [&](std::string made, bool isFile) {
                if (!made.starts_with(prefix)) return;
                std::string entry = isSaveFolder ? made : (_folders.back() / made).string();
                // The store makes each as a file, never a link: what else has the name is none of them.
                const auto last = LastStepOf(std::string_view(made).substr(prefix.size()));
                if (last && isFile) {
                    // The file it came from is named by the steps before its own.
                    const std::size_t from = prefix.size() + last->second - 1;
                    _found.push_back({.kind = last->first.kind,
                                      .number = last->first.number,
                                      .entry = entry,
                                      .name = std::move(made),
                                      .from = from,
                                      .folder = _folders.size() - 1});
                }
                there.insert(std::move(entry));
            },
            error);
        if (!isRead) {
            isListed = false;
            Log::Warning("Cannot look for the files beside the saved game {}: {}", name.string(), error.message());
        }
    }
    std::ranges::sort(_found, [](const Found& one, const Found& other) {
        return std::tie(one.kind, one.number, one.name) < std::tie(other.kind, other.number, other.name);
    });

    std::istringstream lines(ReadFile(Record()).value_or(""));
    bool isStale = false;
    for (std::string entry; std::getline(lines, entry);) {
        // What the folders' listings cannot tell of is looked for: a file elsewhere, or any where a folder was unread.
        const bool isLookedFor = !entry.empty() && (!isListed || entry.find('/') != std::string::npos);
        const bool isThere = there.contains(entry) ||
                             (isLookedFor && fs::exists(fs::symlink_status(_save.parent_path() / entry, error)));
        if (isThere) {
            _told.insert(std::move(entry));
        } else {
            isStale = true;
        }
    }
    if (isStale) Write();
}

std::vector<SaveTrouble> TroublesBeside::Untold() const {
    std::vector<SaveTrouble> untold;
    for (const Found& found : _found) {
        if (_told.contains(found.entry)) continue;
        const fs::path& folder = _folders[found.folder];
        untold.push_back(
            {.kind = found.kind, .file = folder / found.name.substr(0, found.from), .kept = folder / found.name});
    }
    return untold;
}

bool TroublesBeside::Told(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) _told.insert(EntryOf(file));
    return Write();
}

void TroublesBeside::Made(const fs::path& file) {
    if (_told.erase(EntryOf(file)) > 0) Write();
}

std::vector<fs::path> TroublesBeside::Names() const {
    std::vector<fs::path> names{_save};
    // A journal is set aside beside the file that the links lead to.
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(_save, error);
    if (error) return names;
    const bool isSameName =
        resolved.filename() == _save.filename() && fs::equivalent(resolved.parent_path(), _save.parent_path(), error);
    if (!isSameName) names.push_back(resolved);
    return names;
}

std::string TroublesBeside::EntryOf(const fs::path& file) const {
    return file.parent_path() == _save.parent_path() ? file.filename().string() : file.string();
}

fs::path TroublesBeside::Record() const {
    return _save.string() + ".told";
}

bool TroublesBeside::Write() {
    std::string content;
    for (const std::string& name : _told) content += name + '\n';

    // Put in place whole, or not at all, so that a game killed meanwhile leaves the record as it was.
    const fs::path record = Record();
    const fs::path written = record.string() + ".new";
    WrittenFile stream(written, WrittenFile::Opening::MAKE_NEW);
    // What is at that name and is not a file of the game's own is left as it is.
    const bool isOwn = stream.IsOpen();
    const bool isWritten = stream.Append(content) && stream.Close();
    std::error_code error;
    if (isWritten) fs::rename(written, record, error);
    if (!isWritten || error) {
        if (isOwn) fs::remove(written, error);
        Log::Error(
            "Cannot record in {} which troubles with the saved game the player has read; they will be told again",
            record.string());
        return false;
    }
    _isRecorded = true;
    return true;
}

}  // namespace tindrel
