#pragma once

namespace tindrel {

/// A disk whose pages go bad. From its making on, SQLite opens every file of the process through it, as through its
/// own way to files, and must not have opened one before. From `Fail` on, each page that is read from the databases
/// open then comes back damaged, as from a failing disk; those opened later read as they are. Since SQLite keeps its
/// way to files for the whole process, only one can be made in a process.
class FailingDisk {
public:
    FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    void Fail();
};

}  // namespace tindrel
