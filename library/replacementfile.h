// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <cstdio>
#include <string>

namespace zerezivu {

// New content for a file, written to a temporary file beside it and put in
// its place by one rename: whatever happens before the rename (a full disk,
// an error, the process ending), the file keeps its old content whole.
//
// A target reached through symbolic links is resolved first: the file the
// links lead to is replaced and the links stay links. The temporary file is
// made afresh under a name that did not exist before, in the folder of the
// resolved target, so no file of the user's is ever truncated or replaced
// but the target itself.
class ReplacementFile
{
public:
    explicit ReplacementFile(std::string targetPath);
    // Discards the temporary file unless committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Creates the temporary file, with the permissions of the target when
    // it exists. A target that exists and is not a regular file (a device, a
    // FIFO, a folder) is refused with RegularFile::NotRegular: it is never
    // replaced by a file.
    bool open();
    // The stream to write the new content to; valid after open().
    std::FILE *stream() const { return m_stream; }
    // Flushes the content to the disk, closes the temporary file and renames
    // it to the target. On failure the temporary file is removed and the
    // target is left as it was.
    bool commit();
    // As commit(), but only while the target does not exist: a target that
    // appeared meanwhile is kept and the commit fails with EEXIST.
    bool commitNew();
    void discard();

    // The file that is replaced: the target with its links resolved; known
    // after open().
    const std::string &resolvedPath() const { return m_resolvedPath; }
    // The temporary file's name while it exists; empty otherwise.
    const std::string &temporaryPath() const { return m_temporaryPath; }

    // The errno of what failed.
    int error() const { return m_error; }

private:
    bool fail(int error);
    bool createTemporary();
    // Flushes, syncs and closes the temporary file.
    bool finishTemporary();
    void syncFolder();

    std::string m_targetPath;
    std::string m_resolvedPath;
    std::string m_temporaryPath;
    std::FILE *m_stream = nullptr;
    int m_error = 0;
};

} // namespace zerezivu
