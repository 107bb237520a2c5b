#include "platform/services/Store.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace larkmoor {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int MOST_KEPT = 1000;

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

} // namespace

fs::path Store::fileFor(const fs::path& folder, const std::string& name) {
    return folder / (name + ".json");
}

Store::Store(fs::path file)
    : file_(std::move(file)), copy_(file_.string() + ".good"),
      data_(std::make_unique<json>(json::object())) {
    if (!adopt(file_) && adopt(copy_)) {
        logLine("Going on with {}", copy_.string());
        flush();
    }
}

Store::~Store() = default;

bool Store::adopt(const fs::path& file) {
    if (!isThere(file)) {
        return false;
    }
    try {
        json parsed = json::parse(readFile(file), nullptr, false);
        if (!parsed.is_object()) {
            throw FileError("not a JSON object");
        }
        *data_ = std::move(parsed);
        return true;
    } catch (const FileError& error) {
        setAside(file, error.what());
        return false;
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
    // A list keeps its texts, whatever else it holds.
    const bool usable = kindOf(*found) == kind || (kind == LIST && found->is_array());
    if (kindOf(*found) != kind && reported_.emplace(key).second) {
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
}

void Store::keepAside() {
    if (!isThere(file_)) {
        return;
    }
    for (int number = 1; number <= MOST_KEPT; ++number) {
        std::error_code failed;
        if (const fs::path aside = asideName(file_, number);
            !isThere(aside) && fs::copy_file(file_, aside, failed)) {
            logLine("{} had values of another kind, which are now replaced. It is kept as {}",
                    file_.string(), aside.string());
            return;
        }
    }
    logLine("{} had values of another kind, which are now replaced. It cannot be kept",
            file_.string());
}

void Store::flush() {
    const std::string contents = data_->dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    try {
        if (blocked_) {
            throw FileError("that would overwrite what could not be read");
        }
        if (std::exchange(replacedOtherKind_, false)) {
            keepAside();
        }
        replaceFile(file_, contents);
        replaceFile(copy_, contents);
    } catch (const FileError& error) {
        logLine("Cannot save {}: {}", file_.string(), error.what());
    }
}

void Store::clear() {
    data_->clear();
    // The copy goes first: left alone, it would bring everything back.
    for (const fs::path& file : {copy_, file_}) {
        if (blocked_ || (isThere(file) && std::remove(file.c_str()) != 0)) {
            logLine("Cannot remove {}", file.string());
        }
    }
}

} // namespace larkmoor
