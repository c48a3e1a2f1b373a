/*
 * Writes a small saved game into a temporary folder and then, depending on the kind, leaves it,
 * covers it with a dated disk, or takes away the right to write it. The save must be committed and
 * closed before either of the last two steps. The destructor undoes them, so that the folder can
 * be removed.
 */
#include "bench/saved_game_folder.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/app.h"
#include "engine/core/store.h"
#include "foundation/configs.h"

namespace tindrel {
namespace {

constexpr int LEVEL = 5;
constexpr int SESSIONS = 3;
/// As much as a save can hold, that each read of it reads whole.
constexpr std::size_t LARGE = 50 << 20;
constexpr std::time_t TWO_HOURS = 2 * 60 * 60;

// Process 0 means the calling thread. This version of the interface passes the rights in two
// structures of 32 bits each, hence the arrays of two.
__user_cap_header_struct OwnRights() {
    return {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
}

void Check(int result, const char* what) {
    if (result != 0) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

SavedGameFolder::SavedGameFolder(Kind kind) : _isReadOnly(kind == Kind::READ_ONLY) {
    const std::filesystem::path file = App::StoreFileIn(Path());
    {
        Store saved(file);
        saved.SetInt(Configs::CURRENT_LEVEL, LEVEL);
        saved.SetInt(Configs::UNLOCKED_LEVEL, LEVEL);
        saved.SetInt(Configs::SESSION_COUNT, SESSIONS);
        if (kind == Kind::DATED_AHEAD) saved.SetString("padding", std::string(LARGE, 'x'));
        if (!saved.Commit()) throw std::runtime_error("Cannot save a game to " + file.string());
    }
    // The disk is made from the folder and mounted over it, so the path stays the same and now
    // shows the dated copies.
    if (kind == Kind::DATED_AHEAD) _disk.emplace(Path(), Path(), std::time(nullptr) + TWO_HOURS);
    if (!_isReadOnly) return;

    Check(chmod(file.c_str(), S_IRUSR | S_IRGRP | S_IROTH), "Cannot make the saved game read-only");
    Check(chmod(Path().c_str(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH),
          "Cannot make the saved game's folder read-only");
    // Root would write anywhere: without these rights, it is held to the permissions as any other user is.
    __user_cap_header_struct header = OwnRights();
    Check(static_cast<int>(syscall(SYS_capget, &header, _rights.data())), "Cannot read the process's rights");
    std::array<__user_cap_data_struct, 2> heeding = _rights;
    for (const unsigned right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // A right's number gives its structure and its bit: number 2 is bit 2 of structure 0. Only
        // the effective set is cleared; the permitted set stays, which lets the destructor take
        // the rights back.
        heeding.at(right / 32).effective &= ~(1U << (right % 32));
    }
    Check(static_cast<int>(syscall(SYS_capset, &header, heeding.data())), "Cannot give up the process's rights");
}

SavedGameFolder::~SavedGameFolder() {
    // The disk covers the folder and is read-only, so it must be unmounted before the folder's own
    // files can be removed.
    _disk.reset();
    if (!_isReadOnly) return;
    __user_cap_header_struct header = OwnRights();
    syscall(SYS_capset, &header, _rights.data());
    // So that it can be removed.
    chmod(Path().c_str(), S_IRWXU);
}

}  // namespace tindrel
