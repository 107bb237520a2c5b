#include "platform/core/Files.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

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

} // namespace

std::string readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        throw FileError(error.message());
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
