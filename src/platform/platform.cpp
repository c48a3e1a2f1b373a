/*
 * Pumps the facilities and runs posted actions, and ends each facility's run on destruction.
 */
#include "platform/platform.h"

namespace tindrel {

Platform::~Platform() {
    for (Facility* facility : Facilities()) facility->EndRun();
}

void Platform::Pump() {
    for (Facility* facility : Facilities()) facility->Pump();
    // What the facilities have just posted runs now; what an action posts waits for the next pump.
    for (const Callback& action : std::exchange(_posted, {})) action();
}

std::array<Facility*, 7> Platform::Facilities() const {
    return {&_parts.ads,     &_parts.analytics, &_parts.remoteValues, &_parts.attribution,
            &_parts.consent, &_parts.review,    &_parts.device};
}

}  // namespace tindrel
