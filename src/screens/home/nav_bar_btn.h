#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class Image;
class Label;

/// One button of the home screen's page bar. While its page is selected its icon stands up and its caption shows.
class NavBarBtn final : public Component {
public:
    struct Parts {
        Ref<Image> icon;
        Ref<Label> txtLabel;
        int index = 0;  ///< Of its page.
    };

    explicit NavBarBtn(Parts parts) : _parts(std::move(parts)) {}

    void OnClick();
    void HighlightButton(bool isHighlight);

private:
    Parts _parts;
};

}  // namespace tindrel
