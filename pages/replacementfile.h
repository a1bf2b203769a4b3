#pragma once

#include <cstdio>
#include <string>

namespace zerezivu {

// New content for a file, written to a temporary file beside it and put in
// its place by one rename: whatever happens before the rename (a full disk,
// an error, the process ending), the file keeps its old content whole.
class ReplacementFile
{
public:
    ReplacementFile(std::string targetPath, std::string temporaryPath);
    // Discards the temporary file unless committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Creates the temporary file empty, replacing a stale one, with the
    // permissions of the target when it exists.
    bool open();
    // The stream to write the new content to; valid after open().
    std::FILE *stream() const { return m_stream; }
    // Flushes the content to the disk, closes the temporary file and renames
    // it to the target. On failure the temporary file is removed and the
    // target is left as it was.
    bool commit();
    void discard();

    // The errno of what failed.
    int error() const { return m_error; }

private:
    bool fail(int error);

    std::string m_targetPath;
    std::string m_temporaryPath;
    std::FILE *m_stream = nullptr;
    int m_error = 0;
};

} // namespace zerezivu
