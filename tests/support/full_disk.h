#pragma once

#include <csignal>

#include <sys/resource.h>

namespace tindrel {

/// While it lasts, no file of this process can grow, or none beyond that many bytes: as good as a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{room, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

/// From now on the process is killed at its first write that would take a file beyond that size.
inline void KillAtAWriteBeyond(rlim_t bytes) {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace tindrel
