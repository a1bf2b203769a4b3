// SPDX-License-Identifier: LGPL-2.1-or-later
#include "propertydialog.h"

#include "componentloader.h"
#include "componentregistry.h"
#include "controlobject.h"
#include "dialogservice.h"
#include "fontpage.h"
#include "hostedcontrol.h"
#include "pagefactory.h"
#include "propertypage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zol {

namespace {

// A page the control names but whose class cannot be created: an empty tab.
class EmptyPage : public PropertyPage
{
public:
    EmptyPage(const QString &name, QWidget *parent)
        : PropertyPage(parent)
        , m_name(name)
    {
        // The object name is the name from the control's page list, so page(name) finds this tab
        // by that name.
        setObjectName(name);
    }
    QString caption() const override { return m_name; }

private:
    QString m_name;
};

// Skips null entries and controls whose end has been asked for, since HostedControl::control() is
// null for those; the result may be empty.
QList<ControlObject *> controlsOf(const QList<HostedControl *> &selection)
{
    QList<ControlObject *> controls;
    for (HostedControl *hosted : selection) {
        if (hosted && hosted->control())
            controls.append(hosted->control());
    }
    return controls;
}

// Page classes are registered under "<type library>.<page name>".
std::optional<QUuid> pageClassId(const QUuid &controlClass, const QString &pageName)
{
    // Returns nullopt when the control class or its type library is not registered; a library
    // named Lib and a page named General give the prog id Lib.General.
    const auto registered = ComponentRegistry::findClass(controlClass);
    if (!registered)
        return std::nullopt;
    const auto library = ComponentRegistry::findTypeLibrary(registered->typeLibrary);
    if (!library)
        return std::nullopt;
    return ComponentRegistry::classIdFromProgId(library->name + QLatin1Char('.') + pageName);
}

} // namespace

// The class identifier and name come from the first entry of the selection; an empty selection or
// a null first entry gives a null class id and an empty name.
PropertyDialog::PropertyDialog(const QList<HostedControl *> &selection, QWidget *parent)
    : PropertyDialog(controlsOf(selection),
        selection.isEmpty() || !selection.first() ? QUuid() : selection.first()->classId(),
        selection.isEmpty() || !selection.first() ? QString() : selection.first()->name(), parent)
{ }

PropertyDialog::PropertyDialog(const QList<ControlObject *> &controls, const QUuid &classId,
    const QString &controlName, QWidget *parent, const PageMaker &makePage)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
{
    // Installed before the tr() calls below so that the captions and buttons are translated.
    PropertyPage::installTexts();
    setObjectName(QStringLiteral("PropertyDialog"));
    setWindowTitle(tr("%1 属性").arg(controlName));
    m_tabs->setObjectName(QStringLiteral("pages"));
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    // Apply is kept enabled only while some page is marked changed; updateApplyButton sets it.
    m_apply = buttons->button(QDialogButtonBox::Apply);
    m_apply->setText(tr("应用(&A)"));
    m_apply->setObjectName(QStringLiteral("cmdApply"));
    // OK and Cancel go through accept and reject to done(), which applies on OK and ends the pages
    // in both cases.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &PropertyDialog::apply);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // Only the first control's page list decides the tabs, but each page still gets the whole list
    // through setSelection.
    if (!controls.isEmpty()) {
        for (const QString &name : controls.first()->propertyPages())
            addPage(name, controls, classId, makePage);
    }
    // Apply starts disabled unless a page marked itself changed while taking its selection.
    updateApplyButton();
}

// Ends the pages when done() has not, such as a dialog destroyed without being closed.
PropertyDialog::~PropertyDialog() { endPages(); }

void PropertyDialog::endPages()
{
    // Pages end once, when the dialog closes or goes.
    if (m_ended)
        return;
    m_ended = true;
    for (PropertyPage *page : std::as_const(m_pages))
        page->pageEnded();
}

void PropertyDialog::addPage(const QString &name, const QList<ControlObject *> &controls,
    const QUuid &classId, const PageMaker &makePage)
{
    // Order of look-up: the standard font page, then the caller's maker, then a registered page
    // class for the control class; when every step fails an EmptyPage keeps the tab under its
    // name.
    PropertyPage *page = nullptr;
    if (name == QLatin1String(StandardFontPage)) {
        page = new FontPage;
    } else if (std::unique_ptr<PropertyPage> made = makePage ? makePage(name) : nullptr) {
        // The tab widget takes the page as a child on addTab, so the dialog's widget tree owns it.
        page = made.release();
    } else if (const auto pageId = pageClassId(classId, name)) {
        Result<std::unique_ptr<PropertyPage>> created = PageFactory::createRegistered(*pageId);
        // A registry error is dropped here; the page falls back to an EmptyPage.
        if (created)
            page = std::move(created).value().release();
    }
    if (!page)
        page = new EmptyPage(name, nullptr);
    // The tab caption comes from the page itself, not from the name in the control's list.
    m_tabs->addTab(page, page->caption());
    m_pages.append(page);
    // Connected before setSelection, so a page that marks itself changed while taking the
    // selection already updates Apply.
    connect(page, &PropertyPage::changedStateChanged, this, &PropertyDialog::updateApplyButton);
    page->setSelection(controls);
}

// Matches object names; the first match wins and nullptr means no page has that name.
PropertyPage *PropertyDialog::page(const QString &name) const
{
    for (PropertyPage *page : m_pages) {
        if (page->objectName() == name)
            return page;
    }
    return nullptr;
}

// Unchanged pages are skipped, and applied is emitted even when no page was changed.
void PropertyDialog::apply()
{
    for (PropertyPage *page : std::as_const(m_pages)) {
        if (!page->isChanged())
            continue;
        page->apply();
        // Cleared after apply, so the next Apply does nothing for this page until it is edited
        // again.
        page->setChanged(false);
    }
    updateApplyButton();
    Q_EMIT applied();
}

void PropertyDialog::updateApplyButton()
{
    bool changed = false;
    for (PropertyPage *page : std::as_const(m_pages))
        changed = changed || page->isChanged();
    m_apply->setEnabled(changed);
}

// Accepted applies before the pages end, so OK keeps pending edits; any other result, such as
// Cancel, ends the pages without applying.
void PropertyDialog::done(int result)
{
    if (result == QDialog::Accepted)
        apply();
    endPages();
    QDialog::done(result);
}

int PropertyDialog::run(const QList<HostedControl *> &selection, QWidget *parent)
{
    // The dialog lives on the stack, so it and its pages go when run returns.
    PropertyDialog dialog(selection, parent);
    return DialogService::instance().execModal(dialog);
}

int PropertyDialog::run(const QList<ControlObject *> &controls, const QUuid &classId,
    const QString &controlName, QWidget *parent, const PageMaker &makePage)
{
    PropertyDialog dialog(controls, classId, controlName, parent, makePage);
    return DialogService::instance().execModal(dialog);
}

} // namespace zol
