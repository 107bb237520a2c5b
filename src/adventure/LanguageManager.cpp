#include "adventure/LanguageManager.hpp"

#include "platform/Run.hpp"
#include "platform/services/Services.hpp"
#include "story/TextTable.hpp"

namespace larkmoor::LanguageManager {

namespace {

/// Some devices have no code for Arabic, and give it away only in their list of preferences.
std::string detectIfArabicLang(const DeviceFacts& device) {
    const auto& preferred = device.preferredLanguages;
    const bool isArabic = device.language == "xu" && !preferred.empty() &&
                          preferred.front().find("ar-") != std::string::npos;
    return isArabic ? "ar" : device.language;
}

struct Tables {
    std::string linguaDevice =
        detectIfArabicLang(run().services().device); ///< the device's language
    TextTable contentArchive{"messages", linguaDevice};
    TextTable dialogArchive{"dialogs", linguaDevice};
};

} // namespace

void init() {
    run().state<Tables>();
}

std::string getMessage(int pos) {
    return run().state<Tables>().contentArchive[pos];
}

std::string getDialog(int pos) {
    return run().state<Tables>().dialogArchive[pos];
}

} // namespace larkmoor::LanguageManager
