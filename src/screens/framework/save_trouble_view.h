#pragma once

#include <string>
#include <vector>

#include "engine/core/store.h"
#include "screens/framework/popup.h"

namespace tindrel {

class Label;

/// Tells the player, in front of whatever else is up, what befell their saved game: that it could not be read and a
/// new game has started, or that it changed elsewhere and this game went to a file of its own; and where the old game
/// or this one is kept. It tells of one kind of trouble at a time, of however many together, until its button says
/// that the player has read them. It is not one of `UIManager`'s popups: it comes up over the loading screen too, and
/// nothing but its own button closes it. `SaveNotice` opens it.
class SaveTroubleView final : public Popup {
public:
    struct Parts {
        Ref<Label> text;
        Ref<Label> file;
        float fileWidth = 0;  ///< In ems of the file's label: a longer line breaks after a slash, or within a name.
        std::size_t fileLines = 1;  ///< Those of the file's label at full size, past which the path is shortened.
    };

    SaveTroubleView(Shell shell, Parts parts) : Popup(std::move(shell)), _parts(std::move(parts)) {}

    /// What it says of that many troubles of a kind, before the file of the newest.
    static std::string TextOf(SaveTrouble::Kind kind, std::size_t count = 1);

    /// Of one kind, the newest last.
    void Tell(std::vector<SaveTrouble> troubles);

    /// The player has read it.
    void OnClickClose();

private:
    Parts _parts;
    std::vector<SaveTrouble> _told;  ///< What it tells of now.
};

}  // namespace tindrel
