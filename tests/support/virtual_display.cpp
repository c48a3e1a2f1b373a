/*
 * Starts Xvfb in a child process, learns its display number through a pipe and points DISPLAY at
 * it. The destructor first stops and reaps the server; the Variable members then put the former
 * environment back.
 */
#include "support/virtual_display.h"

#include <array>
#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tindrel {

Variable::Variable(const char* name, const char* value) : _name(name) {
    if (const char* before = std::getenv(name)) _before = before;
    Set(value);
}

Variable::~Variable() {
    Set(_before ? _before->c_str() : nullptr);
}

void Variable::Set(const char* value) const {
    value ? setenv(_name, value, 1) : unsetenv(_name);
}

VirtualDisplay::VirtualDisplay(glm::ivec2 size) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe to the X server");
    // exec lets the server take the shell's process id, so the later kill reaches Xvfb itself.
    const std::string command =
        fmt::format("exec Xvfb -displayfd {} -screen 0 {}x{}x24 -noreset", ends[1], size.x, size.y);
    const std::array<const char*, 4> arguments{"sh", "-c", command.c_str(), nullptr};
    // The server ends with the test, also one that aborts: left running, it would hold ctest's output open.
    const pid_t test = getpid();
    _server = fork();
    if (_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the test died before prctl took effect, no signal would come; the changed parent id
        // reveals that.
        if (getppid() != test) _exit(EXIT_FAILURE);
        execvp("sh", const_cast<char* const*>(arguments.data()));
        _exit(EXIT_FAILURE);
    }
    // With the write end still open here, a server that failed to start would leave the read below
    // waiting forever.
    close(ends[1]);

    // The server tells its number once it is ready.
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    _display.emplace("DISPLAY", name.c_str());
}

VirtualDisplay::~VirtualDisplay() {
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

void VirtualDisplay::Do(const std::string& action) const {
    if (std::system(("xdotool " + action).c_str()) != 0) throw std::runtime_error("xdotool failed: " + action);
}

}  // namespace tindrel
