#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tindrel {

class AlphaGroup;
class Image;
class Sequence;
class Tween;

/// Where a popup stands in relation to the top bar.
enum class PopupLayer { BELOW_TOP_BAR, OVERLAY };

/// How `UIManager::Show` opens a popup of type `Self`. Every popup it shows says so in its own
/// `static constexpr PopupTraits<Self> TRAITS`, `{}` for the defaults; `Popup` has none to fall back on, so a popup
/// that misspells the name cannot be shown, and a misspelt field does not build. Since the traits are typed by the
/// popup they are for, a popup cannot take those of a class it derives from either: it says how in its own type, or
/// names itself in a family template that declares them for each of its members.
template <class Self>
struct PopupTraits {
    PopupLayer layer = PopupLayer::OVERLAY;
    /// The top bar goes above it, and can be used over it.
    bool keepsTopBar = false;
    /// Analytics hear of its show, under `ReportedName`.
    bool isShowReported = true;
};

/// Base of every dialog: a panel over a dimmed backdrop. `UIManager` shows it; its own buttons close it. It goes
/// hidden, showing, shown, hiding and hidden again, and its buttons do nothing while it moves.
class Popup : public Component {
public:
    /// What every popup's template wires.
    struct Shell {
        Ref<Image> mask;
        Ref<AlphaGroup> panel;
        float targetAlpha = 0.7f;
        float targetScale = 1;
        bool isPause = false;  ///< Game time stands still while it is up.
    };

    explicit Popup(Shell shell) : _shell(std::move(shell)) {}

    /// False while it shows or hides.
    bool IsAllowClick = true;

    /// What analytics calls it when it shows and when its buttons are pressed: its type's name in snake case,
    /// "no_space_view".
    virtual std::string ReportedName() const;

    /// Pops in.
    virtual void OnShow();
    virtual void OnFadeIn();

    /// Closes, fading or shrinking, and then calls back. While the popup moves, request and callback are dropped.
    virtual void OnClickHide(bool isFade, Callback callback = {});
    virtual void OnFadeOut(Callback callback);
    void OnHide(Callback callback);

    /// A close that the game itself decides on, and that must not be dropped: it also cuts a show short. False when the
    /// popup was not up or was already going.
    bool Dismiss(bool isFade);

    /// The state from which a show starts: filling its parent, with nothing to see.
    void Reset();

    /// Drops a show or hide under way, so that the popup can be shown afresh.
    void Interrupt();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Makes the tween part of the show: it ignores the time scale, and `Interrupt` stops it.
    Tween& Showing(Tween& tween);

    /// An empty hide to insert tweens into. The popup is switched off at its end, and then the callback runs.
    Sequence& BeginHide(Callback callback);

    /// Plays a rewarded ad, and calls back if it was watched to its end. Until it has answered, the panel's buttons do
    /// nothing, so that what it earns cannot also be bought or given up.
    void WatchAd(std::string_view placement, Callback onEarned);

    Shell _shell;

private:
    /// Game time runs on, unless another popup still wants it stopped.
    void EndPause() const;

    Ref<Tween> _hide;
};

}  // namespace tindrel
