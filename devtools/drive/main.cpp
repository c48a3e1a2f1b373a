/*
 * Reads the command line into session options, then runs the script from standard input against
 * one session and writes its results to standard output. Drive does the work, and main turns an
 * exception that escapes it into a message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/folder_option.h"
#include "app/number_option.h"
#include "drive/script.h"

namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;
constexpr int HIGHEST_FRAME_RATE = 1000;

int Drive(int argc, char** argv) {
    tindrel::Session::Options options;
    // The parser fills two plain numbers, split at the "x", and they are copied back after
    // parsing. Starting from the defaults keeps those when --size is absent.
    std::array<int, 2> size{options.size.x, options.size.y};

    CLI::App program("Runs Tindrel under a virtual clock, from a script on standard input.", "tindrel-drive");
    program.add_option("--data", options.dataFolder, "The player's data; by default a fresh temporary folder")
        ->check(tindrel::NamesAFolder)
        ->option_text("DIR");
    program.add_option("--size", size, "The screen in pixels; by default 540x1170")
        ->delimiter('x')
        ->transform(tindrel::WholeNumber(SMALLEST_SIDE, LARGEST_SIDE))
        ->option_text("WxH");
    program.add_option("--fps", options.framesPerSecond, "Frames in a second of the virtual clock")
        ->transform(tindrel::WholeNumber(1, HIGHEST_FRAME_RATE))
        ->capture_default_str();
    program.add_option("--seed", options.seed, "Of the game's random numbers")
        ->transform(tindrel::WholeNumber<std::uint64_t>())
        ->capture_default_str();
    program.add_flag("--dev", options.dev, "Adds the developers' tools to the game");
    // This macro returns from Drive on a bad argument or --help, so no session is started then.
    CLI11_PARSE(program, argc, argv);
    options.size = {size[0], size[1]};

    tindrel::Session session(options);
    tindrel::RunScript(session, std::cin, std::cout);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Drive(argc, argv);
    } catch (const std::exception& error) {
        // Goes to standard error, which keeps standard output for the script's own results.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
