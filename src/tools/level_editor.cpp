/*
 * Sets the time scale from a typed number and places copies of a level template.
 */
#include "tools/level_editor.h"

#include "engine/core/log.h"
#include "engine/ui/text_field.h"
#include "gameplay/flow/level_controller.h"
#include "tools/typed_number.h"

namespace tindrel {

void LevelEditor::CheckSpeed() {
    if (const std::optional<int> speed = TypedNumber(*_parts.input)) {
        // A negative number gets here too, but `ApplyTimeScale` ignores it without a log line.
        ApplyTimeScale(*speed);
    } else {
        Log::Error("The speed \"{}\" is not a whole number", _parts.input->Text());
    }
}

LevelController& LevelEditor::GenerateLevelTemplate() {
    LevelController& level = Instantiate(_parts.levelTemplete);
    level.Self().SetPose(Vec3(0), NO_ROTATION);
    level.Self().SetActive(true);
    return level;
}

}  // namespace tindrel
