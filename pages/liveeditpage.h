// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "oletypes.h"
#include "propertypage.h"
#include "result.h"
#include "variant.h"

#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zerezivu {

class CommonDialog;

// A property page that writes every edit to the first selected control at
// once, through the control's setters, and marks itself changed. Filling
// the page from the control runs with the loading guard off, so the editing
// controls' handlers do nothing then. Places are given in twips.
class LiveEditPage : public zol::PropertyPage
{
    Q_OBJECT
public:
    // The picture filter of the open-file dialog: eight pairs, NUL-separated.
    static const QString PictureFilter;

    explicit LiveEditPage(QWidget *parent = nullptr);
    ~LiveEditPage() override;

    // Apply only refreshes the control: every edit was written already.
    void apply() override;
    void pageEnded() override;

    // The page's dialog wrapper, made on first use; null before.
    CommonDialog *commonDialog() const { return m_dialog.get(); }

    // Reads the number a text starts with: "12abc" is 12, "abc" and "" are 0.
    static double leadingNumber(const QString &text);

protected:
    void selectionChanged() override;
    // Copies the control's values into the page's controls, each step on its own.
    virtual void fill() = 0;

    struct SpinBox
    {
        QScrollBar *bar = nullptr;
        QLabel *label = nullptr;
    };

    QWidget *addFrame(const QString &caption, const QRect &twips);
    QLabel *addCaption(QWidget *holder, const QString &text, QPoint topLeftTwips);
    // A caption right-aligned to end just left of `control`, on its row.
    QLabel *addCaptionLeftOf(QWidget *holder, const QString &text, const QWidget *control);
    SpinBox addSpinBox(QWidget *holder, const QString &property, const QString &barName,
        const QString &labelName, QPoint barTwips, QPoint labelTwips, int minimum, int maximum,
        int barWidthTwips, QSize labelSizeTwips);
    QComboBox *addList(QWidget *holder, const QString &property, const QString &name,
        const QStringList &entries, const QRect &twips, int valueOffset);
    QPushButton *addColorButton(
        QWidget *holder, const QString &property, const QString &name, const QRect &twips);
    QPushButton *addPictureButton(QWidget *holder, const QString &property, const QString &name,
        const QString &caption, const QRect &twips);
    QCheckBox *addCheckBox(QWidget *holder, const QString &property, const QString &name,
        const QString &caption, const QRect &twips);
    QLineEdit *addNumberBox(
        QWidget *holder, const QString &property, const QString &name, const QRect &twips);

    // Fill steps: each reads one property and fails on its own.
    std::optional<zol::Variant> read(const QString &property) const;
    void fillSpinBox(const SpinBox &spin, const QString &property);
    void fillList(QComboBox *list, const QString &property, int valueOffset);
    void fillColor(QPushButton *button, const QString &property);
    void fillCheckBox(QCheckBox *box, const QString &property);
    void fillNumberBox(QLineEdit *box, const QString &property);

    static void showColor(QPushButton *button, zol::OleColor color);
    static zol::OleColor colorOf(const QPushButton *button);

    QRect pixels(const QRect &twips) const;
    QPoint pixels(QPoint twips) const;

private:
    // Writes an edit through the control's setter and marks the page changed.
    zol::Status write(const QString &property, const zol::Variant &value);
    CommonDialog &dialog();

    std::unique_ptr<CommonDialog> m_dialog;
    bool m_loaded = false; // the loading guard: edits count only while it is on
};

} // namespace zerezivu
