/*
 * Keeps the demo's messages and dialogues in the state of the run, with one row per language in
 * the order of LANGUAGES. init() fills both archives and picks the row; both getters then read
 * through textOf(), which is told by a pointer to member which archive to use.
 */
#include "extra/Devedadizeri/LanguageManagerNookhaven.hpp"

#include "platform/Run.hpp"
#include "platform/services/Services.hpp"
#include "story/TextTable.hpp"

#include <array>

namespace larkmoor::Devedadizeri::LanguageManagerNookhaven {

namespace {

/// The rows of both tables, as devices and texts/ name their languages.
constexpr std::array<std::string_view, 12> LANGUAGES{"en", "it", "fr", "de",    "ru",    "es",
                                                     "pt", "ja", "ko", "zh-CN", "zh-TW", "tr"};

using Rows = std::vector<TextTable>;

struct Tables {
    /// Asked once, when the class is first used.
    std::string linguaDevice = run().services().device.language;
    /// The row of both tables; none until the first `init()`.
    int numLanguage = -1;
    Rows contentArchive;
    Rows dialogArchive;
};

Rows rowsOf(std::string_view table) {
    Rows rows;
    for (const std::string_view language : LANGUAGES) {
        rows.emplace_back(table, language);
    }
    return rows;
}

// The row is tested before it is used: -1 turned into std::size_t would be a huge index, and at()
// would throw.
std::optional<std::string> textOf(const Rows Tables::*table, int pos) {
    const Tables& tables = run().state<Tables>();
    if (tables.numLanguage < 0) {
        return std::nullopt;
    }
    const TextTable& row = (tables.*table).at(std::size_t(tables.numLanguage));
    if (pos < 0 || std::size_t(pos) >= row.size()) {
        return std::nullopt;
    }
    return row[pos];
}

} // namespace

void init() {
    Tables& tables = run().state<Tables>();
    tables.contentArchive = rowsOf("nookhaven-messages");
    tables.dialogArchive = rowsOf("nookhaven-dialogues");
    for (std::size_t row = 0; row < LANGUAGES.size(); ++row) {
        // The match is exact: "zh-CN" finds its row, but a device that reports "en-US" matches
        // none.
        if (LANGUAGES[row] == tables.linguaDevice) {
            tables.numLanguage = int(row);
        }
    }
    // Row 0 is English. A further init() reloads the texts but keeps the row.
    if (tables.numLanguage == -1) {
        tables.numLanguage = 0;
    }
}

std::optional<std::string> getMessage(int pos) {
    return textOf(&Tables::contentArchive, pos);
}

std::optional<std::string> getDialog(int pos) {
    return textOf(&Tables::dialogArchive, pos);
}

} // namespace larkmoor::Devedadizeri::LanguageManagerNookhaven
