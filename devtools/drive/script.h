#pragma once

#include <iosfwd>
#include <string_view>

#include "drive/session.h"

namespace tindrel {

/// Carries out a script, one command a line; docs/driver.md lists them. What the commands print goes to `out`. The
/// first one that cannot be carried out ends the script with a DriveError that begins with its line: "line 3: ...".
void RunScript(Session& session, std::istream& script, std::ostream& out);

/// One line of a script, which throws a DriveError without its number.
void RunScriptLine(Session& session, std::string_view line, std::ostream& out);

}  // namespace tindrel
