/*
 * Keeps the edited design with its undo history and moves it to and from the level files. Changes
 * come in through Apply, which settles them and records the design before the first change of a
 * step; EndStep closes the step. Begin replaces the design and forgets the history, both for a new
 * level and for an opened one. Save judges the design, stores its belt and writes the level, and
 * only then touches the members.
 */
#include "editor/document.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "editor/verdict.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

constexpr char BELTS_FILE[] = "data/belts.json";
constexpr char TUTORIALS_FILE[] = "data/tutorials.json";

// Keeps separators and dots out, so that FileOf stays within the levels folder.
bool IsLevelName(std::string_view name) {
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    return !name.empty() && std::ranges::all_of(name, isAllowed);
}

}  // namespace

Document::Document(fs::path assets)
    : _assets(std::move(assets)),
      _belts(BeltShapes::Read(_assets / BELTS_FILE)),
      _tutorials(ReadTutorials(_assets / TUTORIALS_FILE)) {
    // Needs at least one belt shape in the file, as the blank design takes the first.
    New();
}

std::vector<std::string> Document::LevelNames() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. Names are sorted by their length up to the underscore, which puts Level9 before
    // Level10 and Level20_easy right after Level20.
    for (const fs::directory_entry& entry : fs::directory_iterator(_assets / "levels", error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Of two numbers the shorter is the smaller.
    std::ranges::sort(names, {},
                      [](const std::string& name) { return std::pair(std::min(name.find('_'), name.size()), name); });
    return names;
}

bool Document::Exists(const std::string& name) const {
    std::error_code error;
    return IsLevelName(name) && fs::exists(FileOf(name), error);
}

void Document::Apply(Design changed) {
    changed.Settle();
    if (changed == _design) return;
    // Only the first change of a step stores the old design; later ones find the step open and go
    // on from there.
    if (!std::exchange(_isStepOpen, true)) _past.push_back(_design);
    _future.clear();
    _design = std::move(changed);
}

void Document::Travel(std::vector<Design>& from, std::vector<Design>& to) {
    if (from.empty()) return;
    // The current design goes onto the other stack, so each undo can be redone and the reverse.
    to.push_back(std::exchange(_design, std::move(from.back())));
    from.pop_back();
    EndStep();
}

void Document::New() {
    Begin(Design::Blank(_belts.shapes.front()), {});
}

void Document::Open(const std::string& name) {
    // Whatever can throw runs before Begin, so a failure leaves the open level alone.
    const LevelFile level = ReadLevelFile(FileOf(name));
    Begin(Design::Of(level, _belts.For(level, name)), name);
}

void Document::Save(const std::string& name) {
    const fs::path file = FileOf(name);
    const Verdict verdict = Verdict::Of(_design, Verdict::Effort::FULL);
    if (!verdict.problem.empty()) throw DataError(name, verdict.problem);

    Design saved = _design;
    saved.level.solution = verdict.solution;
    // The belt is stored before the level is written, so that a written level names a belt the
    // file already holds.
    saved.level.belt = saved.belt.name = StoreBelt(saved.belt);
    WriteLevelFile(saved.level, file);
    _design = _saved = saved;
    _name = name;
}

fs::path Document::FileOf(const std::string& name) const {
    if (!IsLevelName(name)) throw DataError(fmt::format("\"{}\"", name), "a name is made of letters, digits, _ and -");
    return _assets / "levels" / (name + ".json");
}

void Document::Begin(Design design, std::string name) {
    _design = _saved = std::move(design);
    _name = std::move(name);
    _past.clear();
    _future.clear();
    EndStep();
}

std::string Document::StoreBelt(BeltShape shape) {
    BeltShapes belts = BeltShapes::Read(_assets / BELTS_FILE);
    const std::string family = shape.name;
    // A reshaped "oval" becomes "oval-2", or "oval-3" if another shape holds that name. An equal
    // shape under a tried name is used again, and nothing is written.
    for (int number = 2; const BeltShape* namesake = belts.Find(shape.name); ++number) {
        if (*namesake == shape) return shape.name;
        shape.name = fmt::format("{}-{}", family, number);
    }
    belts.shapes.push_back(shape);
    belts.Write(_assets / BELTS_FILE);
    _belts = std::move(belts);
    return shape.name;
}

}  // namespace tindrel
