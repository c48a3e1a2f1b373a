#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace tindrel {

/// Something other than a file of the game's own, standing at the name of one that the game writes, and what a write
/// through it would harm: the thing itself, or a file outside the game's folder that it leads to.
class Obstacle {
public:
    enum class Form {
        LINK_TO_A_FILE,   ///< A symbolic link to a file of someone else's.
        LINK_TO_NOTHING,  ///< A symbolic link to a name where nothing is yet.
        READ_FIFO,        ///< A fifo that this test reads, so that a write into it neither waits nor fails.
        FOLDER,           ///< An empty folder.
    };
    static constexpr std::array FORMS{Form::LINK_TO_A_FILE, Form::LINK_TO_NOTHING, Form::READ_FIFO, Form::FOLDER};

    /// `outside` is where the links lead.
    Obstacle(Form form, std::filesystem::path at, std::filesystem::path outside);
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;
    /// Removes it, and what it led to.
    ~Obstacle();

    static const char* NameOf(Form form);

    /// What has changed in it or through it; empty when nothing has.
    std::string Harm() const;

private:
    Form _form;
    std::filesystem::path _at;
    std::filesystem::path _outside;
    int _reading = -1;  ///< The fifo's end that this test reads.
};

}  // namespace tindrel
