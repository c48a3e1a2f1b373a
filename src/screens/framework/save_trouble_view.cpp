/*
 * Words one kind of trouble with the saved game for the player, and fits the path of the file
 * concerned into a label of fixed width and line count. `Tell` fills both labels and starts the
 * show; `OnClickClose` reports the troubles back to the store as told and hides the view. The path
 * goes through `BreakPath`, which breaks it into lines by measured width and, when there are too
 * many, searches for the longest start and end that fit around an ellipsis.
 */
#include "screens/framework/save_trouble_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/text.h"
#include "engine/ui/label.h"

namespace tindrel {
namespace {

constexpr std::string_view ELLIPSIS = "…";

/// The text's characters, each whole in its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    // In UTF-8 the bytes after a character's first have 10 as their top bits, so `next` runs past
    // them. "é/" is the bytes C3 A9 2F and gives two views, of two bytes and of one. The views
    // point into `text`, which must outlive them.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        characters.push_back(text.substr(at, next - at));
        at = next;
    }
    return characters;
}

/// The text in lines of at most `width` ems, broken after slashes, and anywhere in a name longer than a line.
std::string BreakIntoLines(std::string_view text, float width) {
    const auto fits = [width](const std::string& line) { return LayOutText(line, Align::CENTER).size.x <= width; };
    std::string broken;
    std::string line;
    const auto add = [&](std::string_view part) {
        // The line is measured together with the new part, and is closed only if it holds
        // something, so a part wider than the whole width gets a line to itself instead of leaving
        // an empty one before it.
        if (!line.empty() && !fits(line + std::string(part))) broken += std::exchange(line, {}) + '\n';
        line += part;
    };
    // A slash stays at the end of its part: "/home/ann" gives "/", "home/" and "ann".
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t slash = text.find('/', start);
        const std::size_t end = slash == std::string::npos ? text.size() : slash + 1;
        const std::string_view part = text.substr(start, end - start);
        start = end;
        if (fits(std::string(part))) {
            add(part);
        } else {
            // The first characters still fill what is left of the current line.
            for (const std::string_view character : Characters(part)) add(character);
        }
    }
    return broken + line;
}

std::size_t LineCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
}

/// The path as `BreakIntoLines` gives it, so that the label keeps its size. Past `lines` lines, as much of its start
/// and of its end as fit about an ellipsis, and the whole of it in the log.
std::string BreakPath(const std::string& path, float width, std::size_t lines) {
    const std::string visible = WrittenOut(path);
    std::string broken = BreakIntoLines(visible, width);
    if (LineCount(broken) <= lines) return broken;

    Log::Info("The saved game's path is too long to be shown whole: {}", path);
    const std::vector<std::string_view> characters = Characters(visible);
    // `kept` counts the characters at each end, so it may be at most half of them, or the two ends
    // would overlap.
    const auto shortened = [&characters, width](std::size_t kept) {
        std::string text;
        for (std::size_t i = 0; i < kept; ++i) text += characters[i];
        text += ELLIPSIS;
        for (std::size_t i = characters.size() - kept; i < characters.size(); ++i) text += characters[i];
        return BreakIntoLines(text, width);
    };
    // The most characters kept at either end, found by halving: what fits with some fits with fewer.
    std::size_t fitting = 0;
    // One more than half, a count that is never tried. With 11 characters the bounds start at 0
    // and 6 and 3 is tried; if that fits, 4 and then 5, the largest possible.
    std::size_t tooMany = characters.size() / 2 + 1;
    while (tooMany - fitting > 1) {
        const std::size_t kept = (fitting + tooMany) / 2;
        (LineCount(shortened(kept)) <= lines ? fitting : tooMany) = kept;
    }
    // If not even one character at either end fits, this is the ellipsis alone.
    return shortened(fitting);
}

}  // namespace

std::string SaveTroubleView::TextOf(SaveTrouble::Kind kind, std::size_t count) {
    // A single trouble gets wording of its own; every other count goes on to the plural texts,
    // which name the number.
    if (count == 1) {
        switch (kind) {
            case SaveTrouble::Kind::MOVED_ASIDE:
                return "Your saved game could not be read, so a new game has started. The old one is kept as:";
            case SaveTrouble::Kind::LEFT_ALONE:
                return "Your saved game could not be read, so a new game has started, which cannot be saved. The old "
                       "one is left untouched:";
            case SaveTrouble::Kind::KEPT_BESIDE:
                return "Your saved game was changed elsewhere while you played, so it is left as it is. What you "
                       "played here is kept as:";
            case SaveTrouble::Kind::JOURNAL_ASIDE:
                return "Your saved game came with changes from another copy of it, which are left out. They are kept "
                       "as:";
            case SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY:
                return "Your saved game was found damaged while you played, so it was set aside, and your play goes "
                       "on in a new file. The damaged one is kept as:";
            case SaveTrouble::Kind::IN_THE_WAY:
                return "Something that is not a file stands where your saved game keeps its changes, so what you "
                       "play is not saved until it is moved away:";
            case SaveTrouble::Kind::UNKEPT:
                return "Your saved game was changed elsewhere before what you played could go into it, and what you "
                       "played could not be kept as a game of its own. Your changes are kept, but cannot be played, "
                       "as:";
        }
    }
    switch (kind) {
        case SaveTrouble::Kind::MOVED_ASIDE:
            return fmt::format(
                "Your saved game could not be read {} times, and each time a new game started. The old "
                "ones are kept beside it, the newest as:",
                count);
        case SaveTrouble::Kind::LEFT_ALONE:
            return fmt::format(
                "{} of your saved games could not be read, so a new game has started, which cannot be "
                "saved. They are left untouched, the newest at:",
                count);
        case SaveTrouble::Kind::KEPT_BESIDE:
            return fmt::format(
                "Your saved game was changed elsewhere while you played, {} times, so it is left as it "
                "is. Your play is kept beside it, the newest as:",
                count);
        case SaveTrouble::Kind::JOURNAL_ASIDE:
            return fmt::format(
                "Your saved game came with changes from other copies of it {} times, which are left "
                "out. They are kept beside it, the newest as:",
                count);
        case SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY:
            return fmt::format(
                "Your saved game was found damaged {} times while you played, and your play went on in "
                "a new file. The damaged ones are kept, the newest as:",
                count);
        case SaveTrouble::Kind::IN_THE_WAY:
            return fmt::format(
                "{} things that are not files stand where your saved game keeps its changes, so what you "
                "play is not saved until they are moved away. One of them is:",
                count);
        case SaveTrouble::Kind::UNKEPT:
            return fmt::format(
                "Your saved game was changed elsewhere before what you played could go into it, {} times, and what "
                "you played could not be kept as a game of its own. Your changes are kept beside it, but cannot be "
                "played, the newest as:",
                count);
    }
    return {};
}

void SaveTroubleView::Tell(std::vector<SaveTrouble> troubles) {
    // There must be at least one trouble, as the last one supplies the kind and the file;
    // `SaveNotice` calls this only when the store has some.
    _told = std::move(troubles);
    const SaveTrouble& newest = _told.back();
    _parts.text->SetText(TextOf(newest.kind, _told.size()));
    // Where the game was kept under another path, that is the one to show; otherwise the file
    // itself.
    const std::filesystem::path& file = newest.kept.empty() ? newest.file : newest.kept;
    _parts.file->SetText(BreakPath(file.string(), _parts.fileWidth, _parts.fileLines));
    Self().SetActive(true);
    OnShow();
}

void SaveTroubleView::OnClickClose() {
    // `OnClickHide` drops a request made while the popup moves, so without this check a press
    // during the show would mark the troubles as told and leave the view up.
    if (!IsAllowClick) return;
    Store::Get().Told(std::exchange(_told, {}));
    OnClickHide(false);
}

}  // namespace tindrel
