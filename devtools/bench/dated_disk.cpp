/*
 * Builds an ext4 image from a folder's files, rewrites the dates inside the image, and mounts it
 * read-only through a loop device. The dates are changed in the unmounted image by `debugfs`,
 * because a mounted file system offers no way to set a file's change time. The order matters: the
 * image must be complete before it is attached, and the loop device must stay open until the mount
 * holds it. Failures of system calls travel through `errno`, which `Check` turns into an
 * exception.
 */
#include "bench/dated_disk.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/loop.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tindrel {
namespace {

namespace fs = std::filesystem;

/// Room beside the files for what the file system keeps of its own: a share of theirs, and some more.
constexpr std::uintmax_t EXTRA_KIB = 1024;
// The file system gets one part for itself to every four parts of files.
constexpr std::uintmax_t SHARE_FOR_ITSELF = 4;

void Check(bool holds, const std::string& what) {
    if (!holds) throw std::system_error(errno, std::generic_category(), what);
}

/// Runs one of the file system's tools, quietly, and waits for it.
void Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of `arguments`, which must not change until the child
    // has been started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet{};
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // `posix_spawnp` returns its error and need not set `errno`, where `Check` looks for it.
    errno = spawned;
    Check(spawned == 0, "Cannot run " + arguments[0]);
    int status = 0;
    Check(waitpid(child, &status, 0) == child, "Cannot wait for " + arguments[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
}

/// A free loop device that reads the image, held open, and its name. It is let go when the last use of it ends.
std::pair<int, std::string> AttachedLoop(const fs::path& image) {
    const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    Check(control >= 0, "Cannot open the loop devices");
    const int backing = open(image.c_str(), O_RDONLY | O_CLOEXEC);
    Check(backing >= 0, "Cannot open the image");
    int device = -1;
    std::string name;
    // Another process may take the free one first.
    for (int attempt = 0; device < 0 && attempt < 8; ++attempt) {
        const int number = ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0) break;
        name = fmt::format("/dev/loop{}", number);
        device = open(name.c_str(), O_RDONLY | O_CLOEXEC);
        loop_config config{.fd = static_cast<__u32>(backing)};
        // With `LO_FLAGS_AUTOCLEAR` the kernel detaches the image once nothing uses the device, so
        // no cleanup is needed, but closing it before the mount would lose the image.
        config.info.lo_flags = LO_FLAGS_READ_ONLY | LO_FLAGS_AUTOCLEAR;
        if (device >= 0 && ioctl(device, LOOP_CONFIGURE, &config) != 0) {
            close(device);
            device = -1;
        }
    }
    // Closing may overwrite `errno`, so the reason of a failed attempt is kept for `Check`.
    const int error = errno;
    close(backing);
    close(control);
    errno = error;
    Check(device >= 0, "Cannot attach the image to a loop device");
    return {device, name};
}

}  // namespace

DatedDisk::DatedDisk(const fs::path& files, const fs::path& at, std::time_t when) : _at(at) {
    std::uintmax_t kib = EXTRA_KIB;
    std::string dating;
    for (const fs::directory_entry& entry : fs::directory_iterator(files)) {
        // Sizes are rounded up to whole KiB: a file of 10000 bytes counts as 10, and with its
        // share as 10 * 5 / 4 = 12.
        if (entry.is_regular_file()) kib += (entry.file_size() / 1024 + 1) * (SHARE_FOR_ITSELF + 1) / SHARE_FOR_ITSELF;
        const std::string name = "/" + entry.path().filename().string();
        dating += fmt::format("set_inode_field {0} mtime @{1}\nset_inode_field {0} ctime @{1}\n", name, when);
    }
    const fs::path image = _image.Path() / "disk.img";
    // `-d` copies the files into the image as it is made, which is why the disk can later be
    // mounted over the very folder they came from.
    Run({"mke2fs", "-q", "-F", "-t", "ext4", "-O", "^has_journal", "-d", files.string(), image.string(),
         fmt::format("{}k", kib)});
    const fs::path commands = _image.Path() / "dating";
    std::ofstream(commands) << dating;
    Run({"debugfs", "-w", "-f", commands.string(), image.string()});

    // A new mount table still shares its mounts with the old one where they are marked shared.
    // Making them private keeps the disk from appearing to other processes.
    Check(unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0,
          "Cannot have a mount table of its own");
    const auto [device, name] = AttachedLoop(image);
    const bool isMounted = mount(name.c_str(), _at.c_str(), "ext4", MS_RDONLY | MS_NODEV | MS_NOSUID, "") == 0;
    const int error = errno;
    // The mount now keeps the device in use, so this descriptor can go.
    close(device);
    errno = error;
    Check(isMounted, "Cannot mount the dated disk");
}

DatedDisk::~DatedDisk() {
    // `MNT_DETACH` takes the disk out of the folder at once, even if a file on it is still open.
    // The image's folder is removed after this, as a member.
    umount2(_at.c_str(), MNT_DETACH);
}

}  // namespace tindrel
