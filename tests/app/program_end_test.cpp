// How a program ends in the sanitizer build, whose leak check runs as it exits.

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/child_process.h"

namespace tindrel {
namespace {

constexpr int THREADS_TO_TRY = 512;
constexpr std::uintptr_t PAGE = 4096;

/// Opens the library and starts threads until one's block begins 16 bytes into a page, where this compiler's runtime
/// can take its allocator's header for the block's bounds. That thread keeps an allocation in its block and is left
/// waiting, so that the leak check at the program's end finds both.
void HoldABlockSixteenBytesIntoAPage() {
    const std::filesystem::path library =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libthread_local_block.so";
    void* opened = dlopen(library.c_str(), RTLD_NOW);
    if (!opened) throw std::runtime_error(dlerror());
    const auto block = reinterpret_cast<void** (*)()>(dlsym(opened, "ThreadLocalBlock"));

    for (int tried = 0; tried < THREADS_TO_TRY; ++tried) {
        std::mutex mutex;
        std::condition_variable looked;
        std::optional<bool> isHeld;
        std::thread thread([&] {
            {
                const std::scoped_lock lock(mutex);
                isHeld = reinterpret_cast<std::uintptr_t>(block()) % PAGE == 16;
                looked.notify_one();
                if (!*isHeld) return;
            }
            // Kept only there, and still no leak.
            block()[0] = new char[100];
            for (;;) pause();
        });
        std::unique_lock lock(mutex);
        looked.wait(lock, [&] { return isHeld.has_value(); });
        if (*isHeld) {
            thread.detach();
            return;
        }
        lock.unlock();
        thread.join();
    }
    throw std::runtime_error("no thread's block began 16 bytes into a page");
}

TEST(ProgramEndTest, IsCleanWhateverPlaceALibrarysThreadLocalBlockHas) {
    if (!IS_SANITIZED) GTEST_SKIP() << "Only the sanitizer build checks for leaks as a program ends";
    ChildProcess program([] {
        HoldABlockSixteenBytesIntoAPage();
        // Through the exit handlers, and so through the leak check.
        std::exit(EXIT_SUCCESS);
    });
    EXPECT_EQ(program.Outcome(), ChildProcess::SUCCESS);
}

}  // namespace
}  // namespace tindrel
