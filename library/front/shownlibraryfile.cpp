// SPDX-License-Identifier: LGPL-2.1-or-later
#include "shownlibraryfile.h"

#include "dialogservice.h"
#include "librarymessages.h"
#include "recordtext.h"

namespace zerezivu {

ShownLibraryFile::ShownLibraryFile(const QString &libraryPath)
    : m_file(libraryPath)
{ }

// LibraryFile calls this through the LibraryQuestions base when the library is missing; only Yes
// creates it, and any other answer counts as No.
bool ShownLibraryFile::createLibrary(const QString &libraryPath)
{
    return zol::DialogService::instance().question(
               LibraryMessages::createQuestion(libraryPath), LibraryMessages::createTitle())
        == zol::MessageResult::Yes;
}

LibraryOutcome ShownLibraryFile::shown(const LibraryReport &report)
{
    // Only a report with a problem opens the error box; outcomes such as Missing, Declined or
    // NoSuchEntry return without any message.
    if (report.problem != LibraryProblem::None)
        zol::DialogService::instance().error(LibraryMessages::text(report), LibraryMessages::errorTitle());
    return report.outcome;
}

LibraryListing ShownLibraryFile::shown(const LibraryDescriptions &read)
{
    LibraryListing listing;
    // Descriptions are decoded even when the report carries a problem, so the whole records read
    // before a truncated one still reach the caller along with the error.
    listing.descriptions.reserve(qsizetype(read.descriptions.size()));
    for (const std::string &description : read.descriptions)
        listing.descriptions.append(RecordText::decode(description));
    listing.outcome = shown(read.report);
    return listing;
}

LibraryListing ShownLibraryFile::readLibrary(const QString &path) { return shown(m_file.readLibrary(path)); }

LibraryOutcome ShownLibraryFile::readEntry(const QString &path, qsizetype index)
{
    return shown(m_file.readEntry(path, index));
}

LibraryOutcome ShownLibraryFile::writeConfigFile(const QString &path, const ConfigRecord &record)
{
    return shown(m_file.writeConfigFile(path, record));
}

LibraryOutcome ShownLibraryFile::appendEntry(const ConfigRecord &record)
{
    // *this is passed as the question asker, so the create question comes from createLibrary above
    // and opens while LibraryFile holds no lock.
    return shown(m_file.appendEntry(record, *this));
}

LibraryOutcome ShownLibraryFile::replaceEntry(qsizetype index, const ConfigRecord &record)
{
    return shown(m_file.replaceEntry(index, record));
}

LibraryOutcome ShownLibraryFile::removeEntry(qsizetype index) { return shown(m_file.removeEntry(index)); }

LibraryListing ShownLibraryFile::importLibrary(const QString &path)
{
    // While the library is missing, LibraryFile may ask the create question again for each record
    // it imports.
    return shown(m_file.importLibrary(path, *this));
}

} // namespace zerezivu
