#include "files/SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace quendry {

std::string byteLimitText(std::size_t limit)
{
    constexpr std::size_t kilobyte = 1024;
    constexpr std::size_t megabyte = kilobyte * kilobyte;
    if (limit >= megabyte && limit % megabyte == 0)
        return std::to_string(limit / megabyte) + " MB";
    if (limit >= kilobyte && limit % kilobyte == 0)
        return std::to_string(limit / kilobyte) + " KB";
    return std::to_string(limit) + (limit == 1 ? " byte" : " bytes");
}

#ifndef _WIN32

namespace {

namespace fs = std::filesystem;

std::string reason(int error)
{
    return std::strerror(error);
}

// What stands at a path that is not a regular file, in words; nothing for a regular file.
std::optional<std::string> notRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe), not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a regular file";
    if (S_ISSOCK(mode))
        return "a socket, not a regular file";
    return "not a regular file";
}

fs::path folderOf(const fs::path& path)
{
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Closes a descriptor once, whatever path the function takes.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // The error of close(), which is where some file systems report a failed write.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// A name for the new file beside the target, not taken yet: hidden, and short enough for any
// file system however long the target's name is.
fs::path temporaryName(const fs::path& path)
{
    static std::atomic<unsigned> counter{0};
    std::string name = path.filename().string().substr(0, 200);
    name = "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    return path.parent_path() / name;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

std::optional<std::string> whyNotWritable(const fs::path& path)
{
    const std::string cannot = "cannot write " + path.string() + ": ";
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT)
            return cannot + reason(errno);
        struct stat folder { };
        const fs::path parent = folderOf(path);
        if (::stat(parent.c_str(), &folder) != 0)
            return cannot + "the folder " + parent.string() + " cannot be used: " + reason(errno);
        if (!S_ISDIR(folder.st_mode))
            return cannot + parent.string() + " is not a folder";
        if (::access(parent.c_str(), W_OK) != 0)
            return cannot + reason(errno);
        return std::nullopt;
    }
    if (!S_ISLNK(link.st_mode)) {
        if (const auto what = notRegular(link.st_mode))
            return cannot + "it is " + *what;
        // A file its owner made read-only is not replaced behind that.
        if (::access(path.c_str(), W_OK) != 0)
            return cannot + reason(errno);
    } else {
        // A link is replaced, not followed; but one that leads to something other than a file
        // was not made to be written over.
        struct stat target { };
        if (::stat(path.c_str(), &target) == 0)
            if (const auto what = notRegular(target.st_mode))
                return cannot + "it is a link to " + *what;
    }
    // The new file is made in the folder, which must take it.
    if (::access(folderOf(path).c_str(), W_OK) != 0)
        return cannot + reason(errno);
    return std::nullopt;
}

std::optional<std::string> writeFileSafely(const fs::path& path, std::string_view bytes)
{
    if (auto why = whyNotWritable(path))
        return why;
    const std::string cannot = "cannot write " + path.string() + ": ";

    struct stat old { };
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(path);
        // O_EXCL: a name that exists, a link included, is never opened. The mode passes through
        // the umask, as for any new file.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return cannot + reason(errno);
    }
    if (fd < 0)
        return cannot + reason(EEXIST);
    Descriptor file(fd);

    auto fail = [&](int error) -> std::optional<std::string> {
        if (file.get() >= 0)
            file.close();
        ::unlink(temporary.c_str());
        return cannot + reason(error);
    };
    if (replacing) {
        // Best effort: a user who may not give the file to its owner still gets the mode.
        [[maybe_unused]] const int given = ::fchown(file.get(), old.st_uid, old.st_gid);
        if (::fchmod(file.get(), old.st_mode & 07777) != 0)
            return fail(errno);
    }
    if (const int error = writeAll(file.get(), bytes))
        return fail(error);
    if (::fsync(file.get()) != 0)
        return fail(errno);
    if (const int error = file.close())
        return fail(error);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(errno);
    // The rename itself reaches the disk with the folder; the file is complete either way.
    if (const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

std::optional<std::string> readFileSafely(
    const fs::path& path, std::size_t limit, std::string& bytes, std::string_view tooLargeReason)
{
    bytes.clear();
    const std::string cannot = "cannot read " + path.string() + ": ";
    const std::string tooLarge = cannot
        + (tooLargeReason.empty() ? "it is too large (the limit is " + byteLimitText(limit) + ")"
                                  : std::string(tooLargeReason));
    struct stat before { };
    if (::stat(path.c_str(), &before) != 0)
        return cannot + reason(errno);
    if (const auto what = notRegular(before.st_mode))
        return cannot + "it is " + *what;
    if (static_cast<std::uintmax_t>(before.st_size) > limit)
        return tooLarge;

    // O_NONBLOCK: should a FIFO have taken the file's place since, opening it does not wait.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return cannot + reason(errno);
    struct stat opened { };
    if (::fstat(file.get(), &opened) != 0)
        return cannot + reason(errno);
    if (const auto what = notRegular(opened.st_mode))
        return cannot + "it is " + *what;
    if (static_cast<std::uintmax_t>(opened.st_size) > limit)
        return tooLarge;

    // One byte past the limit tells a file that grew too large while it was read.
    const std::size_t most = limit == SIZE_MAX ? limit : limit + 1;
    bytes.resize(std::min(static_cast<std::size_t>(opened.st_size) + 1, most));
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled == most)
                break;
            bytes.resize(std::min(most, std::max<std::size_t>(filled * 2, 4096)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.clear();
            return cannot + reason(error);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    if (filled > limit) {
        bytes.clear();
        return tooLarge;
    }
    return std::nullopt;
}

#else // _WIN32

// Windows: the same contract with the standard library. Windows has no FIFOs or devices among
// ordinary paths, and std::filesystem::rename replaces the target in one step.
namespace {

namespace fs = std::filesystem;

std::optional<std::string> notRegular(const fs::file_status& status)
{
    if (fs::is_regular_file(status))
        return std::nullopt;
    if (fs::is_directory(status))
        return "a folder";
    return "not a regular file";
}

fs::path folderOf(const fs::path& path)
{
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

} // namespace

std::optional<std::string> whyNotWritable(const fs::path& path)
{
    const std::string cannot = "cannot write " + path.string() + ": ";
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (!fs::exists(link)) {
        if (!fs::is_directory(folderOf(path), error))
            return cannot + "the folder " + folderOf(path).string() + " cannot be used";
        return std::nullopt;
    }
    const fs::file_status target = fs::is_symlink(link) ? fs::status(path, error) : link;
    if (fs::exists(target))
        if (const auto what = notRegular(target))
            return cannot + (fs::is_symlink(link) ? "it is a link to " : "it is ") + *what;
    return std::nullopt;
}

std::optional<std::string> writeFileSafely(const fs::path& path, std::string_view bytes)
{
    if (auto why = whyNotWritable(path))
        return why;
    const std::string cannot = "cannot write " + path.string() + ": ";
    fs::path temporary = path;
    temporary += ".quendry-new";
    std::error_code error;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        if (!file) {
            file.close();
            fs::remove(temporary, error);
            return cannot + "the file could not be written in full";
        }
        file.close();
        if (!file) {
            fs::remove(temporary, error);
            return cannot + "the file could not be written in full";
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return cannot + error.message();
    }
    return std::nullopt;
}

std::optional<std::string> readFileSafely(
    const fs::path& path, std::size_t limit, std::string& bytes, std::string_view tooLargeReason)
{
    bytes.clear();
    const std::string cannot = "cannot read " + path.string() + ": ";
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error)
        return cannot + error.message();
    if (const auto what = notRegular(status))
        return cannot + "it is " + *what;
    const std::string tooLarge = cannot
        + (tooLargeReason.empty() ? "it is too large (the limit is " + byteLimitText(limit) + ")"
                                  : std::string(tooLargeReason));
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return cannot + error.message();
    if (size > limit)
        return tooLarge;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return cannot + "it cannot be opened";
    bytes.resize(static_cast<std::size_t>(size) + 1);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) {
        bytes.clear();
        return cannot + "it could not be read";
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > limit) {
        bytes.clear();
        return tooLarge;
    }
    return std::nullopt;
}

#endif // _WIN32

} // namespace quendry
