#pragma once

#include "engine/ui/rect.h"

namespace tindrel {

/// A window on a taller child that is dragged up and down, glides on when let go and springs back at its ends. The
/// content hangs from the top: `Band(Anchor::TOP, height)`.
class ScrollView final : public Widget, public PerFrame {
public:
    Rect& Content() const { return *_content; }

    /// 1 shows the top of the content and 0 its bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Called by `Ui`. Distances are canvas units, up the screen.
    void Drag(float distance);
    void EndDrag() { _dragging = false; }
    void Scroll(float distance);

private:
    void OnAttach() override;
    void OnUpdate() override;

    /// How far the content can move.
    float Range() const;
    float Offset() const { return _content->AnchoredPosition().y; }

    Ref<Rect> _content;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _dragging = false;
};

}  // namespace tindrel
