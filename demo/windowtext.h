#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace spinview {

// Text helpers shared by the static sales windows.

// A plain-text label with an objectName, so tests can find it.
QLabel *textLabel(QWidget *parent, const QString &text, const QString &name);

// The widget's font at another point size and weight.
QFont scaledFont(const QWidget *widget, int pointSize, bool bold);

} // namespace spinview
