#pragma once

/// The commands of the script language. Each file of them has one table; a new table is also listed in script.cpp.

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/session.h"

namespace tindrel {

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

/// One use of a command. It has as many arguments as the command's usage names; they count from 0. An argument that is
/// not what it is read as throws DriveError.
struct ScriptCall {
    Session& session;
    std::ostream& out;
    std::vector<ScriptWord> arguments;

    const std::string& Text(std::size_t index) const { return arguments.at(index).text; }

    /// The limits are included.
    int Int(std::size_t index, int min, int max) const;
    double Number(std::size_t index, double min, double max) const;

    /// A duration to run frames for.
    double Seconds(std::size_t index) const;

    /// The value that goes with the word.
    template <class T>
    T Choice(std::size_t index, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string words;
        for (const auto& choice : choices) {
            if (choice.first == Text(index)) return choice.second;
            words.append(words.empty() ? "" : ", ").append(choice.first);
        }
        Refuse(index, "one of " + words);
    }

    bool OnOrOff(std::size_t index) const { return Choice<bool>(index, {{"on", true}, {"off", false}}); }

    [[noreturn]] void Refuse(std::size_t index, std::string_view expected) const;
};

struct ScriptCommand {
    /// The name and one word for each argument: "tap X Y". A last one that ends in "..." takes the rest of the line.
    std::string_view usage;
    void (*run)(const ScriptCall& call);
};

std::span<const ScriptCommand> ArrangeCommands();
std::span<const ScriptCommand> ActCommands();
std::span<const ScriptCommand> LevelCommands();
std::span<const ScriptCommand> UntilCommands();
std::span<const ScriptCommand> LookCommands();

}  // namespace tindrel
