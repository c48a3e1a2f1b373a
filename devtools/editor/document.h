#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/tutorial_data.h"
#include "editor/design.h"

namespace tindrel {

/// The level that is being edited: its design, its history and its file. It knows no widget and needs no engine.
/// What cannot be done throws a `DataError`, and changes neither the document nor any level file.
class Document {
public:
    /// Starts blank. `assets` is the folder that holds levels/ and data/.
    explicit Document(std::filesystem::path assets);

    const Design& Current() const { return _design; }

    /// As in "Level07"; empty until it has a file.
    const std::string& Name() const { return _name; }
    bool IsModified() const { return _design != _saved; }

    const BeltShapes& Belts() const { return _belts; }
    const std::vector<TutorialData>& Tutorials() const { return _tutorials; }

    /// The levels that can be opened, by rising number.
    std::vector<std::string> LevelNames() const;
    bool Exists(const std::string& name) const;

    /// Takes the changed design, settled. All changes until `EndStep` are undone together.
    void Apply(Design changed);
    void EndStep() { _isStepOpen = false; }

    bool CanUndo() const { return !_past.empty(); }
    bool CanRedo() const { return !_future.empty(); }
    void Undo() { Travel(_past, _future); }
    void Redo() { Travel(_future, _past); }

    void New();
    void Open(const std::string& name);

    /// Only a level that passes every check is written, with a winning order. A reshaped belt is added to the belts'
    /// file under a name of its own, so no other level changes.
    void Save(const std::string& name);

private:
    std::filesystem::path FileOf(const std::string& name) const;
    void Begin(Design design, std::string name);
    void Travel(std::vector<Design>& from, std::vector<Design>& to);

    /// Returns the name under which the belts' file now holds that shape.
    std::string StoreBelt(BeltShape shape);

    std::filesystem::path _assets;
    BeltShapes _belts;
    std::vector<TutorialData> _tutorials;
    std::string _name;
    Design _design;
    Design _saved;
    std::vector<Design> _past;
    std::vector<Design> _future;
    bool _isStepOpen = false;
};

}  // namespace tindrel
