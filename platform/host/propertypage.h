// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "controlobject.h"
#include "zolhost_export.h"

#include <QList>
#include <QWidget>

namespace zol {

class ControlObject;

// A design-time property page, shown as one tab of the property dialog. It
// works on the first control of the selection, marks itself changed, is told
// to apply and when it ends.
class ZOLHOST_EXPORT PropertyPage : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyPage(QWidget *parent = nullptr);
    ~PropertyPage() override;

    // Installs the English texts of the host's pages and property dialog
    // where the user's language asks for them.
    static void installTexts();

    // Caption of the page's tab.
    virtual QString caption() const = 0;

    void setSelection(const QList<ControlObject *> &controls);
    const QList<ControlObject *> &selection() const { return m_selection; }
    ControlObject *firstSelected() const { return m_selection.value(0); }

    bool isChanged() const { return m_changed; }
    void setChanged(bool changed);

    // The frame calls these.
    virtual void apply() { }
    virtual void pageEnded() { }

Q_SIGNALS:
    void changedStateChanged(bool changed);

protected:
    virtual void selectionChanged() { }

private:
    QList<ControlObject *> m_selection;
    bool m_changed = false;
};

} // namespace zol
