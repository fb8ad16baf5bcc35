#pragma once

#include <string>
#include <vector>

#include "Names.h"
#include "Tables.h"

namespace packer {

// The screen flow and the resource groups of a flow folder, as the tables of
// the game's database, in table order. A flow the game could get stuck in (a
// screen nothing leads to, one with no way out, a timed or loading screen
// that ignores its own trigger, a junction without a default) or a string
// the string check cannot reach stops the build.
std::vector<DatabaseTable> readFlow(const std::string& folder, const Names& names);

// The flow's checks know what some states, predicates and operations do in
// the engine's code, by name; a names file that lacks one of those names
// stops the build, since the checks would pass over it.
void checkEngineNames(const Names& names);

} // namespace packer
