#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace larkmoor {

/// Keys and values that survive restarts: one JSON file, and beside it the last good copy.
///
/// A file that cannot be read is set aside and the copy takes its place. Keys that the game does
/// not know are kept. A value of another kind than the one asked for is named in the log, and taken
/// from the copy where that holds one of the kind asked for, or else reads as none; before a flush
/// replaces such a value, the file as it was is copied aside.
class Store {
public:
    using List = std::vector<std::string>;
    using Value = std::variant<bool, std::int32_t, std::string, List>;

    static std::filesystem::path fileFor(const std::filesystem::path& folder,
                                         const std::string& name);

    /// The object that a file of a store holds. Throws FileError if it holds none, or one nested
    /// deeper or far larger than any that the game writes: such a file is damaged.
    template <typename Json>
    static Json contentsOf(const std::filesystem::path& file);

    explicit Store(std::filesystem::path file);
    /// Waits for the writes of its file.
    ~Store();

    /// Flushes and clears are written in their order off the caller's thread; this waits until
    /// all of them are on the disk, or have failed.
    static void waitForWrites();

    bool empty() const;
    bool has(std::string_view key) const;

    std::optional<bool> boolean(std::string_view key) const;
    std::optional<std::int32_t> integer(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    std::optional<List> list(std::string_view key) const;

    /// In memory only, until the next flush.
    void set(std::string_view key, const Value& value);

    /// A write that fails is logged and leaves the old file whole.
    void flush();
    /// Removes every key, on disk too.
    void clear();

private:
    /// Null, with a line in the log the first time, unless the key holds that kind of value or the
    /// last good copy does, whose value then takes the place of the other.
    const nlohmann::json* valueOf(std::string_view key, std::size_t kind) const;
    bool adopt(const std::filesystem::path& file);
    void setAside(const std::filesystem::path& file, const std::string& reason);
    void keepLastGood();

    std::filesystem::path file_;
    std::filesystem::path copy_;
    /// Reads mend values of another kind in it.
    std::unique_ptr<nlohmann::json> data_;
    /// The copy as it was when the file was opened, if it held other values. Until a key is set,
    /// its value there is the last good one, though the first flush rewrites the copy.
    std::unique_ptr<nlohmann::json> lastGood_;
    /// A file that could neither be read nor set aside is in the way.
    bool blocked_ = false;
    /// A value of another kind has been replaced since the last flush.
    mutable bool replacedOtherKind_ = false;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace larkmoor
