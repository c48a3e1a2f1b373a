#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/desktop_game.h"
#include "app/folder_option.h"
#include "app/number_option.h"
#include "content/required_assets.h"
#include "engine/core/assets.h"
#include "engine/host/window.h"
#include "engine/render/text.h"

namespace {

constexpr int SMALLEST_SIDE = 180;
constexpr int LARGEST_SIDE = 8192;

/// Without them there is not even a font to say so in the window, or no level to play. The message is in short lines,
/// so that the box that shows it fits on a small screen.
void RequireAssets() {
    const std::filesystem::path folder = tindrel::Assets::PackagedFolder();
    // A folder that cannot even be looked at is as good as missing, and is told so rather than as a raw error.
    std::error_code unread;
    if (!is_directory(folder, unread)) {
        throw std::runtime_error("The game's assets are missing from " + tindrel::WrittenOut(folder.string()) + ".");
    }

    const tindrel::Assets assets({folder});
    if (const std::optional<tindrel::UnusableAsset> unusable = tindrel::FindUnusableRequiredAsset()) {
        throw std::runtime_error(
            fmt::format("Tindrel cannot start, as this file of the game {}:\n{}\nPlease reinstall the game.",
                        unusable->reason == tindrel::Assets::MISSING ? "is missing" : "is damaged",
                        tindrel::WrittenOut(tindrel::Assets::PathOf(unusable->name).string())));
    }
}

int Play(int argc, char** argv) {
    tindrel::DesktopGame::Options options;
    std::array<int, 2> size{};

    CLI::App program("Tindrel: send the piglets to the deck, and clear the belt.", "tindrel");
    program.set_help_flag("--help", "Shows this");
    program.set_version_flag("--version", "Tindrel " TINDREL_VERSION, "Shows the version");
    program.add_option("--data", options.dataFolder, "Where the game is saved; by default among the user's data")
        ->check(tindrel::NamesAFolder)
        ->option_text("DIR");
    const CLI::Option* sizeOption = program.add_option("--size", size, "The window; by default it fits the display")
                                        ->delimiter('x')
                                        ->transform(tindrel::WholeNumber(SMALLEST_SIDE, LARGEST_SIDE))
                                        ->option_text("WxH");
    program.add_flag("--dev", options.dev, "Adds the developers' tools to the game");
    CLI11_PARSE(program, argc, argv);
    if (*sizeOption) options.size = {size[0], size[1]};

    RequireAssets();
    tindrel::DesktopGame(options).Run();
    return EXIT_SUCCESS;
}

/// In one line on standard error, and in a box for whoever started the game from the desktop.
void Refuse(const std::string& reason) {
    std::string line = reason;
    std::ranges::replace(line, '\n', ' ');
    std::cerr << line << '\n';
    std::cerr.flush();
    tindrel::Window::ShowMessage("Tindrel", reason);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Play(argc, argv);
    } catch (const tindrel::StoreInUse&) {
        Refuse("Tindrel is already running on this saved game.");
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
    return EXIT_FAILURE;
}
