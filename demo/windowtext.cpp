#include "windowtext.h"

#include "products.h"

#include <QLabel>
#include <QVBoxLayout>

namespace spinview {

namespace {

constexpr int lineSpacing = 4;
constexpr int headingPointSize = 11;

} // namespace

QLabel *textLabel(QWidget *parent, const QString &text, const QString &name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont scaledFont(const QWidget *widget, int pointSize, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void usePaperLook(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QWidget *createContactSection(QWidget *window, const QStringList &lines)
{
    auto *section = new QWidget(window);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(lineSpacing);

    auto *maker = textLabel(section, makerName(), QStringLiteral("lblMaker"));
    maker->setFont(scaledFont(window, headingPointSize, true));
    layout->addWidget(maker);

    int index = 0;
    for (const QString &line : lines)
        layout->addWidget(textLabel(section, line, QStringLiteral("lblContact%1").arg(index++)));
    return section;
}

} // namespace spinview
