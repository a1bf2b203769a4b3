// SPDX-License-Identifier: LGPL-2.1-or-later
#include "aboutdialog.h"

#include "aboutcontent.h"
#include "controlicon.h"
#include "controlpages.h"
#include "dialogservice.h"
#include "twips.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace zerezivu {

namespace {

QPointer<AboutDialog> &sharedDialog()
{
    static QPointer<AboutDialog> dialog;
    return dialog;
}

const QSize dialogTwips(5565, 3765);
const QRect okButtonTwips(2280, 3240, 975, 315);

const AboutLayout dialogLayout {
    QRect(270, 120, 5055, 1395), // frame
    QRect(210, 330, 480, 480), // icon, in the frame
    QRect(810, 300, 3105, 225), // product line, in the frame
    QPoint(810, 720), // first detail line, in the frame
    QPoint(390, 1620), // detail lines below the frame
    QPoint(1440, 2880), // home page
};

} // namespace

AboutDialog::AboutDialog()
    : QDialog(nullptr,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    installPageTexts();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("关于 Zerezivu 控件"));
    setWindowIcon(QPixmap::fromImage(controlIcon()));
    setFixedSize(zol::twipsToPixels(this, dialogTwips));
    AboutContent::build(this, dialogLayout);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(zol::twipsToPixels(this, okButtonTwips));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

bool AboutDialog::isLoaded() { return !sharedDialog().isNull(); }

void AboutDialog::unload()
{
    AboutDialog *dialog = sharedDialog().data();
    if (!dialog)
        return;
    sharedDialog().clear();
    // The dialog may still be inside its modal loop: end the loop and let
    // the event loop delete it.
    dialog->done(QDialog::Rejected);
    dialog->deleteLater();
}

void AboutDialog::showModal()
{
    unload();
    QPointer<AboutDialog> dialog = new AboutDialog;
    sharedDialog() = dialog;
    zol::DialogService::instance().execModal(*dialog);
    // Closing the dialog unloads it, unless another one took its place meanwhile.
    if (dialog && sharedDialog() == dialog)
        unload();
}

} // namespace zerezivu
