// SPDX-License-Identifier: LGPL-2.1-or-later
#include "windowtext.h"

#include "products.h"
#include "translations.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace spinview {

namespace {

// Pixels between the maker heading and each contact line in createContactSection.
constexpr int lineSpacing = 4;
constexpr int headingPointSize = 11;

// Fitting a text: the narrowest stretch, the smallest size and the steps.
constexpr int narrowestStretch = 75;
// Each pass narrows by five points of stretch: from 100 the tries are 95, 90, 85, 80 and 75.
constexpr int stretchStep = 5;
constexpr double smallestPointSize = 6.0;
// After that the size drops by half a point per try; a 9-point font tries 8.5, 8.0 and so on down
// to 6.0.
constexpr double pointSizeStep = 0.5;

// Measures the text's advance on one line; a text exactly width pixels wide counts as fitting.
bool fits(const QFont &font, const QString &text, int width)
{
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

} // namespace

void installTexts() { zol::Translations::install(QStringLiteral("spinview")); }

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

QFont fittingFont(const QFont &font, const QString &text, int width)
{
    if (fits(font, text, width))
        return font;
    QFont fitted = font;
    // Narrower letters keep the text as tall as its neighbours; only when
    // that is not enough does it get smaller.
    const int stretch = font.stretch() > 0 ? font.stretch() : int(QFont::Unstretched);
    // The starting stretch is 100 when the font has none set (0), so the first try is 95.
    for (int narrower = stretch - stretchStep; narrower >= narrowestStretch; narrower -= stretchStep) {
        fitted.setStretch(narrower);
        if (fits(fitted, text, width))
            return fitted;
    }
    // Size steps start from the original point size but keep the last stretch tried, because
    // fitted still carries it from the loop above.
    for (double size = font.pointSizeF() - pointSizeStep; size >= smallestPointSize; size -= pointSizeStep) {
        fitted.setPointSizeF(size);
        if (fits(fitted, text, width))
            return fitted;
    }
    // When nothing fits, the result has the narrowest stretch and the smallest size tried, which
    // is never below 6 points.
    return fitted;
}

void usePaperLook(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(palette);
    // Auto-fill makes the widget paint the palette's Window colour behind its children; without it
    // the white would not show.
    window->setAutoFillBackground(true);
}

QWidget *createContactSection(QWidget *window, const QStringList &lines)
{
    auto *section = new QWidget(window);
    auto *layout = new QVBoxLayout(section);
    // No margins, so the section's text lines up with wherever the window places the section.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(lineSpacing);

    auto *maker = textLabel(section, makerName(), QStringLiteral("lblMaker"));
    maker->setFont(scaledFont(window, headingPointSize, true));
    layout->addWidget(maker);

    // Labels are numbered from 0 in line order, giving lblContact0, lblContact1 and so on; an
    // empty list yields only the heading.
    int index = 0;
    for (const QString &line : lines)
        layout->addWidget(textLabel(section, line, QStringLiteral("lblContact%1").arg(index++)));
    return section;
}

} // namespace spinview
