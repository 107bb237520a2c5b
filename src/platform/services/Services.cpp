/*
 * Checks addresses before a host's launch sees them, and names rating states.
 */
#include "platform/services/Services.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <array>

namespace larkmoor {

void Browser::open(const std::string& address) {
    constexpr std::array SCHEMES{"https://", "http://", "market://", "itms-apps://"};
    const bool isKnown = std::ranges::any_of(
        SCHEMES, [&](const char* scheme) { return address.starts_with(scheme); });
    // Taken as unsigned: as a negative char, a byte above 127 would count as a blank.
    const bool isOneWord = std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
    if (isKnown && isOneWord) {
        launch(address);
    } else {
        logLine("Not opening \"{}\": it is not a web or store address", address);
    }
}

std::string_view nameOf(RatingState state) {
    constexpr std::array NAMES{"unasked", "later", "declined", "rated"};
    // Indexed by the enum's value, so the orders must match: Declined is 2, "declined".
    return NAMES.at(std::size_t(state));
}

} // namespace larkmoor
