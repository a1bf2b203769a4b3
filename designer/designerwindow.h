// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"

#include <QHash>
#include <QList>
#include <QMainWindow>

#include <memory>

class QPlainTextEdit;
class QScrollArea;

namespace zol {
class HostContainer;
class HostedControl;
} // namespace zol

namespace zoldesigner {

class SelectionOverlay;

// A small form designer: place odometers on a form, select them, edit them
// through the control's property dialog and watch them change, save the
// form to a JSON form file and open it again. The control's events and
// change reports show in a log pane.
class DesignerWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit DesignerWindow(QWidget *parent = nullptr);
    ~DesignerWindow() override;

    // Places a new odometer (first placement) at a free spot and selects it.
    zol::Result<zol::HostedControl *> placeOdometer();
    QList<zol::HostedControl *> controls() const;
    QList<zol::HostedControl *> selection() const { return m_selection; }
    void select(zol::HostedControl *control, bool extend = false);

    zol::Status saveForm(const QString &path);
    zol::Status openForm(const QString &path);
    QString formPath() const { return m_formPath; }
    QString log() const;

public Q_SLOTS:
    void newForm();
    void showProperties();
    void showAbout();
    void deleteSelection();
    void openFormInteractively();
    bool saveFormInteractively();
    bool saveFormAsInteractively();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildActions();
    void watch(zol::HostedControl *control);
    void appendLog(const QString &line);
    void updateTitle();
    void updateSelectionFrames();
    // The lowest ZerEzivuN that no control is named (names ignore case).
    QString nextName();
    // The control of that name, whatever its case.
    zol::HostedControl *controlNamed(const QString &name) const;
    void addToIndex(zol::HostedControl *control);
    void removeFromIndex(zol::HostedControl *control);
    QPoint nextFreePosition() const;
    void reportError(const QString &text);

    std::unique_ptr<zol::HostContainer> m_container;
    QWidget *m_canvas;
    QScrollArea *m_scroll;
    QPlainTextEdit *m_log;
    QList<zol::HostedControl *> m_selection;
    QList<SelectionOverlay *> m_frames;
    // The controls by case-folded name, so that naming and finding a
    // control costs the same on a form of thousands.
    QHash<QString, zol::HostedControl *> m_byName;
    // No ZerEzivuN below this number is free.
    int m_lowestFreeNumber = 1;
    QString m_formPath;
    QPoint m_dragStart;
    bool m_modified = false;
};

} // namespace zoldesigner
