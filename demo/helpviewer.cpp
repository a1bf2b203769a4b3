// SPDX-License-Identifier: LGPL-2.1-or-later
#include "helpviewer.h"

#include "browserservice.h"
#include "windowtext.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace spinview {

namespace {

constexpr int defaultWidth = 680;
constexpr int defaultHeight = 560;
constexpr int documentMargin = 12;

bool isExternal(const QUrl &link)
{
    const QString scheme = link.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
}

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    installTexts();
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Zerezivu 控件演示程序 帮助"));

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("helpText"));
    // Links are followed by hand: the text browser would try to load a web
    // address as a document instead of handing it to the browser.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    connect(m_text, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    m_text->document()->setDocumentMargin(documentMargin);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(defaultWidth, defaultHeight);
}

HelpViewer *HelpViewer::open(const QString &helpFile)
{
    auto *viewer = new HelpViewer;
    viewer->load(helpFile);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void HelpViewer::load(const QString &helpFile)
{
    const QFileInfo info(helpFile);
    m_loaded = info.isFile() && info.isReadable();
    if (m_loaded) {
        // The file name does not say HTML, so the type is given explicitly.
        m_text->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    } else {
        m_text->clearHistory();
        m_text->setHtml(tr("<p><b>找不到帮助文件：%1</b></p>"
                           "<p>请确认帮助文件与演示程序安装在一起，或重新安装演示程序。</p>")
                            .arg(QDir::toNativeSeparators(info.absoluteFilePath()).toHtmlEscaped()));
    }
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->minimum());
}

void HelpViewer::followLink(const QUrl &link)
{
    if (isExternal(link)) {
        // The browser runs on its own; a failure to start it is not reported.
        (void)zol::BrowserService::instance().open(link);
        return;
    }
    if (m_loaded)
        m_text->setSource(m_text->source().resolved(link), QTextDocument::HtmlResource);
}

} // namespace spinview
