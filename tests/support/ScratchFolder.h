/*
 * Creates a uniquely named folder in the system's temporary directory and ties its life to that of
 * the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace thornvale {

/// A fresh folder, removed with all that it holds at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "thornvale-XXXXXX";
        // mkdtemp replaces the X's in place, so the name is the real one only after this call.
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("cannot make " + name);
        _path = name;
    }

    // A copy would remove the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ~ScratchFolder()
    {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

    std::filesystem::path write(std::string_view name, std::string_view bytes) const
    {
        const std::filesystem::path file = _path / name;
        // The name may contain folders, as in "a/b.txt".
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::filesystem::path _path;
};

} // namespace thornvale
