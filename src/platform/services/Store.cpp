#include "platform/services/Store.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace larkmoor {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int MOST_KEPT = 1000;

/// The game writes an object of flags, texts, numbers and short lists of texts: two levels and a
/// few kilobytes. These bounds leave later versions room for more. Past them a file is damage,
/// which every flush would print anew: slowly, hugely, or nested deep enough, past the stack.
constexpr int MOST_DEPTH = 16;
constexpr std::uintmax_t MOST_BYTES = std::uintmax_t(1) << 20;

/// As a flush writes it.
template <typename Json>
std::string printed(const Json& data) {
    return data.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

fs::path asideName(const fs::path& file, int number) {
    return fmt::format("{}.damaged-{}", file.string(), number);
}

/// In the order of `Store::Value`.
constexpr std::array<std::string_view, std::variant_size_v<Store::Value>> KINDS{
    "true or false", "a whole number", "a text", "a list of texts"};
constexpr std::size_t FLAG = 0;
constexpr std::size_t NUMBER = 1;
constexpr std::size_t TEXT = 2;
constexpr std::size_t LIST = 3;
constexpr std::size_t OTHER_KIND = KINDS.size();
static_assert(std::is_same_v<std::variant_alternative_t<LIST, Store::Value>, Store::List>);

/// Its index in `Store::Value`, or OTHER_KIND.
std::size_t kindOf(const json& value) {
    if (value.is_boolean()) {
        return FLAG;
    }
    if (value.is_number_integer()) {
        const bool fits = value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
        return fits ? NUMBER : OTHER_KIND;
    }
    if (value.is_string()) {
        return TEXT;
    }
    const bool isList = value.is_array() && std::ranges::all_of(value, &json::is_string);
    return isList ? LIST : OTHER_KIND;
}

std::string shortly(const json& value) {
    constexpr std::size_t MOST_SHOWN = 60;
    const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > MOST_SHOWN ? text.substr(0, MOST_SHOWN) + "..." : text;
}

/// What a flush or a clear leaves on the disk: `contents` in the file and its copy, or neither.
struct Write {
    fs::path file;
    fs::path copy;
    std::optional<std::string> contents;
    bool keepAsideFirst = false;
};

void perform(const Write& write);

/// Writes the stores in the order of their flushes, off the game's thread: syncing a file to the
/// disk can take longer than a frame. A write that is still waiting gives way to a newer one of the
/// same file. The thread lasts while there is something to write, so a child that a process forks
/// while nothing is being written starts one of its own; and every write is done before the
/// program ends.
class Writer {
public:
    Writer() = default;
    ~Writer() { waitForAll(); }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void add(Write write) {
        const std::scoped_lock lock(mutex_);
        if (!writes_.empty() && writes_.back().file == write.file) {
            write.keepAsideFirst |= writes_.back().keepAsideFirst;
            writes_.back() = std::move(write);
        } else {
            writes_.push_back(std::move(write));
        }
        if (!writing_) {
            writing_ = true;
            std::thread([this] { work(); }).detach();
        }
    }

    void waitForAll() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !writing_; });
    }

    void waitFor(const fs::path& file) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] {
            return file != performing_ && std::ranges::none_of(writes_, [&](const Write& write) {
                       return write.file == file;
                   });
        });
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (!writes_.empty()) {
            const Write write = std::move(writes_.front());
            writes_.pop_front();
            performing_ = write.file;
            lock.unlock();
            perform(write);
            lock.lock();
            performing_.clear();
            done_.notify_all();
        }
        writing_ = false;
        done_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable done_;
    std::deque<Write> writes_;
    fs::path performing_;
    bool writing_ = false;
};

Writer& writer() {
    static Writer instance;
    return instance;
}

/// Copies a file whose values of another kind are about to be replaced to a name of its own.
void keepAside(const fs::path& file) {
    if (!isThere(file)) {
        return;
    }
    for (int number = 1; number <= MOST_KEPT; ++number) {
        std::error_code failed;
        if (const fs::path aside = asideName(file, number);
            !isThere(aside) && fs::copy_file(file, aside, failed)) {
            logLine("{} had values of another kind, which are now replaced. It is kept as {}",
                    file.string(), aside.string());
            return;
        }
    }
    logLine("{} had values of another kind, which are now replaced. It cannot be kept",
            file.string());
}

void perform(const Write& write) {
    if (!write.contents) {
        // The copy goes first: left alone, it would bring everything back.
        for (const fs::path& file : {write.copy, write.file}) {
            if (isThere(file) && std::remove(file.c_str()) != 0) {
                logLine("Cannot remove {}", file.string());
            }
        }
        return;
    }
    if (write.keepAsideFirst) {
        keepAside(write.file);
    }
    // The copy is the last good one until the file has been written.
    for (const fs::path& file : {write.file, write.copy}) {
        try {
            replaceFile(file, *write.contents);
        } catch (const FileError& error) {
            logLine("Cannot save {}: {}", file.string(), error.what());
            return;
        }
    }
}

} // namespace

void Store::waitForWrites() {
    writer().waitForAll();
}

fs::path Store::fileFor(const fs::path& folder, const std::string& name) {
    return folder / (name + ".json");
}

template <typename Json>
Json Store::contentsOf(const fs::path& file) {
    Json contents;
    try {
        contents =
            parseShallow<Json>(readFile(file, MOST_BYTES), MOST_DEPTH,
                               FileError(fmt::format("nested more than {} deep", MOST_DEPTH)));
    } catch (const typename Json::parse_error&) {
        throw FileError("not a JSON object");
    }
    if (!contents.is_object()) {
        throw FileError("not a JSON object");
    }
    if (printed(contents).size() > MOST_BYTES) {
        throw FileError(fmt::format("more than {} bytes once laid out", MOST_BYTES));
    }
    return contents;
}

template json Store::contentsOf<json>(const fs::path& file);
template nlohmann::ordered_json Store::contentsOf<nlohmann::ordered_json>(const fs::path& file);

Store::Store(fs::path file)
    : file_(std::move(file)), copy_(file_.string() + ".good"),
      data_(std::make_unique<json>(json::object())) {
    writer().waitFor(file_); // which also makes the writer outlive the store
    if (adopt(file_)) {
        keepLastGood();
    } else if (adopt(copy_)) {
        logLine("Going on with {}", copy_.string());
        flush();
    }
}

Store::~Store() {
    writer().waitFor(file_);
}

bool Store::adopt(const fs::path& file) {
    if (!isThere(file)) {
        return false;
    }
    try {
        *data_ = contentsOf<json>(file);
        return true;
    } catch (const FileError& error) {
        setAside(file, error.what());
        return false;
    }
}

void Store::keepLastGood() {
    if (!isThere(copy_)) {
        return;
    }
    try {
        json copy = contentsOf<json>(copy_);
        if (copy != *data_) {
            lastGood_ = std::make_unique<json>(std::move(copy));
        }
    } catch (const FileError&) {
        // The next flush writes it anew; until then the file itself is the good one.
    }
}

void Store::setAside(const fs::path& file, const std::string& reason) {
    for (int number = 1; number <= MOST_KEPT; ++number) {
        const fs::path aside = asideName(file, number);
        if (!isThere(aside) && std::rename(file.c_str(), aside.c_str()) == 0) {
            logLine("Cannot read {}: {}. It is now {}", file.string(), reason, aside.string());
            return;
        }
    }
    logLine("Cannot read {}: {}. It cannot be set aside either", file.string(), reason);
    blocked_ = true;
}

bool Store::empty() const {
    return data_->empty();
}

bool Store::has(std::string_view key) const {
    return data_->contains(key);
}

const json* Store::valueOf(std::string_view key, std::size_t kind) const {
    const auto found = data_->find(key);
    if (found == data_->end()) {
        return nullptr;
    }
    if (kindOf(*found) == kind) {
        return &*found;
    }
    const bool firstTime = reported_.emplace(key).second;
    if (lastGood_ != nullptr) {
        if (const auto good = lastGood_->find(key);
            good != lastGood_->end() && kindOf(*good) == kind) {
            logLine("{}: {} holds {}, not {}; {} holds {}, which counts", file_.string(), key,
                    shortly(*found), KINDS.at(kind), copy_.string(), shortly(*good));
            *found = *good;
            replacedOtherKind_ = true;
            return &*found;
        }
    }
    // A list keeps its texts, whatever else it holds.
    const bool usable = kind == LIST && found->is_array();
    if (firstTime) {
        logLine("{}: {} holds {}, not {}; {}", file_.string(), key, shortly(*found), KINDS.at(kind),
                usable ? "only its texts count" : "it counts as unset");
    }
    return usable ? &*found : nullptr;
}

std::optional<bool> Store::boolean(std::string_view key) const {
    const json* value = valueOf(key, FLAG);
    return value != nullptr ? std::optional(value->get<bool>()) : std::nullopt;
}

std::optional<std::int32_t> Store::integer(std::string_view key) const {
    const json* value = valueOf(key, NUMBER);
    return value != nullptr ? std::optional(value->get<std::int32_t>()) : std::nullopt;
}

std::optional<std::string> Store::text(std::string_view key) const {
    const json* value = valueOf(key, TEXT);
    return value != nullptr ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<Store::List> Store::list(std::string_view key) const {
    const json* value = valueOf(key, LIST);
    if (value == nullptr) {
        return std::nullopt;
    }
    List texts;
    for (const json& entry : *value) {
        if (entry.is_string()) {
            texts.push_back(entry.get<std::string>());
        }
    }
    return texts;
}

void Store::set(std::string_view key, const Value& value) {
    if (const auto found = data_->find(key);
        found != data_->end() && kindOf(*found) != value.index()) {
        replacedOtherKind_ = true;
    }
    std::visit([&](const auto& held) { (*data_)[key] = held; }, value);
    if (lastGood_ != nullptr) {
        lastGood_->erase(key);
    }
}

void Store::flush() {
    if (blocked_) {
        logLine("Cannot save {}: that would overwrite what could not be read", file_.string());
        return;
    }
    writer().add({.file = file_,
                  .copy = copy_,
                  .contents = printed(*data_),
                  .keepAsideFirst = std::exchange(replacedOtherKind_, false)});
}

void Store::clear() {
    data_->clear();
    lastGood_.reset();
    if (blocked_) {
        logLine("Cannot remove {} or {}", copy_.string(), file_.string());
        return;
    }
    writer().add({.file = file_, .copy = copy_, .contents = std::nullopt});
}

} // namespace larkmoor
