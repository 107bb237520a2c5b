#pragma once

#include <map>
#include <string>

namespace larkmoor {

class AssetFolder;

/// The web addresses and store ids of settings.json in the asset folder.
class Settings {
public:
    explicit Settings(const AssetFolder& assets);

    /// By its path in the file, such as "links/newsletter". One that is missing is logged, and
    /// empty.
    std::string operator[](const std::string& path) const;

private:
    std::map<std::string, std::string> values_;
};

} // namespace larkmoor
