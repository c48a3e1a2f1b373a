/*
 * Reads the command line, runs the editor until it ends, and turns an exception into a message and
 * a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "editor/editor.h"
#include "engine/audio/audio_device.h"

namespace {

int Edit(int argc, char** argv) {
    using namespace tindrel;
    Editor::Options options{.assets = Assets::PackagedFolder()};

    CLI::App program("Paints, checks and tries Tindrel's levels.", "tindrel-editor");
    program.add_option("LEVEL", options.level, "The level to open, such as Level07");
    program.add_option("--assets", options.assets, "The folder that holds levels/ and data/")
        ->check(CLI::ExistingDirectory);
    // The macro returns from this function itself, for a call for help as well as for a wrong
    // argument.
    CLI11_PARSE(program, argc, argv);

    // The options hold a bare pointer to the device, so it has to outlive the editor.
    const std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    options.audio = audio.get();
    Editor(options).Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Edit(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tindrel-editor: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
