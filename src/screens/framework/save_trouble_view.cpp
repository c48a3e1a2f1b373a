#include "screens/framework/save_trouble_view.h"

#include <utility>

#include "engine/render/text.h"
#include "engine/ui/label.h"

namespace tindrel {
namespace {

/// The path in lines of at most `width` ems, broken after slashes, and anywhere in a name longer than a line, so that
/// the label keeps its size.
std::string BreakPath(const std::string& path, float width) {
    const auto fits = [width](const std::string& text) { return LayOutText(text, Align::CENTER).size.x <= width; };
    std::string broken;
    std::string line;
    const auto add = [&](std::string_view part) {
        if (!line.empty() && !fits(line + std::string(part))) broken += std::exchange(line, {}) + '\n';
        line += part;
    };
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash + 1;
        const std::string_view part = std::string_view(path).substr(start, end - start);
        start = end;
        if (fits(std::string(part))) {
            add(part);
            continue;
        }
        // One character at a time, each whole in its bytes.
        for (std::size_t at = 0; at < part.size();) {
            std::size_t next = at + 1;
            while (next < part.size() && (static_cast<unsigned char>(part[next]) & 0xC0) == 0x80) ++next;
            add(part.substr(at, next - at));
            at = next;
        }
    }
    return broken + line;
}

}  // namespace

std::string_view SaveTroubleView::TextOf(SaveTrouble::Kind kind) {
    switch (kind) {
        case SaveTrouble::Kind::MOVED_ASIDE:
            return "Your saved game could not be read, so a new game has started. The old one is kept as:";
        case SaveTrouble::Kind::LEFT_ALONE:
            return "Your saved game could not be read, so a new game has started, which cannot be saved. The old one "
                   "is left untouched:";
        case SaveTrouble::Kind::KEPT_BESIDE:
            return "Your saved game was changed elsewhere while you played, so it is left as it is. What you played "
                   "here is kept as:";
    }
    return {};
}

void SaveTroubleView::Tell(const SaveTrouble& trouble) {
    _parts.text->SetText(std::string(TextOf(trouble.kind)));
    const std::filesystem::path& file = trouble.kept.empty() ? trouble.file : trouble.kept;
    _parts.file->SetText(BreakPath(file.string(), _parts.fileWidth));
    Self().SetActive(true);
    OnShow();
}

void SaveTroubleView::OnClickClose() {
    if (!IsAllowClick) return;
    Store::Get().ClearTrouble();
    OnClickHide(false);
}

}  // namespace tindrel
