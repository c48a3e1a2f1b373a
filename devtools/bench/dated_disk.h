#pragma once

#include <ctime>
#include <filesystem>

#include "engine/core/temporary_folder.h"

namespace tindrel {

/// A small disk of its own, mounted read-only at a folder, that holds copies of the files of another (or of the same)
/// with both their times set to one moment: as a disk written on a machine whose clock ran ahead, or before the clock
/// was set back, holds them. The kernel dates the change of a file itself, so nothing else can show a file changed
/// ahead of the clock.
///
/// The calling thread gets a mount table of its own for it, which lasts as long as the thread; the process must be
/// root. Throws where the disk cannot be made or mounted.
class DatedDisk {
public:
    DatedDisk(const std::filesystem::path& files, const std::filesystem::path& at, std::time_t when);
    DatedDisk(const DatedDisk&) = delete;
    DatedDisk& operator=(const DatedDisk&) = delete;
    ~DatedDisk();

private:
    std::filesystem::path _at;
    TemporaryFolder _image;
};

}  // namespace tindrel
