// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "propertypage.h"

#include <QString>

#include <memory>
#include <string>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace zerezivu {

class CommonDialog;
class ShownLibraryFile;

// The Library page pageLibrary: saved configurations in the library file.
// The list and the library correspond position by position; every action
// takes effect at once on the file and the control, so the page never marks
// itself changed.
class LibraryPage : public zol::PropertyPage
{
    Q_OBJECT
public:
    static const QString ConfigFilter;
    static const QString ConfigExtension;

    // The library at `libraryPath`, or where LibraryLocation puts it.
    explicit LibraryPage(QWidget *parent = nullptr, const QString &libraryPath = QString());
    ~LibraryPage() override;

    QString caption() const override;
    void pageEnded() override;

    ShownLibraryFile &library() { return *m_library; }

    void add();
    void modify();
    void remove();
    void applySelected();
    void exportEntry();
    void importEntries();

private:
    // The highlighted entry, or -1 when none is.
    int selectedRow() const;
    bool checkDescription();
    void captureInto();
    CommonDialog &dialog();

    // A text of the entry last applied, as its box showed it and as the file
    // held it. While the box still shows it, the file's bytes are written
    // back: the notes box gives every line break as LF and the code page
    // cannot show every byte, so taking the box's text would change an
    // entry that the user did not edit.
    struct ReadText
    {
        QString shown;
        std::string stored;
    };
    static std::string storedOr(
        const ReadText &read, const QString &shown, std::string (*encode)(const QString &));

    std::unique_ptr<ShownLibraryFile> m_library;
    std::unique_ptr<CommonDialog> m_dialog;
    QLineEdit *m_description;
    QListWidget *m_list;
    QPlainTextEdit *m_notes;
    ReadText m_readDescription;
    ReadText m_readNotes;
};

} // namespace zerezivu
