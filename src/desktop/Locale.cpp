#include "desktop/Locale.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ranges>
#include <string_view>

namespace larkmoor::desktop {

namespace {

/// Empty if it is unset.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::string languageCodeOf(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return char(SDL_tolower(c)); });
    std::string language = name.substr(0, name.find_first_of("_-"));
    if (language == "zh") {
        const auto mentions = [&](const char* word) {
            return name.find(word, 2) != std::string::npos;
        };
        const bool isTraditional =
            std::ranges::any_of(std::array{"hant", "tw", "hk", "mo"}, mentions);
        return isTraditional && !mentions("hans") ? "zh-TW" : "zh-CN";
    }
    if (language.empty() || language == "c" || language == "posix") {
        return "en";
    }
    return language.size() == 2 ? language : "xu";
}

std::vector<std::string> preferredLanguages() {
    // In the order of gettext: the list in LANGUAGE, then the locale of messages, which is the
    // first of LC_ALL, LC_MESSAGES and LANG that is set. gettext passes over LANGUAGE in a C
    // locale, for fear of letters that a terminal lacks; the game draws its own.
    std::vector<std::string> tags;
    const auto add = [&](std::string_view locale) {
        std::string tag(locale.substr(0, locale.find_first_of(".@")));
        if (!tag.empty() && tag != "C" && tag != "POSIX") {
            std::ranges::replace(tag, '_', '-');
            tags.push_back(tag);
        }
    };
    const std::string list = variable("LANGUAGE");
    for (const auto entry : std::views::split(list, ':')) {
        add(std::string_view(entry.begin(), entry.end()));
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = variable(name); !locale.empty()) {
            add(locale);
            break;
        }
    }
    return tags;
}

} // namespace larkmoor::desktop
