#include "desktop/Locale.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace larkmoor::desktop {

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
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* locale = locales; locale != nullptr && locale->language != nullptr;
         ++locale) {
        tags.emplace_back(locale->language);
        if (locale->country != nullptr) {
            tags.back() += std::string("-") + locale->country;
        }
    }
    SDL_free(locales);
    return tags;
}

} // namespace larkmoor::desktop
