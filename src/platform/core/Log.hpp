#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace larkmoor {

/// Writes one line to standard error.
template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    std::fputs((fmt::format(format, std::forward<Args>(args)...) + '\n').c_str(), stderr);
}

} // namespace larkmoor
