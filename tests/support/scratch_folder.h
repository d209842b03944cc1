// A temporary folder that is removed with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace support {

inline std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "orvanta-XXXXXX") {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot create " + path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    /// Something that ends meanwhile may take a file of its own away, so a second try may be needed.
    ~ScratchFolder() {
        std::error_code failed;
        for (int tries = 0; tries < 3 && std::filesystem::remove_all(path_, failed) == static_cast<std::uintmax_t>(-1);
             ++tries)
            ;
    }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }
    auto entryCount() const { return std::distance(std::filesystem::directory_iterator(path_), {}); }

private:
    std::string path_;
};

} // namespace support
