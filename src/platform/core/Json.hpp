#pragma once

#include "platform/core/Files.hpp"

#include <string_view>

namespace larkmoor {

/// Parses JSON from outside, refusing with `tooDeep` anything nested more than `levels` deep. The
/// parse itself needs no stack for the nesting, but printing, copying and comparing the value do,
/// so a bound there keeps every later use of the value safe.
template <typename Json>
Json parseShallow(std::string_view text, int levels, const FileError& tooDeep) {
    const auto shallow = [&](int depth, typename Json::parse_event_t event, const Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= levels) {
            throw tooDeep;
        }
        return true;
    };
    return Json::parse(text, shallow);
}

} // namespace larkmoor
