/*
 * Starts a built program through the shell with its input and both outputs redirected to files of
 * the temporary folder. Run writes "in", waits for the command, passes each line of "err" to the
 * log watch and returns the status; Read then fetches what was printed.
 */
#include "support/program_fixture.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>

#include "engine/core/assets.h"
#include "support/log_watch.h"

namespace tindrel {

std::filesystem::path ProgramFixture::Built(std::string_view name) {
    // Two levels up from the test's own binary: /b/tests/x leads to /b/bin/name.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

std::vector<std::string> ProgramFixture::Launcher(const std::filesystem::path& program) {
#ifdef TINDREL_EMULATOR
    std::vector<std::string> words;
    std::istringstream emulator(TINDREL_EMULATOR);
    for (std::string word; emulator >> word;) words.push_back(word);
    words.push_back(program.string());
    return words;
#else
    return {program.string()};
#endif
}

int ProgramFixture::Run(const std::filesystem::path& program, std::string_view options, std::string_view input) const {
    folder.Write("in", input);
    // The joined words get a pair of quotes each, while the options stay bare for the shell to
    // split.
    const std::string command = fmt::format(
        "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME='{0}' SDL_VIDEODRIVER=x11 "
        "'{1}' {2} < in > out 2> err",
        folder.Path().string(), fmt::join(Launcher(program), "' '"), options);
    const int status = std::system(command.c_str());
    std::istringstream errors(Read("err"));
    for (std::string line; std::getline(errors, line);) WatchLogLine(LogLevel::WARNING, line);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ProgramFixture::Read(std::string_view name) const {
    return ReadFile(folder.Path() / name).value_or("");
}

}  // namespace tindrel
