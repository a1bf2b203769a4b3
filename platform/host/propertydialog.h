// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "propertypage.h"
#include "zolhost_export.h"

#include <QDialog>
#include <QList>
#include <QUuid>

#include <functional>
#include <memory>

class QPushButton;
class QTabWidget;

namespace zol {

class ControlObject;
class HostedControl;

// The property dialog of a control: one tab per page the control names, in
// its order, then the standard font page; OK, Cancel and Apply. Pages work
// on the first selected control. Every host opens this same dialog.
class ZOLHOST_EXPORT PropertyDialog : public QDialog
{
    Q_OBJECT
public:
    // Name of the standard font page in a control's page list.
    static constexpr const char *StandardFontPage = StandardFontPageName;

    // Makes the named page, or returns nullptr to leave it to the registry.
    using PageMaker = std::function<std::unique_ptr<PropertyPage>(const QString &name)>;

    explicit PropertyDialog(const QList<HostedControl *> &selection, QWidget *parent = nullptr);
    // For controls that live outside a host container, such as a widget in
    // Qt Designer: the class identifier finds the pages the control names.
    // A program that links the control's code passes `makePage` so that its
    // own pages are used and nothing needs registering.
    PropertyDialog(const QList<ControlObject *> &controls, const QUuid &classId, const QString &controlName,
        QWidget *parent = nullptr, const PageMaker &makePage = {});
    ~PropertyDialog() override;

    // Builds the dialog for the selection and runs it modally through the
    // dialog service; returns the dialog's result.
    static int run(const QList<HostedControl *> &selection, QWidget *parent = nullptr);
    static int run(const QList<ControlObject *> &controls, const QUuid &classId, const QString &controlName,
        QWidget *parent = nullptr, const PageMaker &makePage = {});

    QList<PropertyPage *> pages() const { return m_pages; }
    PropertyPage *page(const QString &name) const;
    // Tells every changed page to apply, then clears the changed marks.
    void apply();

    void done(int result) override;

Q_SIGNALS:
    // The pages applied their edits, from Apply or OK. A host whose pages
    // write at once takes this as the point that Cancel goes back to.
    void applied();

private:
    void addPage(const QString &name, const QList<ControlObject *> &controls, const QUuid &classId,
        const PageMaker &makePage);
    void updateApplyButton();
    void endPages();

    QTabWidget *m_tabs;
    QPushButton *m_apply;
    QList<PropertyPage *> m_pages;
    bool m_ended = false;
};

} // namespace zol
