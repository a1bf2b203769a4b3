// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivuwidgetplugin.h"

#include "translations.h"
#include "wheellookkeeper.h"
#include "zerezivutaskmenufactory.h"
#include "zerezivuwidget.h"

#include <QDesignerFormEditorInterface>
#include <QDesignerTaskMenuExtension>
#include <QExtensionManager>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int IconSize = 32;

// Two digits shown as "12": about square, so the wheels stay readable
// at icon size.
constexpr int IconDigits = 2;
constexpr double IconValue = 12;

// The widget's default look, cut down to two wheels and shrunk to an icon,
// so the widget box shows what a form will get.
QIcon renderIcon()
{
    ZerEzivuWidget widget;
    widget.setDigitNum(IconDigits);
    widget.setDecimals(0);
    widget.setValue(IconValue);
    widget.resize(widget.sizeHint());
    const QPixmap look = widget.grab();
    QPixmap icon(IconSize, IconSize);
    icon.fill(Qt::transparent);
    if (!look.isNull()) {
        const QPixmap scaled = look.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&icon);
        painter.drawPixmap((IconSize - scaled.width()) / 2, (IconSize - scaled.height()) / 2, scaled);
    }
    return QIcon(icon);
}

} // namespace

ZerEzivuWidgetPlugin::ZerEzivuWidgetPlugin(QObject *parent)
    : QObject(parent)
{
    installDesignerTexts();
}

void installDesignerTexts() { zol::Translations::install(QStringLiteral("zerezivu_designer")); }

QString ZerEzivuWidgetPlugin::name() const { return QStringLiteral("ZerEzivuWidget"); }

QString ZerEzivuWidgetPlugin::group() const { return QStringLiteral("Zerezivu"); }

QString ZerEzivuWidgetPlugin::toolTip() const { return tr("里程表数字轮"); }

QString ZerEzivuWidgetPlugin::whatsThis() const { return tr("以滚动的数字轮显示数值及其小数位。"); }

QString ZerEzivuWidgetPlugin::includeFile() const { return QStringLiteral("zerezivu/zerezivuwidget.h"); }

QIcon ZerEzivuWidgetPlugin::icon() const { return renderIcon(); }

bool ZerEzivuWidgetPlugin::isContainer() const { return false; }

QWidget *ZerEzivuWidgetPlugin::createWidget(QWidget *parent) { return new ZerEzivuWidget(parent); }

bool ZerEzivuWidgetPlugin::isInitialized() const { return m_initialized; }

void ZerEzivuWidgetPlugin::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    m_initialized = true;
    // Without a form editor (a plain plugin loader) there is no task menu to extend.
    if (!core || !core->extensionManager())
        return;
    QExtensionManager *manager = core->extensionManager();
    manager->registerExtensions(new ZerEzivuTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
    new WheelLookKeeper(core, this);
}

QString ZerEzivuWidgetPlugin::domXml() const
{
    // The control's own size with its default wheels, so a new widget on a
    // form shows every wheel without being resized.
    const QSize size = ZerEzivuWidget().sizeHint();
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"ZerEzivuWidget\" name=\"zerEzivuWidget\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(size.width())
        .arg(size.height());
}
