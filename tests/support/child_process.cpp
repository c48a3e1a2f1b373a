#include "support/child_process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tindrel {
namespace {

int ExitStatusOf(const std::function<void()>& body) noexcept {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "The child process threw: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

pid_t Fork() {
    // What waits in a buffer would be printed by both.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) throw std::runtime_error("no child process can be started");
    return id;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& body) : _id(Fork()) {
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int status = ExitStatusOf(body);
    // Everything the body made is gone by now. Ending without the exit handlers also skips the leak checker: leaks
    // are the concern of the tests that run in the test's own process.
    std::fflush(nullptr);
    std::_Exit(status);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Reap(0);
}

void ChildProcess::Signal(int signal) const {
    if (!_status) kill(_id, signal);
}

bool ChildProcess::HasEnded() {
    Reap(WNOHANG);
    return _status.has_value();
}

std::string ChildProcess::Outcome() {
    Reap(0);
    const int status = _status.value();
    return WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status))
                             : fmt::format("signal {}", WTERMSIG(status));
}

void ChildProcess::Reap(int options) {
    if (int status = 0; !_status && waitpid(_id, &status, options) == _id) _status = status;
}

ProcessorTimeLimit::ProcessorTimeLimit(std::chrono::microseconds limit) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(limit);
    const itimerspec once{.it_value = {seconds.count(), std::chrono::nanoseconds(limit - seconds).count()}};
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &_timer) != 0 || timer_settime(_timer, 0, &once, nullptr) != 0) {
        throw std::runtime_error("the processor time cannot be limited");
    }
}

ProcessorTimeLimit::~ProcessorTimeLimit() {
    timer_delete(_timer);
}

}  // namespace tindrel
