// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace spinview {

// Shows the demo program's help file, an HTML document, in a text browser
// (objectName "helpText"). Links to web or mail addresses go to the system's
// browser; links inside the help file are followed in place. A missing help
// file is reported inside the viewer, naming the path. The window deletes
// itself when closed.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Creates a viewer, loads helpFile at its top and shows it.
    static HelpViewer *open(const QString &helpFile);

    // Loads helpFile and shows it from the top, or a note that it is missing.
    void load(const QString &helpFile);

private:
    void followLink(const QUrl &link);

    QTextBrowser *m_text = nullptr;
    // Whether the last load found the file.
    bool m_loaded = false;
};

} // namespace spinview
