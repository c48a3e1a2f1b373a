#include "screens/framework/save_trouble_view.h"

#include "engine/render/text.h"
#include "engine/ui/label.h"

namespace tindrel {
namespace {

/// The path in lines of at most `width` ems, broken after slashes; a single name that is longer shrinks the label.
std::string BreakAfterSlashes(const std::string& path, float width) {
    std::string broken;
    std::string line;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash + 1;
        const std::string_view part = std::string_view(path).substr(start, end - start);
        if (!line.empty() && LayOutText(line + std::string(part), Align::CENTER).size.x > width) {
            broken += line + '\n';
            line.clear();
        }
        line += part;
        start = end;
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
    _parts.file->SetText(BreakAfterSlashes(file.string(), _parts.fileWidth));
    Self().SetActive(true);
    OnShow();
}

void SaveTroubleView::OnClickClose() {
    if (!IsAllowClick) return;
    Store::Get().ClearTrouble();
    OnClickHide(false);
}

}  // namespace tindrel
