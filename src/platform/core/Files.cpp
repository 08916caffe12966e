/*
 * Reads a whole file into a string, and replaces one by way of a temporary file in the same
 * folder. The new bytes are written and synced under the temporary name first and only then
 * renamed over the target, so a failed write leaves the target alone.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace thornvale {
namespace {

namespace fs = std::filesystem;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int descriptor, std::string_view bytes)
{
    // A write may take fewer bytes than it was given, so the loop goes on with the rest; one that
    // a signal interrupted is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(descriptor) == 0 ? std::error_code() : lastError();
}

} // namespace

std::optional<std::string> Files::read(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;

    std::ifstream stream(file, std::ios::binary);
    // If the file has shrunk since its size was taken, the read comes up short and the result is
    // nothing.
    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::error_code Files::replace(const fs::path& file, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        return error;

    // Named after the process, so that two running copies of the game never write into one file.
    const std::string temporary = file.string() + "." + std::to_string(::getpid()) + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return lastError();

    error = writeAndSync(descriptor, bytes);
    // An error from closing counts only if there was none before, so the first cause is returned.
    if (::close(descriptor) != 0 && !error)
        error = lastError();
    if (!error)
        fs::rename(temporary, file, error);
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

} // namespace thornvale
