// SPDX-License-Identifier: LGPL-2.1-or-later
#include "catalogwindow.h"

#include "windowtext.h"

#include "browserservice.h"
#include "products.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace spinview {

namespace {

// Pixel and point sizes of the window's layout. Because the layout is fixed-size, the window's
// size follows from these and the content.
constexpr int windowMargin = 24;
constexpr int sectionSpacing = 14;
// The number of grid columns; createProductGrid derives the number of rows from it.
constexpr int productColumns = 2;
constexpr int productColumnSpacing = 36;
constexpr int productRowSpacing = 10;
constexpr int titlePointSize = 18;

// Shared by the title and every product name.
const QColor nameColor(0x1a, 0x3c, 0x6e);
const QColor descriptionColor(0x55, 0x55, 0x55);
const QColor linkColor(0, 0, 255);

// Explicit line breaks keep the paragraph's shape, and so the window's fixed
// size, independent of how a word-wrapping label would guess a width.
const char *const introduction = QT_TRANSLATE_NOOP("spinview::CatalogWindow",
    "%1汇集了 Brantor Vell 软件工作室的 %2 种界面控件：仪表、数码显示、时钟、开关与图表。\n"
    "每种控件都是进程内组件库，由宿主程序按类标识创建，通过属性、方法和事件使用。\n"
    "本演示程序展示的就是其中的 Zerezivu 里程表控件。");

// Changes only WindowText in a copy of the label's palette, so the label's other roles stay as
// they were.
void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// A plain horizontal line whose grey comes from the WindowText role of its own palette. The parent
// owns it and the caller places it in a layout.
QFrame *horizontalRule(QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::WindowText, QColor(0xb8, 0xb8, 0xb8));
    rule->setPalette(palette);
    return rule;
}

} // namespace

CatalogWindow::CatalogWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Runs before any text of this window is produced below.
    installTexts();
    setObjectName(QStringLiteral("Library"));
    // The window deletes itself on close, so no pointer to it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(componentPackName());

    usePaperLook(this);

    auto *title = textLabel(this, componentPackName(), QStringLiteral("lblTitle"));
    title->setFont(scaledFont(this, titlePointSize, true));
    setTextColor(title, nameColor);

    // The text is translated first and filled afterwards: %1 takes the pack name and %2 the
    // component count. A translation must therefore keep both placeholders.
    auto *intro
        = textLabel(this, tr(introduction).arg(componentPackName(), QString::number(componentCount())),
            QStringLiteral("lblIntro"));

    // Sections stack top to bottom in the order added: title, introduction, rule, products, rule,
    // contacts.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    page->setSpacing(sectionSpacing);
    page->addWidget(title);
    page->addWidget(intro);
    page->addWidget(horizontalRule(this));
    page->addWidget(createProductGrid());
    page->addWidget(horizontalRule(this));
    page->addWidget(createContactSection());
    // Exactly the size the content needs, and not resizable.
    page->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *CatalogWindow::createProductGrid()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("productGrid"));
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(productColumnSpacing);
    grid->setVerticalSpacing(productRowSpacing);

    // The pack's components; the pack itself is what the window is about.
    const QList<Product> &list = components();
    // Filled column by column, so the list reads down the left column first.
    const int rows = int((list.size() + productColumns - 1) / productColumns);
    // Computed once: a bold font at the window's own point size, used for every product name.
    const QFont nameFont = scaledFont(this, font().pointSize(), true);
    // An empty list never enters the loop, so the rows value of 0 is never divided by.
    for (int index = 0; index < list.size(); ++index) {
        const Product &product = list.at(index);

        auto *entry = new QWidget(area);
        auto *layout = new QVBoxLayout(entry);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);

        // Object names carry the list index, for example lblProduct0 and lblDescription0, so each
        // label can be found by name.
        auto *name = textLabel(entry, product.name, QStringLiteral("lblProduct%1").arg(index));
        name->setFont(nameFont);
        setTextColor(name, nameColor);
        auto *description
            = textLabel(entry, product.description, QStringLiteral("lblDescription%1").arg(index));
        setTextColor(description, descriptionColor);

        layout->addWidget(name);
        layout->addWidget(description);
        // With 5 components rows is 3, so indexes 0–2 fill column 0 and indexes 3–4 fill rows 0–1
        // of column 1.
        grid->addWidget(entry, index % rows, index / rows);
    }
    return area;
}

QWidget *CatalogWindow::createContactSection()
{
    // The web row is appended to the shared contact section's layout. The static_cast relies on
    // that layout being a QVBoxLayout.
    QWidget *section = spinview::createContactSection(this, contactLines());

    const QUrl address = homePage();
    auto *webRow = new QHBoxLayout;
    webRow->setSpacing(0);
    webRow->addWidget(textLabel(section, tr("网址："), QStringLiteral("lblWebSiteCaption")));
    // Kept so eventFilter can tell this label's events from others.
    m_webSite = textLabel(section, address.toString(), QStringLiteral("lblWebSite"));
    QFont linkFont = m_webSite->font();
    linkFont.setUnderline(true);
    m_webSite->setFont(linkFont);
    setTextColor(m_webSite, linkColor);
    m_webSite->setCursor(Qt::PointingHandCursor);
    m_webSite->setToolTip(address.toString());
    // QLabel has no clicked signal, so the window watches the label's mouse events itself.
    m_webSite->installEventFilter(this);
    webRow->addWidget(m_webSite);
    webRow->addStretch();
    static_cast<QVBoxLayout *>(section->layout())->addLayout(webRow);
    return section;
}

bool CatalogWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_webSite && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Like a button: only a left click released over the link counts.
        if (mouse->button() == Qt::LeftButton && m_webSite->rect().contains(mouse->position().toPoint())) {
            // The browser runs on its own; a failure to start it is not reported.
            (void)zol::BrowserService::instance().open(homePage());
            // The release is consumed once the browser has been asked to open; every other event
            // goes to the base class.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace spinview
