// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace spinview {

// Text helpers shared by Spinview's side windows.

// Installs Spinview's English texts where the user's language asks for
// them; every window calls it before its first text.
void installTexts();

// A plain-text label with an objectName, so tests can find it.
QLabel *textLabel(QWidget *parent, const QString &text, const QString &name);

// The widget's font at another point size and weight.
QFont scaledFont(const QWidget *widget, int pointSize, bool bold);

// The font in which text fits width pixels: font itself when the text fits,
// otherwise first narrowed (down to three quarters of its width) and then
// made smaller, step by step, until it fits. Below a legible size it stops
// shrinking, so a text that fits nowhere comes back at that size.
QFont fittingFont(const QFont &font, const QString &text, int width);

// Black text on white, filled: the look of the sales windows.
void usePaperLook(QWidget *window);

// The maker's name as a heading ("lblMaker") over one label per line
// ("lblContact0", ...), stacked in a section of the window.
QWidget *createContactSection(QWidget *window, const QStringList &lines);

} // namespace spinview
