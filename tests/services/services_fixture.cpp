/*
 * Boots the services over a scripted platform and drives them frame by frame. Launch is Boot plus
 * the start-up frames, so a test that must act before the services start calls Boot and steps by
 * itself. The other helpers click a button or read back what the platform recorded.
 */
#include "services/services_fixture.h"

#include "content/services/services_template.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_query.h"

namespace tindrel {

void OverlayProbe::ShowSplash(bool /*isAutoClose*/, Callback callback) {
    isCovered = true;
    finishCover = std::move(callback);
}

ServicesFixture::ServicesFixture() {
    // The base constructor has already started an engine without this folder, so its files count
    // from the restart in Boot.
    assetFolders.insert(assetFolders.begin(), assets.Path());
    scripted.settings.androidAdUnits = {{"I1", "I2"}, {"R1", "R2", "R3"}, "B", "M"};
}

void ServicesFixture::Boot() {
    // This ends the old engine while the platform it ran on still exists; the emplace below then
    // replaces that platform.
    Restart();
    platform.emplace(scripted.Parts());
    overlay = World::Get().LastingRoot().AddChild().Add<OverlayProbe>();
    ScreenOverlay::Connect(*overlay);
    Instantiate([](Node& root) { BuildServices(root); });
}

void ServicesFixture::Launch() {
    Boot();
    Step(START_UP_FRAMES);
}

void ServicesFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform->Pump();
        RunFrames();
    }
}

void ServicesFixture::Press(std::string_view name) {
    const auto controls = UiQuery::Controls();
    const auto found = std::ranges::find_if(controls, [name](const auto& shown) { return shown.widget->Name == name; });
    // A missing button ends only Press: nothing is clicked, but the calling test runs on.
    ASSERT_NE(found, controls.end()) << name;
    Click(found->center);
    Step();
}

std::vector<std::string> ServicesFixture::Names(Record::Kind kind) const {
    std::vector<std::string> names;
    for (const Record& record : scripted.Reported(kind)) names.push_back(record.name);
    return names;
}

int ServicesFixture::Count(Record::Kind kind, std::string_view name) const {
    return static_cast<int>(scripted.Reported(kind, name).size());
}

AnalyticsParams ServicesFixture::LastEvent(std::string_view name) const {
    const std::vector<Record> events = scripted.Reported(Record::Kind::EVENT, name);
    return events.empty() ? AnalyticsParams() : events.back().params;
}

}  // namespace tindrel
