/*
 * Flattens settings.json once, in the constructor, into a map from slash-joined paths to strings
 * that lookups then read. A FileError leaves the map empty, so every lookup logs and gives "".
 */
#include "platform/assets/Settings.hpp"

#include "platform/assets/AssetFolder.hpp"
#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

namespace larkmoor {

Settings::Settings(const AssetFolder& assets) {
    const std::string path = assetPath("settings.json");
    try {
        // With exceptions off, malformed text parses to a discarded value, which the object check
        // also refuses.
        const auto tree = nlohmann::json::parse(assets.read(path), nullptr, false);
        if (!tree.is_object()) {
            throw FileError("not a JSON object");
        }
        const nlohmann::json flat = tree.flatten();
        for (const auto& [pointer, value] : flat.items()) {
            // An empty object flattens to one null under an empty pointer, on which substr(1)
            // would throw.
            if (value.is_string()) {
                values_[pointer.substr(1)] = value.get<std::string>();
            }
        }
    } catch (const FileError& error) {
        logLoadFailure(path, error);
    }
}

std::string Settings::operator[](const std::string& path) const {
    const auto found = values_.find(path);
    if (found == values_.end()) {
        logLine("settings.json has no \"{}\"", path);
        return "";
    }
    return found->second;
}

} // namespace larkmoor
