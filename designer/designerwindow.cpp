// SPDX-License-Identifier: LGPL-2.1-or-later
#include "designerwindow.h"

#include "translations.h"

#include "controlobject.h"
#include "dialogservice.h"
#include "formfile.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "propertydialog.h"
#include "selectionoverlay.h"
#include "widgetsite.h"
#include "zerezivuids.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace zoldesigner {

namespace {

// Minimum size of the form canvas; also the starting height of the canvas pane and the basis of
// the initial window size.
const QSize canvasSize(900, 600);
// Where the first control goes; each later one goes placeStep pixels below the lowest visible
// control.
const QPoint firstPlace(24, 24);
constexpr int placeStep = 24;
constexpr int logHeight = 140;
// Manhattan distance in pixels from the press point before a mouse move counts as a drag, so a
// plain click does not shift the control.
constexpr int dragThreshold = 3;
// Prefix of generated names such as ZerEzivu1; it is matched without regard to case when a freed
// number is given back.
const QString odometerBaseName = QStringLiteral("ZerEzivu");

// Log text of one event argument: its string form, or its type name where it has none.
QString argumentText(const zol::Variant &argument)
{
    return argument.toString().valueOr(zol::Variant::typeName(argument.type()));
}

} // namespace

DesignerWindow::DesignerWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_canvas(new QWidget)
    , m_scroll(new QScrollArea)
    , m_log(new QPlainTextEdit)
{
    // Translations are installed before any tr() call below, so menus, tooltips and messages use
    // them.
    zol::Translations::install(QStringLiteral("zoldesigner"));
    setObjectName(QStringLiteral("zoldesigner"));
    m_canvas->setObjectName(QStringLiteral("form"));
    m_canvas->setMinimumSize(canvasSize);
    m_canvas->setAutoFillBackground(true);
    // The scroll area takes the canvas; widgetResizable lets it grow with the pane, while its
    // minimum size brings scroll bars on a small window.
    m_scroll->setWidget(m_canvas);
    m_scroll->setWidgetResizable(true);
    m_log->setObjectName(QStringLiteral("eventLog"));
    m_log->setReadOnly(true);
    m_log->setPlaceholderText(tr("控件的事件和属性变化显示在这里。"));
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_scroll);
    splitter->addWidget(m_log);
    // Only the canvas pane grows with the window; the log keeps its height.
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({ canvasSize.height(), logHeight });
    setCentralWidget(splitter);

    // The container hosts the controls on the canvas and is released after the destructor body has
    // ended all of them.
    m_container = std::make_unique<zol::HostContainer>(m_canvas);
    connect(m_container.get(), &zol::HostContainer::changeReported, this,
        [this](zol::HostedControl *control, const QString &property) {
            appendLog(property.isEmpty() ? QStringLiteral("%1: changed").arg(control->name())
                                         : QStringLiteral("%1: changed %2").arg(control->name(), property));
            m_modified = true;
            updateTitle();
        });
    connect(
        m_container.get(), &zol::HostContainer::eventRaised, this,
        [this](zol::HostedControl *control, zol::DispId, const QString &name, zol::ArgumentList &arguments) {
            QStringList values;
            for (const zol::Variant &argument : arguments)
                values.append(argumentText(argument));
            appendLog(QStringLiteral("%1: event %2(%3)")
                          .arg(control->name(), name, values.join(QStringLiteral(", "))));
        },
        Qt::DirectConnection);
    buildActions();
    // The window starts at 940 × 860: the canvas width plus 40, and the canvas height plus the log
    // height plus 120.
    resize(canvasSize + QSize(40, logHeight + 120));
    updateTitle();
}

DesignerWindow::~DesignerWindow()
{
    // The selection is dropped before the controls end, so it holds no pointer to an ended
    // control.
    m_selection.clear();
    m_container->endAll();
}

void DesignerWindow::buildActions()
{
    // Makes an action owned by the window with a name and shortcut, and wires its trigger to slot,
    // which may be a member function or a lambda.
    const auto action
        = [this](const QString &name, const QString &text, const QKeySequence &shortcut, auto slot) {
              auto *result = new QAction(text, this);
              result->setObjectName(name);
              result->setShortcut(shortcut);
              connect(result, &QAction::triggered, this, slot);
              return result;
          };
    QAction *newAction
        = action(QStringLiteral("actionNew"), tr("新建(&N)"), QKeySequence::New, &DesignerWindow::newForm);
    QAction *openAction = action(QStringLiteral("actionOpen"), tr("打开(&O)..."), QKeySequence::Open,
        &DesignerWindow::openFormInteractively);
    QAction *saveAction = action(QStringLiteral("actionSave"), tr("保存(&S)"), QKeySequence::Save,
        &DesignerWindow::saveFormInteractively);
    QAction *saveAsAction = action(QStringLiteral("actionSaveAs"), tr("另存为(&A)..."), QKeySequence::SaveAs,
        &DesignerWindow::saveFormAsInteractively);
    QAction *quitAction
        = action(QStringLiteral("actionQuit"), tr("退出(&X)"), QKeySequence::Quit, &QWidget::close);
    // A failed placement shows an error box, since the action has no caller to return the error
    // to.
    QAction *placeAction = action(
        QStringLiteral("actionPlace"), tr("放置里程表(&P)"), QKeySequence(Qt::CTRL | Qt::Key_T), [this] {
            const auto placed = placeOdometer();
            if (!placed)
                reportError(placed.error().message);
        });
    QAction *propertiesAction = action(QStringLiteral("actionProperties"), tr("属性(&R)..."),
        QKeySequence(Qt::Key_F4), &DesignerWindow::showProperties);
    QAction *deleteAction = action(QStringLiteral("actionDelete"), tr("删除(&D)"), QKeySequence::Delete,
        &DesignerWindow::deleteSelection);
    QAction *aboutAction = action(
        QStringLiteral("actionAbout"), tr("关于控件(&B)..."), QKeySequence(), &DesignerWindow::showAbout);

    QMenu *file = menuBar()->addMenu(tr("文件(&F)"));
    file->addActions({ newAction, openAction, saveAction, saveAsAction });
    file->addSeparator();
    file->addAction(quitAction);
    QMenu *edit = menuBar()->addMenu(tr("编辑(&E)"));
    edit->addActions({ placeAction, deleteAction });
    edit->addSeparator();
    edit->addAction(propertiesAction);
    QMenu *help = menuBar()->addMenu(tr("帮助(&H)"));
    help->addAction(aboutAction);

    QToolBar *tools = addToolBar(tr("工具"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->addActions({ newAction, openAction, saveAction });
    tools->addSeparator();
    tools->addActions({ placeAction, propertiesAction, deleteAction });
    statusBar()->showMessage(
        tr("用“放置里程表”在窗体上放置控件，单击选择，Ctrl+单击多选，拖动移动，F4 打开属性。"));
}

QList<zol::HostedControl *> DesignerWindow::controls() const { return m_container->controls(); }

// Counts up from m_lowestFreeNumber and leaves the counter at the name returned; with ZerEzivu1
// and ZerEzivu2 taken and the counter at 1, it returns ZerEzivu3 and the counter stays at 3.
QString DesignerWindow::nextName()
{
    for (;; ++m_lowestFreeNumber) {
        const QString name = odometerBaseName + QString::number(m_lowestFreeNumber);
        if (!controlNamed(name))
            return name;
    }
}

zol::HostedControl *DesignerWindow::controlNamed(const QString &name) const
{
    // Looks up the case-folded name, so ZERezivu1 and zerezivu1 find the same control; nullptr
    // when none matches.
    return m_byName.value(name.toCaseFolded(), nullptr);
}

void DesignerWindow::addToIndex(zol::HostedControl *control)
{
    // Of two controls of one name in a form, the first is the one found.
    const QString folded = control->name().toCaseFolded();
    // A later control with the same folded name stays out of the index, so removing it later
    // leaves the first one's entry in place.
    if (!m_byName.contains(folded))
        m_byName.insert(folded, control);
}

void DesignerWindow::removeFromIndex(zol::HostedControl *control)
{
    const QString folded = control->name().toCaseFolded();
    // The entry is removed only if it points at this control, so deleting an unindexed duplicate
    // keeps the indexed one findable.
    if (m_byName.value(folded) == control)
        m_byName.remove(folded);
    // A number freed below the lowest free one is the next to be given.
    const QString name = control->name();
    if (name.startsWith(odometerBaseName, Qt::CaseInsensitive)) {
        bool isNumber = false;
        // Reads the number after the prefix; deleting ZerEzivu2 while the counter stands at 5 sets
        // it to 2, and nextName gives ZerEzivu2 again. Tails that are not numbers, and numbers of
        // zero or below, leave the counter alone.
        const int number = QStringView(name).mid(odometerBaseName.size()).toInt(&isNumber);
        if (isNumber && number > 0 && number < m_lowestFreeNumber)
            m_lowestFreeNumber = number;
    }
}

QPoint DesignerWindow::nextFreePosition() const
{
    // Below the lowest control on the form.
    QPoint place = firstPlace;
    for (zol::HostedControl *control : controls()) {
        // Hidden controls are skipped; with the lowest counted control's bottom at 100, the next
        // place is y 125 (100 + 1 + 24), with x staying at 24.
        if (control->site()->isVisible() || control->site()->isVisibleTo(m_canvas))
            place.setY(std::max(place.y(), control->site()->geometry().bottom() + 1 + placeStep));
    }
    return place;
}

zol::Result<zol::HostedControl *> DesignerWindow::placeOdometer()
{
    zol::Result<zol::HostedControl *> created
        = m_container->createControl(zerezivu::ControlClassId, nextName());
    if (!created)
        return created;
    zol::HostedControl *control = created.value();
    // The control is indexed, moved and given its first placement before it is shown and selected,
    // so its frame surrounds its final geometry.
    addToIndex(control);
    control->site()->move(nextFreePosition());
    m_container->firstPlacement(control);
    // The window's event filter on the site drives selection, dragging and the double-click
    // property dialog.
    watch(control);
    control->site()->show();
    select(control);
    appendLog(QStringLiteral("%1: placed").arg(control->name()));
    m_modified = true;
    updateTitle();
    return control;
}

void DesignerWindow::watch(zol::HostedControl *control) { control->site()->installEventFilter(this); }

// Without extend the selection is replaced; with it the control is added once. A nullptr control
// without extend clears the selection.
void DesignerWindow::select(zol::HostedControl *control, bool extend)
{
    if (!extend)
        m_selection.clear();
    if (control && !m_selection.contains(control))
        m_selection.append(control);
    updateSelectionFrames();
}

void DesignerWindow::updateSelectionFrames()
{
    // Keeps one overlay per selected control: surplus frames are deleted and missing ones made on
    // the canvas, then each is put around its control.
    while (m_frames.size() > m_selection.size())
        delete m_frames.takeLast();
    while (m_frames.size() < m_selection.size())
        m_frames.append(new SelectionOverlay(m_canvas));
    for (int i = 0; i < m_selection.size(); ++i)
        m_frames[i]->surround(m_selection[i]->site()->geometry());
    const QString names = [this] {
        QStringList list;
        for (zol::HostedControl *control : std::as_const(m_selection))
            list.append(control->name());
        return list.join(QStringLiteral(", "));
    }();
    // An empty selection clears the status message.
    statusBar()->showMessage(names.isEmpty() ? QString() : tr("已选择：%1").arg(names));
}

bool DesignerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events for anything other than a site go straight to the base filter.
    auto *site = qobject_cast<zol::WidgetSite *>(watched);
    if (!site)
        return QMainWindow::eventFilter(watched, event);
    // Sites are matched to controls through the name index by objectName; a site whose name is not
    // indexed gives nullptr, so a plain press on it clears the selection.
    zol::HostedControl *control = controlNamed(site->objectName());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        select(control, mouse->modifiers() & Qt::ControlModifier);
        // The press point, in the site's own coordinates, is the drag origin; release resets it to
        // a null point, which means no drag.
        m_dragStart = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        // Dragging with the left button moves the control on the form.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if ((mouse->buttons() & Qt::LeftButton) && !m_dragStart.isNull()
            && (mouse->position().toPoint() - m_dragStart).manhattanLength() > dragThreshold) {
            // The site moves with the pointer, so its local position is measured from the moved
            // site and moving by the offset keeps the grabbed spot under the cursor.
            site->move(site->pos() + mouse->position().toPoint() - m_dragStart);
            m_modified = true;
            updateSelectionFrames();
            updateTitle();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_dragStart = QPoint();
        break;
    case QEvent::MouseButtonDblClick:
        select(control);
        showProperties();
        // Returning true consumes the double click, so the control itself never sees it.
        return true;
    case QEvent::Resize:
    case QEvent::Move:
        // Frames follow their controls whenever these are resized or moved.
        if (m_selection.contains(control))
            updateSelectionFrames();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void DesignerWindow::showProperties()
{
    if (m_selection.isEmpty()) {
        statusBar()->showMessage(tr("请先选择一个控件。"));
        return;
    }
    // Runs on all selected controls at once; afterwards the form counts as modified whether or not
    // anything was changed.
    zol::PropertyDialog::run(m_selection, this);
    m_modified = true;
    updateSelectionFrames();
    updateTitle();
}

void DesignerWindow::showAbout()
{
    // Uses the first selected control, otherwise the first control on the form.
    zol::HostedControl *control
        = m_selection.isEmpty() ? (controls().isEmpty() ? nullptr : controls().first()) : m_selection.first();
    if (!control) {
        statusBar()->showMessage(tr("窗体上还没有控件。"));
        return;
    }
    // Designers offer the method at the standard about-box identifier.
    (void)control->dispatch()->invoke(zol::StandardDispId::AboutBox, zol::InvokeKind::Method, {});
}

void DesignerWindow::deleteSelection()
{
    // The selection is copied and cleared first, so the frames and status are updated before any
    // control is ended.
    const QList<zol::HostedControl *> doomed = m_selection;
    select(nullptr);
    for (zol::HostedControl *control : doomed) {
        appendLog(QStringLiteral("%1: deleted").arg(control->name()));
        removeFromIndex(control);
        // Each control leaves the index, which may lower the free-number counter, before it is
        // ended, while its name can still be read.
        m_container->endControl(control);
    }
    // Deleting with nothing selected leaves the modified flag as it was.
    if (!doomed.isEmpty()) {
        m_modified = true;
        updateTitle();
    }
}

void DesignerWindow::newForm()
{
    select(nullptr);
    // The selection is cleared before the controls end; the index and counter are reset so
    // generated names start again at ZerEzivu1.
    m_container->endAll();
    m_byName.clear();
    m_lowestFreeNumber = 1;
    m_formPath.clear();
    m_modified = false;
    m_log->clear();
    updateTitle();
}

zol::Status DesignerWindow::saveForm(const QString &path)
{
    zol::FormFile form;
    // Controls are written in the container's order.
    for (zol::HostedControl *control : controls())
        form.addControl(m_container->saveControl(control));
    const zol::Status saved = form.save(path);
    // On failure the path and the modified flag stay as they were.
    if (!saved)
        return saved;
    m_formPath = path;
    m_modified = false;
    appendLog(QStringLiteral("saved %1").arg(path));
    updateTitle();
    return {};
}

zol::Status DesignerWindow::openForm(const QString &path)
{
    const zol::Result<zol::FormFile> form = zol::FormFile::load(path);
    if (!form)
        return form.error();
    // The current form is cleared only after the file has loaded, so an unreadable file leaves it
    // untouched.
    newForm();
    for (const zol::FormControl &entry : form.value().controls()) {
        const zol::Result<zol::HostedControl *> loaded = m_container->loadControl(entry);
        if (!loaded)
            return loaded.error();
        // Loaded controls enter the index under their saved names, so nextName later skips the
        // numbers they use.
        addToIndex(loaded.value());
        watch(loaded.value());
        loaded.value()->site()->show();
    }
    m_formPath = path;
    m_modified = false;
    appendLog(QStringLiteral("opened %1").arg(path));
    updateTitle();
    return {};
}

void DesignerWindow::openFormInteractively()
{
    zol::FileDialogRequest request;
    request.title = tr("打开窗体");
    request.filters = { tr("窗体文件 (*.zform *.json)") };
    request.fileMustExist = true;
    const std::optional<QString> path = zol::DialogService::instance().fileName(request);
    if (!path)
        return;
    if (const zol::Status opened = openForm(*path); !opened)
        reportError(opened.error().message);
}

bool DesignerWindow::saveFormInteractively()
{
    // A form that was never saved goes to the Save As dialog; the result tells closeEvent whether
    // a save happened.
    if (m_formPath.isEmpty())
        return saveFormAsInteractively();
    const zol::Status saved = saveForm(m_formPath);
    if (!saved)
        reportError(saved.error().message);
    return saved.ok();
}

bool DesignerWindow::saveFormAsInteractively()
{
    zol::FileDialogRequest request;
    request.mode = zol::FileDialogRequest::Mode::Save;
    request.title = tr("保存窗体");
    request.filters = { tr("窗体文件 (*.zform *.json)") };
    request.confirmOverwrite = true;
    request.defaultSuffix = QStringLiteral("zform");
    const std::optional<QString> path = zol::DialogService::instance().fileName(request);
    // Cancelling the dialog counts as not saved.
    if (!path)
        return false;
    const zol::Status saved = saveForm(*path);
    if (!saved)
        reportError(saved.error().message);
    return saved.ok();
}

void DesignerWindow::closeEvent(QCloseEvent *event)
{
    // Asks only when there are changes and at least one control. Cancel, or Yes followed by a
    // failed or cancelled save, keeps the window open; No closes without saving.
    if (m_modified && !controls().isEmpty()) {
        const zol::MessageResult answer
            = zol::DialogService::instance().message({ tr("窗体已修改，是否保存？"),
                tr("Zerezivu 窗体设计器"), zol::MessageIcon::Question, zol::MessageButtons::YesNoCancel });
        if (answer == zol::MessageResult::Cancel
            || (answer == zol::MessageResult::Yes && !saveFormInteractively())) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void DesignerWindow::appendLog(const QString &line)
{
    // Each line starts with the wall-clock time, as in "14:05:09  ZerEzivu1: placed".
    m_log->appendPlainText(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss  ")) + line);
}

QString DesignerWindow::log() const { return m_log->toPlainText(); }

void DesignerWindow::updateTitle()
{
    const QString name = m_formPath.isEmpty() ? tr("未命名") : QFileInfo(m_formPath).fileName();
    // A modified form gets " *" after its file name, as in "a.zform * - Zerezivu 窗体设计器".
    setWindowTitle(tr("%1%2 - Zerezivu 窗体设计器").arg(name, m_modified ? QStringLiteral(" *") : QString()));
}

void DesignerWindow::reportError(const QString &text)
{
    zol::DialogService::instance().error(text, tr("错误！"));
}

} // namespace zoldesigner
