#pragma once

#include <span>
#include <string>
#include <vector>

namespace larkmoor {

/// One file of texts/: a table's texts in one language, a line each. A backslash and an n stand for
/// a line break.
struct TextFile {
    std::string_view table; ///< its folder
    std::string_view language;
    std::string_view lines;
};

/// The build writes this list.
std::span<const TextFile> textFiles();

/// A table's texts in one language.
class TextTable {
public:
    /// Holds no texts.
    TextTable() = default;
    /// English, unless the table has a file for exactly that code.
    TextTable(std::string_view table, std::string_view language);

    std::size_t size() const { return texts_.size(); }
    /// Empty for an index that the table does not have.
    std::string operator[](int index) const;

private:
    std::vector<std::string_view> texts_;
};

} // namespace larkmoor
