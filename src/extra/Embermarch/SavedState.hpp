#pragma once

#include "episodes/Rule.hpp"

namespace larkmoor::episodes::embermarch {

/// In the order in which they apply: where two touch one clip, the later wins.
const std::vector<Rule>& rulesOf(std::string_view room);

} // namespace larkmoor::episodes::embermarch
