#include "files/SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace quendry {

namespace fs = std::filesystem;

namespace {

FileOutcome failedBecause(std::string reason)
{
    return {FileStatus::Failed, std::move(reason)};
}

FileOutcome notAFile(std::string what)
{
    return {FileStatus::NotAFile, std::move(what)};
}

FileBytes withOutcome(FileOutcome outcome)
{
    FileBytes result;
    result.outcome = std::move(outcome);
    return result;
}

fs::path folderOf(const fs::path& path)
{
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// "cannot read P: reason", built by appending.
std::string cannot(std::string_view verb, const fs::path& path, std::string_view reason)
{
    std::string message = "cannot ";
    message.append(verb).append(" ").append(path.string()).append(": ").append(reason);
    return message;
}

// The reason of an outcome as the command-line tool words it.
std::string reasonOf(const FileOutcome& outcome)
{
    if (outcome.status == FileStatus::NotAFile)
        return std::string("it is ").append(outcome.reason);
    return outcome.reason;
}

} // namespace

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

FileOutcome failed(int error)
{
    return failedBecause(std::strerror(error));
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

// What stands at the name itself when it is neither a regular file nor a link, in words; nothing
// for those and for a missing name.
std::optional<std::string> notAFileAt(const fs::path& path)
{
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0 || S_ISLNK(link.st_mode))
        return std::nullopt;
    return notRegular(link.st_mode);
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
    std::string name = ".";
    name.append(path.filename().string().substr(0, 200))
        .append(".")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(counter++))
        .append(".tmp");
    return path.parent_path() / name;
}

// Writes every byte, going on after a partial write or an interruption; the error number, or 0.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Opens the name only when it is (or links to) a regular file, checked before opening and again on
// what was opened, without waiting for a writer should it have turned into a FIFO meanwhile.
FileOutcome openRegular(const fs::path& path, int& fd, std::uintmax_t& size)
{
    fd = -1;
    struct stat before { };
    if (::stat(path.c_str(), &before) != 0) {
        const int error = errno;
        return {error == ENOENT ? FileStatus::Missing : FileStatus::Failed, std::strerror(error)};
    }
    if (const auto what = notRegular(before.st_mode))
        return notAFile(*what);
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    struct stat opened { };
    if (::fstat(fd, &opened) != 0)
        return failed(errno);
    if (const auto what = notRegular(opened.st_mode))
        return notAFile(*what);
    size = static_cast<std::uintmax_t>(opened.st_size);
    return {};
}

FileBytes readRange(const fs::path& path, std::uintmax_t limit, bool tail)
{
    FileBytes result;
    int fd = -1;
    result.outcome = openRegular(path, fd, result.size);
    Descriptor file(fd);
    if (!result.ok())
        return result;
    if (!tail && result.size > limit)
        return {{FileStatus::TooLarge, {}}, {}, result.size};

    std::string& bytes = result.bytes;
    if (tail) {
        const std::uintmax_t count = std::min(result.size, limit);
        const auto start = static_cast<off_t>(result.size - count);
        bytes.resize(static_cast<std::size_t>(count));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(file.get(), bytes.data() + done, bytes.size() - done,
                start + static_cast<off_t>(done));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return withOutcome(failed(errno));
            }
            if (got == 0)
                break; // the file shrank meanwhile
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return result;
    }

    // One byte past the limit tells a file that grew too large while it was read.
    const std::size_t most = limit >= SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(limit) + 1;
    bytes.resize(std::min(static_cast<std::size_t>(result.size) + 1, most));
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
            return withOutcome(failed(errno));
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    if (filled > limit)
        return {{FileStatus::TooLarge, {}}, {}, filled};
    return result;
}

// Adds the bytes to a name that is a regular file or nothing, never following a link.
FileOutcome appendToRegular(const fs::path& path, std::string_view bytes)
{
    // O_NONBLOCK: should a FIFO have taken the file's place since the check, opening it does not
    // wait; O_NOFOLLOW: nor is a link that took its place followed.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return failed(errno);
    struct stat opened { };
    if (::fstat(file.get(), &opened) != 0)
        return failed(errno);
    if (const auto what = notRegular(opened.st_mode))
        return notAFile(*what);
    int error = writeAll(file.get(), bytes);
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    // The bytes are in the file whole or not at all; should cutting fail too, the reason of the
    // failed write is still the one to give.
    if (error != 0) {
        [[maybe_unused]] const int cut = ::ftruncate(file.get(), opened.st_size);
    }
    if (const int closed = file.close(); error == 0)
        error = closed;
    return error == 0 ? FileOutcome{} : failed(error);
}

// A second name for the file; nothing when the file system has no such names (then it is copied).
std::optional<FileOutcome> secondName(const fs::path& path, const fs::path& copy)
{
    // link() names the file itself, or the link itself when path is one; nothing is read.
    if (::link(path.c_str(), copy.c_str()) == 0)
        return FileOutcome{};
    if (errno == EEXIST)
        return failed(EEXIST);
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyNotWritable(const fs::path& path)
{
    const auto cannotWrite = [&](std::string_view reason) { return cannot("write", path, reason); };
    struct stat link { };
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT)
            return cannotWrite(std::strerror(errno));
        struct stat folder { };
        const fs::path parent = folderOf(path);
        if (::stat(parent.c_str(), &folder) != 0)
            return cannotWrite("the folder " + parent.string() + " cannot be used: " + std::strerror(errno));
        if (!S_ISDIR(folder.st_mode))
            return cannotWrite(parent.string() + " is not a folder");
        if (::access(parent.c_str(), W_OK) != 0)
            return cannotWrite(std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISLNK(link.st_mode)) {
        if (const auto what = notRegular(link.st_mode))
            return cannotWrite("it is " + *what);
        // A file its owner made read-only is not replaced behind that.
        if (::access(path.c_str(), W_OK) != 0)
            return cannotWrite(std::strerror(errno));
    } else {
        // A link is replaced, not followed; but one that leads to something other than a file
        // was not made to be written over.
        struct stat target { };
        if (::stat(path.c_str(), &target) == 0)
            if (const auto what = notRegular(target.st_mode))
                return cannotWrite("it is a link to " + *what);
    }
    // The new file is made in the folder, which must take it.
    if (::access(folderOf(path).c_str(), W_OK) != 0)
        return cannotWrite(std::strerror(errno));
    return std::nullopt;
}

FileOutcome replaceFile(const fs::path& path, std::string_view bytes)
{
    if (auto what = notAFileAt(path))
        return notAFile(std::move(*what));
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
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);
    Descriptor file(fd);

    auto fail = [&](int error) {
        if (file.get() >= 0)
            file.close();
        ::unlink(temporary.c_str());
        return failed(error);
    };
    if (replacing) {
        // Best effort: a user who may not give the file to its owner still gets the mode.
        [[maybe_unused]] const int given = ::fchown(file.get(), old.st_uid, old.st_gid);
        if (::fchmod(file.get(), old.st_mode & 07777) != 0)
            return fail(errno);
    }
    if (const int error = writeAll(file.get(), bytes))
        return fail(error);
    // The data is on the disk before the old file goes: a full disk shows here at the latest.
    if (::fsync(file.get()) != 0)
        return fail(errno);
    if (const int error = file.close())
        return fail(error);
    // rename() replaces the name itself: a link, never its target; a file of several names,
    // only under this one.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(errno);
    // The rename itself reaches the disk with the folder; the file is complete either way.
    if (const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

bool sameContent(const fs::path& first, const fs::path& second, std::uintmax_t limit)
{
    struct stat a { };
    struct stat b { };
    if (::lstat(first.c_str(), &a) != 0 || ::lstat(second.c_str(), &b) != 0)
        return false;
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        return true;
    if (!S_ISREG(a.st_mode) || !S_ISREG(b.st_mode) || a.st_size != b.st_size)
        return false;
    const FileBytes one = readFile(first, limit);
    const FileBytes other = readFile(second, limit);
    return one.ok() && other.ok() && one.bytes == other.bytes;
}

#else // _WIN32

// Windows: the same contract with the standard library. Windows has no FIFOs or devices among
// ordinary paths, and std::filesystem::rename replaces the target in one step.
namespace {

FileOutcome failed(const std::error_code& error)
{
    return failedBecause(error.message());
}

std::optional<std::string> notRegular(const fs::file_status& status)
{
    if (fs::is_regular_file(status))
        return std::nullopt;
    if (fs::is_directory(status))
        return "a folder";
    return "not a regular file";
}

std::optional<std::string> notAFileAt(const fs::path& path)
{
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (!fs::exists(link) || fs::is_symlink(link))
        return std::nullopt;
    return notRegular(link);
}

FileBytes readRange(const fs::path& path, std::uintmax_t limit, bool tail)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return withOutcome(
            {FileStatus::Missing, std::make_error_code(std::errc::no_such_file_or_directory).message()});
    if (error)
        return withOutcome(failed(error));
    if (const auto what = notRegular(status))
        return withOutcome(notAFile(*what));
    FileBytes result;
    result.size = fs::file_size(path, error);
    if (error)
        return withOutcome(failed(error));
    if (!tail && result.size > limit)
        return {{FileStatus::TooLarge, {}}, {}, result.size};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return withOutcome(failedBecause("it cannot be opened"));
    // One byte past the size tells a file that grew too large while it was read.
    const std::uintmax_t count = tail ? std::min(result.size, limit) : result.size + 1;
    if (tail)
        file.seekg(static_cast<std::streamoff>(result.size - count));
    result.bytes.resize(static_cast<std::size_t>(count));
    file.read(result.bytes.data(), static_cast<std::streamsize>(count));
    if (file.bad())
        return withOutcome(failedBecause("it could not be read"));
    result.bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (!tail && result.bytes.size() > limit)
        return {{FileStatus::TooLarge, {}}, {}, result.bytes.size()};
    return result;
}

FileOutcome appendToRegular(const fs::path& path, std::string_view bytes)
{
    std::error_code error;
    const std::uintmax_t before = fs::exists(path, error) ? fs::file_size(path, error) : 0;
    if (error)
        return failed(error);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file)
        return failedBecause("the file cannot be opened");
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    bool written = static_cast<bool>(file);
    file.close();
    written = written && static_cast<bool>(file);
    if (written)
        return {};
    fs::resize_file(path, before, error);
    return failedBecause("the file could not be written in full");
}

std::optional<FileOutcome> secondName(const fs::path& path, const fs::path& copy)
{
    std::error_code error;
    fs::create_hard_link(path, copy, error);
    if (!error)
        return FileOutcome{};
    if (fs::exists(fs::symlink_status(copy, error)))
        return failed(std::make_error_code(std::errc::file_exists));
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyNotWritable(const fs::path& path)
{
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (!fs::exists(link)) {
        if (!fs::is_directory(folderOf(path), error))
            return cannot("write", path, "the folder " + folderOf(path).string() + " cannot be used");
        return std::nullopt;
    }
    const fs::file_status target = fs::is_symlink(link) ? fs::status(path, error) : link;
    if (fs::exists(target))
        if (const auto what = notRegular(target))
            return cannot("write", path, (fs::is_symlink(link) ? "it is a link to " : "it is ") + *what);
    return std::nullopt;
}

FileOutcome replaceFile(const fs::path& path, std::string_view bytes)
{
    if (auto what = notAFileAt(path))
        return notAFile(std::move(*what));
    std::error_code error;
    fs::path temporary = path;
    temporary += ".quendry-new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        bool written = static_cast<bool>(file);
        file.close();
        if (!written || !file) {
            fs::remove(temporary, error);
            return failedBecause("the file could not be written in full");
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failed(error);
    }
    return {};
}

bool sameContent(const fs::path& first, const fs::path& second, std::uintmax_t limit)
{
    std::error_code error;
    if (fs::equivalent(first, second, error))
        return true;
    const std::uintmax_t size = fs::file_size(first, error);
    if (error || fs::file_size(second, error) != size || error)
        return false;
    const FileBytes one = readFile(first, limit);
    const FileBytes other = readFile(second, limit);
    return one.ok() && other.ok() && one.bytes == other.bytes;
}

#endif // _WIN32

FileBytes readFile(const fs::path& path, std::uintmax_t limit)
{
    return readRange(path, limit, false);
}

FileBytes readFileTail(const fs::path& path, std::uintmax_t limit)
{
    return readRange(path, limit, true);
}

bool isLink(const fs::path& path)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

bool isRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::status(path, error));
}

FileOutcome appendToFile(const fs::path& path, std::string_view bytes)
{
    if (!isLink(path)) {
        if (auto what = notAFileAt(path))
            return notAFile(std::move(*what));
        return appendToRegular(path, bytes);
    }
    // The link becomes a regular file that holds what the target held, then the bytes; a link
    // that leads nowhere becomes a file of the bytes alone.
    FileBytes original = readFile(path, UINTMAX_MAX);
    if (original.outcome.status == FileStatus::NotAFile || original.outcome.status == FileStatus::Failed)
        return original.outcome;
    original.bytes.append(bytes);
    return replaceFile(path, original.bytes);
}

FileOutcome keepCopy(const fs::path& path, const fs::path& copy, std::uintmax_t limit)
{
    if (auto named = secondName(path, copy))
        return *named;
    std::error_code error;
    if (fs::exists(fs::symlink_status(copy, error)))
        return failedBecause(std::make_error_code(std::errc::file_exists).message());
    const FileBytes original = readFile(path, limit);
    if (!original.ok())
        return original.outcome;
    return replaceFile(copy, original.bytes);
}

std::optional<std::string> writeFileSafely(const fs::path& path, std::string_view bytes)
{
    if (auto why = whyNotWritable(path))
        return why;
    const FileOutcome outcome = replaceFile(path, bytes);
    if (outcome.ok())
        return std::nullopt;
    return cannot("write", path, reasonOf(outcome));
}

std::optional<std::string> readFileSafely(
    const fs::path& path, std::size_t limit, std::string& bytes, std::string_view tooLarge)
{
    bytes.clear();
    FileBytes read = readFile(path, limit);
    if (read.ok()) {
        bytes = std::move(read.bytes);
        return std::nullopt;
    }
    if (read.outcome.status != FileStatus::TooLarge)
        return cannot("read", path, reasonOf(read.outcome));
    if (!tooLarge.empty())
        return cannot("read", path, tooLarge);
    return cannot("read", path, "it is too large (the limit is " + byteLimitText(limit) + ")");
}

} // namespace quendry
