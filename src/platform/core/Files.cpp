#include "platform/core/Files.hpp"

#include "platform/core/Log.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace larkmoor {

namespace fs = std::filesystem;

namespace {

struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, Close>;

[[noreturn]] void failWithSystemError() {
    throw FileError(std::generic_category().message(errno));
}

void writeAndSync(const fs::path& file, std::string_view contents) {
    const OpenFile out(std::fopen(file.c_str(), "wb"));
    if (!out || std::fwrite(contents.data(), 1, contents.size(), out.get()) != contents.size() ||
        std::fflush(out.get()) != 0 || fsync(fileno(out.get())) != 0) {
        failWithSystemError();
    }
}

/// A new name is on the disk only once its folder is. The file has the name already, so a failure
/// here leaves the new contents in place; it is logged, as a power cut could still lose them.
void syncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system that cannot sync a folder says so with EINVAL, and there is nothing to do.
    if (descriptor < 0 || (fsync(descriptor) != 0 && errno != EINVAL)) {
        logLine("Cannot sync {} after writing {}: {}", folder.string(), file.string(),
                std::generic_category().message(errno));
    }
    if (descriptor >= 0) {
        close(descriptor);
    }
}

} // namespace

std::string readFile(const fs::path& file, std::uintmax_t mostBytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        throw FileError(error.message());
    }
    if (size > mostBytes) {
        throw FileError(fmt::format("more than {} bytes", mostBytes));
    }
    std::string contents(size, '\0');
    const OpenFile in(std::fopen(file.c_str(), "rb"));
    if (!in || std::fread(contents.data(), 1, size, in.get()) != size) {
        failWithSystemError();
    }
    return contents;
}

void replaceFile(const fs::path& file, std::string_view contents) {
    const fs::path temporary = file.string() + ".tmp";
    std::error_code ignored; // a folder that cannot be made fails the write, with the same reason
    fs::create_directories(file.parent_path(), ignored);
    try {
        writeAndSync(temporary, contents);
        if (std::rename(temporary.c_str(), file.c_str()) != 0) {
            failWithSystemError();
        }
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    syncFolderOf(file);
}

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

fs::path defaultAssetFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "GameAssets";
}

} // namespace larkmoor
