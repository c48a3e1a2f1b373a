#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tindrel {

/// The privacy consent form. It takes one answer, and destroys its node.
class ConsentFormView final : public Component {
public:
    using Answer = std::function<void(bool accepted)>;

    struct Parts {
        Ref<Node> panel;
    };

    ConsentFormView(Parts parts, Answer answer) : _parts(std::move(parts)), _answer(std::move(answer)) {}

    void OnClickAccept() { Close(true); }
    void OnClickDecline() { Close(false); }

private:
    void OnCreate() override;
    void Close(bool accepted);

    Parts _parts;
    Answer _answer;
};

ConsentFormView& BuildConsentForm(Node& root, ConsentFormView::Answer answer);

}  // namespace tindrel
