/*
 * Puts a link, fifo or folder where the game will write, and later tells whether a write changed
 * it or went through it. The constructor prepares the chosen form, Harm compares the present state
 * with that form, and the destructor clears both paths. Harm looks first at what lies behind the
 * name and then at the kind of thing standing there.
 */
#include "support/obstacle.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/assets.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

constexpr char THEIRS[] = "someone else's\n";

void Require(bool holds, const char* what) {
    // Reads errno, so it must directly follow the system call that it checks.
    if (!holds) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

Obstacle::Obstacle(Form form, fs::path at, fs::path outside)
    : _form(form), _at(std::move(at)), _outside(std::move(outside)) {
    fs::create_directories(_at.parent_path());
    switch (_form) {
        case Form::LINK_TO_A_FILE:
            std::ofstream(_outside, std::ios::binary) << THEIRS;
            fs::create_symlink(_outside, _at);
            break;
        case Form::LINK_TO_NOTHING: fs::create_symlink(_outside, _at); break;
        case Form::READ_FIFO:
            Require(mkfifo(_at.c_str(), 0600) == 0, "Cannot make a fifo");
            // Without O_NONBLOCK this open would wait for a writer, and so could the read in Harm
            // while a writer holds the fifo open.
            _reading = open(_at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            Require(_reading >= 0, "Cannot read the fifo");
            break;
        case Form::FOLDER: fs::create_directory(_at); break;
    }
}

Obstacle::~Obstacle() {
    if (_reading >= 0) close(_reading);
    std::error_code ignored;
    fs::remove(_at, ignored);
    fs::remove(_outside, ignored);
}

const char* Obstacle::NameOf(Form form) {
    switch (form) {
        case Form::LINK_TO_A_FILE: return "a link to a file of someone else's";
        case Form::LINK_TO_NOTHING: return "a link to nothing";
        case Form::READ_FIFO: return "a fifo that is read";
        case Form::FOLDER: return "a folder";
    }
    return "";
}

std::string Obstacle::Harm() const {
    std::error_code error;
    // Does not follow links, so a link replaced by a regular file shows up as a changed type.
    const fs::file_status status = fs::symlink_status(_at, error);
    char byte = 0;
    fs::file_type was = fs::file_type::symlink;
    switch (_form) {
        case Form::LINK_TO_A_FILE:
            if (ReadFile(_outside) != THEIRS) return "the file it leads to was written";
            break;
        case Form::LINK_TO_NOTHING:
            if (fs::exists(fs::symlink_status(_outside, error))) return "the file it leads to was made";
            break;
        case Form::READ_FIFO:
            // One byte is enough to prove a write; an empty fifo gives 0 without a writer, or -1
            // with one.
            if (read(_reading, &byte, 1) > 0) return "bytes were written into the fifo";
            was = fs::file_type::fifo;
            break;
        case Form::FOLDER:
            if (fs::is_directory(status) && !fs::is_empty(_at, error)) return "the folder was filled";
            was = fs::file_type::directory;
            break;
    }
    return status.type() == was ? "" : "it was moved or removed";
}

}  // namespace tindrel
