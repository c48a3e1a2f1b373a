/*
 * Sets up one launch of the game and advances it frame by frame, the platform's pending work going
 * before the engine's frame. It also prepares the data folder, which has to exist before a store
 * is opened in it.
 */
#include "app/app.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <sys/stat.h>

#include "content/content.h"
#include "engine/render/text.h"
#include "foundation/configs.h"

namespace tindrel {
namespace {

/// Makes the folder and those missing above it readable by the player alone, as the default data folder is made.
void MakePrivateFolders(const std::filesystem::path& folder, std::error_code& error) {
    constexpr mode_t PLAYER_ONLY = 0700;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return;
    // The check can report a missing folder as an error, which is the normal case here and must
    // not stop the work.
    error.clear();
    MakePrivateFolders(folder.parent_path(), error);
    if (error) return;
    // EEXIST may mean that another process was quicker, or that a plain file has the name; the
    // check below tells which.
    if (mkdir(folder.c_str(), PLAYER_ONLY) != 0 && errno != EEXIST) {
        error.assign(errno, std::generic_category());
    } else if (!std::filesystem::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
}

}  // namespace

std::filesystem::path App::StoreFileIn(const std::filesystem::path& dataFolder) {
    std::error_code error;
    MakePrivateFolders(dataFolder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("The game cannot be saved in {} ({}).", WrittenOut(dataFolder.string()), error.message()));
    }
    return dataFolder / "player.db";
}

App::App(const Engine::Setup& setup, const Platform::Parts& services, bool dev) : _platform(services), _engine(setup) {
    RegisterContent(dev);
    Scenes::Get().Load(static_cast<int>(Configs::SCENE_INDEX::LOAD));
}

void App::RunFrame(double realSeconds) {
    _platform.Pump();
    _engine.RunFrame(realSeconds);
}

}  // namespace tindrel
