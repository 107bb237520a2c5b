#include "platform/services/Store.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace larkmoor {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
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
    constexpr int MOST_KEPT = 1000;
    for (int number = 1; number <= MOST_KEPT; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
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

const json& Store::valueOf(std::string_view key) const {
    static const json NONE;
    return has(key) ? data_->at(key) : NONE;
}

std::optional<bool> Store::boolean(std::string_view key) const {
    const json& value = valueOf(key);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::int32_t> Store::integer(std::string_view key) const {
    const json& value = valueOf(key);
    const bool fits = value.is_number_integer() && value.get<double>() >= INT32_MIN &&
                      value.get<double>() <= INT32_MAX;
    return fits ? std::optional(value.get<std::int32_t>()) : std::nullopt;
}

std::optional<std::string> Store::text(std::string_view key) const {
    const json& value = valueOf(key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<Store::List> Store::list(std::string_view key) const {
    const json& value = valueOf(key);
    if (!value.is_array()) {
        return std::nullopt;
    }
    List texts;
    for (const json& entry : value) {
        if (entry.is_string()) {
            texts.push_back(entry.get<std::string>());
        }
    }
    return texts;
}

void Store::set(std::string_view key, const Value& value) {
    std::visit([&](const auto& held) { (*data_)[key] = held; }, value);
}

void Store::flush() {
    const std::string contents = data_->dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    try {
        if (blocked_) {
            throw FileError("that would overwrite what could not be read");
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
