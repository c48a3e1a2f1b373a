#pragma once

#include <iosfwd>

#include "drive/session.h"

namespace tindrel {

/// Carries out a script, one command a line; docs/driver.md lists them. What the commands print goes to `out`. The
/// first one that cannot be carried out ends the script with a DriveError that begins with its line: "line 3: ...".
void RunScript(Session& session, std::istream& script, std::ostream& out);

}  // namespace tindrel
