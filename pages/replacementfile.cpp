/*
 * Writes new content to a temporary file and moves it over the target with one rename. open
 * creates the temporary file and hands out a buffered stream; commit flushes, syncs, closes and
 * renames it, then syncs the target's folder; discard, which the destructor also runs, drops an
 * uncommitted temporary file. Every failure goes through fail, which records the errno (EIO when
 * errno is 0) and discards the stream, so error() holds a value after any false return.
 */
#include "replacementfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zerezivu {

namespace {

constexpr mode_t newFileMode = 0666; // less the umask
constexpr mode_t permissionBits = 07777;
constexpr std::size_t streamBufferSize = 64 * 1024;

// Gives the folder to sync after the rename: "a/b" gives "a", "/b" gives "/", and a bare name
// gives ".".
std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

ReplacementFile::ReplacementFile(std::string targetPath, std::string temporaryPath)
    : m_targetPath(std::move(targetPath))
    , m_temporaryPath(std::move(temporaryPath))
{ }

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::fail(int error)
{
    m_error = error != 0 ? error : EIO;
    discard();
    return false;
}

bool ReplacementFile::open()
{
    discard();
    // Never write through a link planted under the temporary name.
    const int fd
        = ::open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, newFileMode);
    if (fd < 0)
        return fail(errno);
    struct stat target
    {
    };
    if (::stat(m_targetPath.c_str(), &target) == 0)
        (void)::fchmod(fd, target.st_mode & permissionBits);
    m_stream = ::fdopen(fd, "wb");
    if (!m_stream) {
        const int error = errno;
        ::close(fd);
        ::unlink(m_temporaryPath.c_str());
        return fail(error);
    }
    std::setvbuf(m_stream, nullptr, _IOFBF, streamBufferSize);
    return true;
}

bool ReplacementFile::commit()
{
    if (!m_stream)
        return fail(EBADF);
    // Cleared so that a stream error that sets no errno reaches fail as 0 and is recorded as EIO.
    errno = 0;
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
        return fail(errno);
    if (::fsync(::fileno(m_stream)) != 0)
        return fail(errno);
    // m_stream is cleared before fclose so that the discard inside fail cannot close the same
    // stream a second time.
    std::FILE *stream = m_stream;
    m_stream = nullptr;
    if (std::fclose(stream) != 0) {
        const int error = errno;
        ::unlink(m_temporaryPath.c_str());
        return fail(error);
    }
    if (::rename(m_temporaryPath.c_str(), m_targetPath.c_str()) != 0) {
        const int error = errno;
        ::unlink(m_temporaryPath.c_str());
        return fail(error);
    }
    // Make the rename itself durable; a folder that cannot be synced still
    // holds the new file.
    const int folder = ::open(folderOf(m_targetPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

void ReplacementFile::discard()
{
    if (!m_stream)
        return;
    std::fclose(m_stream);
    m_stream = nullptr;
    ::unlink(m_temporaryPath.c_str());
}

} // namespace zerezivu
