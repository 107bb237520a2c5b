/*
 * Picks one table's file from the built-in list and cuts it into lines, which are looked up by
 * index. The lines are views into that file's text, not copies; only a lookup makes a string of
 * its own.
 */
#include "story/TextTable.hpp"

#include <algorithm>

namespace larkmoor {

TextTable::TextTable(std::string_view table, std::string_view language) {
    std::string_view lines;
    for (const TextFile& file : textFiles()) {
        // The exact language replaces English wherever it stands in the list, while English is
        // taken only as long as nothing else has been found.
        if (file.table == table &&
            (file.language == language || (file.language == "en" && lines.empty()))) {
            lines = file.lines;
        }
    }
    while (!lines.empty()) {
        texts_.push_back(lines.substr(0, lines.find('\n')));
        // The last line may lack a line break: for "a\nb" the first pass removes 2 characters, and
        // the second only the 1 that is left.
        lines.remove_prefix(std::min(lines.size(), texts_.back().size() + 1));
    }
}

std::string TextTable::operator[](int index) const {
    constexpr std::string_view LINE_BREAK = "\\n";
    std::string text(index >= 0 && std::size_t(index) < size() ? texts_[std::size_t(index)] : "");
    for (auto at = text.find(LINE_BREAK); at != std::string::npos; at = text.find(LINE_BREAK, at)) {
        text.replace(at, LINE_BREAK.size(), "\n");
    }
    return text;
}

} // namespace larkmoor
