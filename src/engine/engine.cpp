#include "engine/engine.h"

#include <exception>

namespace tindrel {

Engine::Engine(const Setup& setup)
    : _log(setup.log),
      _store(setup.store),
      _time(setup.wallClock),
      _random(setup.seed),
      _assets(setup.assetFolders),
      _display(setup.display),
      _audio(setup.audio) {}

Engine::~Engine() {
    _world.Clear();
    // An exception may have cut the frame short between a payment and its goods.
    if (std::uncaught_exceptions() == 0) _store.store.Commit();
}

void Engine::RunFrame(double realSeconds) {
    _time.BeginFrame(realSeconds);
    _scenes.FinishLoading();
    _world.RunPosted();

    _input.BeginFrame();
    _ui.BeginFrame();
    _world.RunStarts();
    _triggers.Step();
    _world.RunUpdates();
    _routines.ResumeDue();
    _tweener.Advance();
    _animators.Advance();
    _routines.ResumeEndOfFrame();
    _world.RunDestruction();
    _ui.EndFrame();

    _audio.Update();
    // A frame that writes is saved with its writes while the disk takes them.
    if (_store.store.IsSaving() || Time::Real() + Time::TOLERANCE >= _nextSaveTry) Save();
}

void Engine::SetFocus(bool hasFocus) {
    _world.NotifyFocus(hasFocus);
    if (!hasFocus) Save();
}

void Engine::Save() {
    // Whether it saved stays with the store, where the game shows it to the player.
    if (!_store.store.Commit()) _nextSaveTry = Time::Real() + SAVE_RETRY_SECONDS;
}

}  // namespace tindrel
