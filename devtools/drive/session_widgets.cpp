// The part of a session that finds its way among the labels, buttons and fields on the screen.

#include <algorithm>

#include "drive/session.h"
#include "engine/core/input.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_query.h"
#include "foundation/number_text.h"

namespace tindrel {
namespace {

/// From the left; from the top when they spread further that way.
void SortInReadingOrder(std::vector<Vec2>& places) {
    // There must be at least one place, since minmax has no answer for an empty range; ButtonPlace
    // checks that before it sorts.
    const auto spread = [&places](int axis) {
        const auto ends = std::ranges::minmax(places, {}, [axis](Vec2 place) { return place[axis]; });
        return ends.max[axis] - ends.min[axis];
    };
    // Places (100, 500) and (120, 300) spread 20 across and 200 up, so they make a column and
    // (100, 500) comes first.
    const bool isColumn = spread(1) > spread(0);
    std::ranges::sort(places, {}, [isColumn](Vec2 place) {
        // Screen y grows upwards, hence the minus to put the top first. The other axis settles
        // ties.
        return isColumn ? std::pair(-place.y, place.x) : std::pair(place.x, -place.y);
    });
}

}  // namespace

Vec2 Session::ButtonPlace(std::string_view name) const {
    RequireRunning();
    const std::size_t mark = name.find('#');
    // No mark means the first button. A mark without a readable number leaves the index empty,
    // which ends in the same error as an index too high.
    const std::optional<std::size_t> index = mark == name.npos ? 0 : ParseNumber<std::size_t>(name.substr(mark + 1));

    std::vector<Vec2> places;
    for (const auto& control : UiQuery::Controls()) {
        if (control.widget->Name == name.substr(0, mark)) places.push_back(control.center);
    }
    if (!index || *index >= places.size()) throw DriveError(fmt::format("no button {} is visible", name));
    SortInReadingOrder(places);
    return places[*index];
}

void Session::Type(int field, std::string_view text) {
    RequireRunning();
    const auto fields = UiQuery::TextFields();
    if (field < 0 || field >= std::ssize(fields)) throw DriveError(fmt::format("no text field {} is visible", field));

    const Ref<TextField> target = fields[field].widget;
    // One backspace for each byte of the old text, sent ahead of the new text in the same post.
    const std::string erase(target->Text().size(), Input::BACKSPACE);
    // The tap gives the field the focus, so it has to come before the typing.
    Tap(fields[field].center);
    Input::Get().PostText(erase + std::string(text) + Input::ENTER);
    RunFrames();
    // The frame may have removed the field, so the reference is tested before it is read. A field
    // that altered or cut the text counts as a failure too.
    if (!target || target->Text() != text) throw DriveError(fmt::format("text field {} takes no typing", field));
}

std::vector<std::string> Session::Texts() const {
    RequireRunning();
    std::vector<std::string> texts;
    for (const auto& label : UiQuery::Labels()) {
        std::ranges::replace(texts.emplace_back(label.widget->Text()), '\n', ' ');
    }
    return texts;
}

std::vector<std::string> Session::Buttons() const {
    RequireRunning();
    std::vector<std::string> names;
    for (const auto& control : UiQuery::Controls()) names.push_back(control.widget->Name);
    return names;
}

bool Session::Shows(std::string_view text) const {
    // Line breaks are blanks by now, so a phrase that wraps within a label is found, but one
    // spread over two labels is not.
    return std::ranges::any_of(Texts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

}  // namespace tindrel
