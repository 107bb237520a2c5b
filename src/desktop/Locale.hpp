#pragma once

#include <string>
#include <vector>

namespace larkmoor::desktop {

/// The game's code for a locale or a language tag: "de" for de_AT.UTF-8, "zh-TW" for zh_HK, and
/// "xu" for a language that has no two-letter code.
std::string languageCodeOf(const std::string& locale);

/// The user's languages as tags such as "ar-EG", the favourite first, as the environment gives
/// them. A C or POSIX locale prefers none.
std::vector<std::string> preferredLanguages();

} // namespace larkmoor::desktop
