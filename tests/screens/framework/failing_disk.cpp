/*
 * Puts a layer between SQLite and its default way to files. The constructor registers a copy of
 * that default whose Open wraps each file in a File, and METHODS passes each call on to the
 * wrapped file. Fail only sets a flag on the main databases open at that moment; the damage is
 * done later, as pages are read. The default, the copy and the set of open databases are globals,
 * since SQLite's callbacks carry no FailingDisk.
 */
#include "screens/framework/failing_disk.h"

#include <cstring>
#include <set>
#include <stdexcept>

#include <sqlite3.h>

namespace tindrel {
namespace {

/// A file opened through the failing disk: its own fields, then the file of SQLite's own way, where SQLite left room.
struct File {
    // Must stay the first field: SQLite knows only a pointer to this base, and the callbacks cast
    // it back to File.
    sqlite3_file base;
    bool isFailing;

    // The wrapped file starts right behind this one, in the extra bytes that the constructor asks
    // for through szOsFile.
    sqlite3_file* Own() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_vfs* own = nullptr;
sqlite3_vfs failing;
std::set<File*> databases;

sqlite3_file* OwnOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Own();
}

const sqlite3_io_methods& MethodsOf(sqlite3_file* file) {
    return *OwnOf(file)->pMethods;
}

const sqlite3_io_methods METHODS{
    .iVersion = 3,
    .xClose =
        [](sqlite3_file* file) {
            // Taken out before the close, since SQLite may free the memory afterwards and Fail
            // would then write to a dead file.
            databases.erase(reinterpret_cast<File*>(file));
            return MethodsOf(file).xClose(OwnOf(file));
        },
    .xRead =
        [](sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
            const int result = MethodsOf(file).xRead(OwnOf(file), into, amount, offset);
            // The result stays SQLITE_OK, so SQLite has to find the damage in the bytes
            // themselves. Short reads and errors pass through unchanged.
            if (result == SQLITE_OK && reinterpret_cast<File*>(file)->isFailing) std::memset(into, 0xFF, amount);
            return result;
        },
    .xWrite = [](sqlite3_file* file, const void* from, int amount,
                 sqlite3_int64 offset) { return MethodsOf(file).xWrite(OwnOf(file), from, amount, offset); },
    .xTruncate = [](sqlite3_file* file, sqlite3_int64 size) { return MethodsOf(file).xTruncate(OwnOf(file), size); },
    .xSync = [](sqlite3_file* file, int flags) { return MethodsOf(file).xSync(OwnOf(file), flags); },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return MethodsOf(file).xFileSize(OwnOf(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return MethodsOf(file).xLock(OwnOf(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return MethodsOf(file).xUnlock(OwnOf(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return MethodsOf(file).xCheckReservedLock(OwnOf(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return MethodsOf(file).xFileControl(OwnOf(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return MethodsOf(file).xSectorSize(OwnOf(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return MethodsOf(file).xDeviceCharacteristics(OwnOf(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return MethodsOf(file).xShmMap(OwnOf(file), region, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return MethodsOf(file).xShmLock(OwnOf(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { MethodsOf(file).xShmBarrier(OwnOf(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return MethodsOf(file).xShmUnmap(OwnOf(file), remove); },
    // A failing page is never mapped, so that it is read.
    .xFetch =
        [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
            if (reinterpret_cast<File*>(file)->isFailing) {
                *page = nullptr;
                // A null page with SQLITE_OK is no error to SQLite: it falls back to xRead, which
                // does the damage.
                return SQLITE_OK;
            }
            return MethodsOf(file).xFetch(OwnOf(file), offset, amount, page);
        },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return MethodsOf(file).xUnfetch(OwnOf(file), offset, page); },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(opened);
    file->isFailing = false;
    const int result = own->xOpen(own, name, file->Own(), flags, outFlags);
    // SQLite closes whatever has its methods, opened or not.
    file->base.pMethods = file->Own()->pMethods ? &METHODS : nullptr;
    // Journals and temporary files are not listed, so they read as they are even after Fail.
    if (result == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) != 0) databases.insert(file);
    return result;
}

}  // namespace

FailingDisk::FailingDisk() {
    // The destructor does not clear `own`, so this also refuses a second disk made after the first
    // is gone.
    if (own) throw std::logic_error("Only one failing disk can be made in a process");
    // Must come before the registration below. Afterwards the default would be `failing` itself,
    // and Open would call itself without end.
    own = sqlite3_vfs_find(nullptr);
    failing = *own;
    failing.szOsFile = static_cast<int>(sizeof(File)) + own->szOsFile;
    failing.zName = "failing-disk";
    failing.xOpen = Open;
    sqlite3_vfs_register(&failing, 1);
}

FailingDisk::~FailingDisk() {
    // Files still open keep working through METHODS, now undamaged; files opened from here on go
    // straight to the former default.
    for (File* file : databases) file->isFailing = false;
    sqlite3_vfs_register(own, 1);
}

void FailingDisk::Fail() {
    for (File* file : databases) file->isFailing = true;
}

}  // namespace tindrel
