// SPDX-License-Identifier: LGPL-2.1-or-later
#include "replacementfile.h"

#include "regularfile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zerezivu {

namespace {

constexpr mode_t newFileMode = 0666; // less the umask
constexpr mode_t permissionBits = 07777;
constexpr std::size_t streamBufferSize = 64 * 1024;
// As many links as the kernel follows in one path.
constexpr int maxLinkHops = 40;
constexpr std::size_t linkBufferSize = 256;
// The temporary file is "~", the target's name without its extension, "-",
// randomLength random characters and ".tmp": ~Zerezivu-x3Fq9a.tmp. A name
// that exists already is never opened; another one is drawn instead.
constexpr std::string_view temporaryPrefix = "~";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t randomLength = 6;
constexpr int nameAttempts = 100;
// Room left in a file name (NAME_MAX bytes) for the prefix, the random part
// and the suffix.
constexpr std::size_t maxStemBytes = NAME_MAX - 32;

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joined(const std::string &folder, const std::string &name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Where a symbolic link points; false with errno set when it cannot be read.
bool readLink(const std::string &link, std::string &target)
{
    std::string buffer(linkBufferSize, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return false;
        if (std::size_t(length) < buffer.size()) {
            target.assign(buffer.data(), std::size_t(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The file that path leads to through symbolic links, as the kernel follows
// them; a link to a name that does not exist yet leads to that name. 0, or
// the errno of a link that cannot be read or of too many links.
int resolveLinks(const std::string &path, std::string &resolved)
{
    resolved = path;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat info
        {
        };
        // Missing or not a link: this is the file. Other errors show when
        // the file is opened or replaced.
        if (::lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;
        std::string target;
        if (!readLink(resolved, target))
            return errno;
        if (target.empty())
            return ENOENT;
        resolved = target.front() == '/' ? target : joined(folderOf(resolved), target);
    }
    return ELOOP;
}

// The stem of the temporary file's name: the target's name without its last
// extension, cut to leave room for the rest.
std::string temporaryStem(const std::string &targetName)
{
    const std::size_t dot = targetName.rfind('.');
    std::string stem = dot == std::string::npos || dot == 0 ? targetName : targetName.substr(0, dot);
    if (stem.size() > maxStemBytes)
        stem.resize(maxStemBytes);
    return stem;
}

std::uint64_t randomSeed()
{
    std::uint64_t seed = 0;
    if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) == ssize_t(sizeof seed))
        return seed;
    // Without the kernel's generator the names are only less varied: an
    // existing name is still never opened.
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ (std::uint64_t(::getpid()) << 32);
}

} // namespace

ReplacementFile::ReplacementFile(std::string targetPath)
    : m_targetPath(std::move(targetPath))
{ }

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::fail(int error)
{
    m_error = error != 0 ? error : EIO;
    discard();
    return false;
}

bool ReplacementFile::createTemporary()
{
    const std::string folder = folderOf(m_resolvedPath);
    const std::string stem = std::string(temporaryPrefix) + temporaryStem(nameOf(m_resolvedPath)) + "-";
    std::mt19937_64 engine(randomSeed());
    std::uniform_int_distribution<std::size_t> pick(0, nameCharacters.size() - 1);
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        std::string name = stem;
        for (std::size_t i = 0; i < randomLength; ++i)
            name += nameCharacters[pick(engine)];
        name += temporarySuffix;
        const std::string path = joined(folder, name);
        // O_EXCL: a file, folder or link of that name is never opened.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fail(errno);
        }
        m_temporaryPath = path;
        m_stream = ::fdopen(fd, "wb");
        if (!m_stream) {
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
        return true;
    }
    return fail(EEXIST);
}

bool ReplacementFile::open()
{
    discard();
    if (const int error = resolveLinks(m_targetPath, m_resolvedPath); error != 0)
        return fail(error);
    if (const int error = RegularFile::checkTarget(m_resolvedPath); error != 0)
        return fail(error);
    if (!createTemporary())
        return false;
    // The new content takes the place of the old file: it keeps the file's
    // owner where this process may give it, and its permissions.
    const int fd = ::fileno(m_stream);
    struct stat target
    {
    };
    if (::stat(m_resolvedPath.c_str(), &target) == 0) {
        struct stat made
        {
        };
        if (::fstat(fd, &made) == 0 && (made.st_uid != target.st_uid || made.st_gid != target.st_gid)) {
            // Refused unless this process may give the file away; then the
            // new file stays its own.
            [[maybe_unused]] const int given = ::fchown(fd, target.st_uid, target.st_gid);
        }
        (void)::fchmod(fd, target.st_mode & permissionBits);
    }
    std::setvbuf(m_stream, nullptr, _IOFBF, streamBufferSize);
    return true;
}

bool ReplacementFile::finishTemporary()
{
    if (!m_stream)
        return fail(EBADF);
    errno = 0;
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
        return fail(errno);
    if (::fsync(::fileno(m_stream)) != 0)
        return fail(errno);
    std::FILE *stream = m_stream;
    m_stream = nullptr;
    if (std::fclose(stream) != 0)
        return fail(errno);
    return true;
}

void ReplacementFile::syncFolder()
{
    // Make the rename itself durable; a folder that cannot be synced still
    // holds the new file.
    const int folder = ::open(folderOf(m_resolvedPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
}

bool ReplacementFile::commit()
{
    if (!finishTemporary())
        return false;
    // Checked again at the last moment: something put in the target's place
    // since open() is not replaced either.
    if (const int error = RegularFile::checkTarget(m_resolvedPath); error != 0)
        return fail(error);
    if (::rename(m_temporaryPath.c_str(), m_resolvedPath.c_str()) != 0)
        return fail(errno);
    m_temporaryPath.clear();
    syncFolder();
    return true;
}

bool ReplacementFile::commitNew()
{
    if (!finishTemporary())
        return false;
    // A second name for the new file, which link() gives only where none
    // exists; then the temporary name goes.
    if (::link(m_temporaryPath.c_str(), m_resolvedPath.c_str()) == 0) {
        (void)::unlink(m_temporaryPath.c_str());
    } else {
        // A file system without hard links is left the rename, after a
        // last look for the target.
        const int error = errno;
        if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS)
            return fail(error);
        struct stat existing
        {
        };
        if (::lstat(m_resolvedPath.c_str(), &existing) == 0)
            return fail(EEXIST);
        if (::rename(m_temporaryPath.c_str(), m_resolvedPath.c_str()) != 0)
            return fail(errno);
    }
    m_temporaryPath.clear();
    syncFolder();
    return true;
}

void ReplacementFile::discard()
{
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (!m_temporaryPath.empty()) {
        ::unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
}

} // namespace zerezivu
