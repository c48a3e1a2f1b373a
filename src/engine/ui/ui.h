#pragma once

#include <vector>

#include "engine/core/input.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace tindrel {

class Control;
class ScrollView;
class TextField;

/// Hands the frame's pointer and keyboard events to the UI, and keeps canvases and layouts up to date.
class Ui : public Service<Ui> {
public:
    /// While false no new press reaches a control. The UI still covers what is beneath it.
    bool InputEnabled = true;

    /// Gives the keyboard to that field, or to none.
    void Focus(TextField* field);

    void BeginFrame();
    void EndFrame();

private:
    /// A pointer that went down on the UI and is not up yet.
    struct Press {
        int pointer;
        Vec2 position;  ///< Where it went down, and once it drags, where it was last.
        Ref<Control> control;
        Ref<ScrollView> scroll;
        bool left = false;
        bool dragging = false;
    };

    void Handle(const PointerEvent& event);
    void Down(const PointerEvent& event);
    static void Move(Press& press, Vec2 position);
    static void Up(const Press& press, const PointerEvent& event);

    std::vector<Press> _presses;
    Ref<TextField> _focused;
};

}  // namespace tindrel
