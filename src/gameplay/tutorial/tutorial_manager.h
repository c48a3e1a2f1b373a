#pragma once

#include <vector>

#include "data/tutorial_data.h"
#include "foundation/singleton.h"

namespace tindrel {

class LevelController;

/// Runs a level's tutorial step by step, while every shooter holds its fire. It lasts for the whole run; the
/// `TutorialView` shows the steps.
///
/// Nothing can leave the player stuck: a step whose target is missing is passed over, and a tutorial whose level ends
/// or goes away is dropped, to begin again when that level is next played.
class TutorialManager final : public Singleton<TutorialManager>, public PerFrame {
public:
    explicit TutorialManager(std::vector<TutorialData> tutorials) : _tutorials(std::move(tutorials)) {}

    /// A level's intro has ended. With no tutorial to play, it is the moment to ask for a rating.
    void CheckShowTut(int levelTut);

    /// Null while no tutorial runs.
    const TutorialStep* CurrentStep() const;

    /// What the player is asked to touch: a board element, a deck slot or a button. Null during an introduction.
    Node* Target() const { return _target; }

    void ShowCurrentStep();
    void NextStep();
    void CompleteTutorial();

    /// Holds the fire of every shooter.
    void PauseGameDelayed();

    /// A tap was accepted during an introduction.
    void DisableIntro();

    /// Hides an introduction's text.
    static void DisableTutorialHighlightBlock();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Each is false when it found nothing to show.
    bool Show(const TutorialStep& step);
    bool ShowShooter(const TutorialStep& step);
    bool ShowBooster(const TutorialStep& step);
    bool ShowHolder(const TutorialStep& step);
    bool ShowIntro(const TutorialStep& step);

    void PointAt(Node& target, const TutorialStep& step);
    void ClearStep();

    /// Ends the tutorial without marking it completed.
    void Stop();
    void AllowShoot(bool isAllowed);
    void HighlightRows(bool isActive);

    const std::vector<TutorialData> _tutorials;
    const TutorialData* _currentTutorial = nullptr;
    std::size_t _currentStepIndex = 0;
    Ref<LevelController> _level;
    Ref<Node> _target;
};

}  // namespace tindrel
