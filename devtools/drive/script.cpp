/*
 * Runs the driver's script language: a line is split into words, the first is looked up in the
 * command tables, and the rest are matched against that command's usage text. The usage text is
 * thus the grammar as well as the help, since its words decide how many arguments are read.
 * RunScript hands lines to RunScriptLine in order and puts the line number in front of whatever is
 * thrown, so the code below it reports errors without knowing where it stands.
 */
#include "drive/script.h"

#include <algorithm>
#include <istream>

#include "drive/script_command.h"

namespace tindrel {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr char QUOTE = '"';

/// Takes a line apart from its front.
class Words {
public:
    // For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves
    // nothing. With both ends trimmed here and the front trimmed after each word, an empty rest is
    // a sure sign of the end.
    explicit Words(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(BLANKS) + 1)) { Skip(0); }

    bool AtEnd() const { return _rest.empty(); }
    bool IsComment() const { return _rest.starts_with('#'); }

    ScriptWord Next() {
        if (!_rest.starts_with(QUOTE)) return Take(_rest.find_first_of(BLANKS));

        // The next quote closes the text, as there is no escape for one inside it. What follows
        // need not be set off by a blank: "a"b reads as a and then b.
        const std::size_t close = _rest.find(QUOTE, 1);
        if (close == _rest.npos) throw DriveError("a quote is not closed");
        ScriptWord word{std::string(_rest.substr(1, close - 1)), true};
        Skip(close + 1);
        return word;
    }

    /// As it stands, unless it is one quoted text.
    ScriptWord Rest() {
        // Given "a" "b", the second quote is not the last character, so the whole is taken with
        // its quotes left in.
        const bool isOneText = _rest.starts_with(QUOTE) && _rest.find(QUOTE, 1) == _rest.size() - 1;
        return isOneText ? Next() : Take(_rest.npos);
    }

private:
    ScriptWord Take(std::size_t length) {
        ScriptWord word{std::string(_rest.substr(0, length))};
        Skip(word.text.size());
        return word;
    }

    void Skip(std::size_t length) {
        // When only blanks are left the search gives npos, which min turns into the full size.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(BLANKS, length), _rest.size()));
    }

    std::string_view _rest;
};

const ScriptCommand& FindCommand(std::string_view name) {
    for (const auto table : {ArrangeCommands, ActCommands, LevelCommands, UntilCommands, LookCommands}) {
        for (const ScriptCommand& command : table()) {
            if (Words(command.usage).Next().text == name) return command;
        }
    }
    throw DriveError(fmt::format("there is no command \"{}\"", name));
}

std::vector<ScriptWord> ReadArguments(Words given, const ScriptCommand& command) {
    Words wanted(command.usage);
    wanted.Next();
    std::vector<ScriptWord> arguments;
    while (!wanted.AtEnd() && !given.AtEnd()) {
        arguments.push_back(wanted.Next().text.ends_with("...") ? given.Rest() : given.Next());
    }
    // Words left on either side mean too few or too many arguments.
    if (!wanted.AtEnd() || !given.AtEnd()) throw DriveError(fmt::format("usage: {}", command.usage));
    return arguments;
}

}  // namespace

void RunScriptLine(Session& session, std::string_view line, std::ostream& out) {
    Words words(line);
    if (words.AtEnd() || words.IsComment()) return;
    const ScriptCommand& command = FindCommand(words.Next().text);
    command.run({session, out, ReadArguments(words, command)});
    // Flushed after each command, so that a failed write stops the script at the line that caused
    // it.
    if (!out.flush()) throw DriveError("cannot write to standard output");
}

void RunScript(Session& session, std::istream& script, std::ostream& out) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunScriptLine(session, line, out);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace tindrel
