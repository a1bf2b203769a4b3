// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "dispatch.h"
#include "font.h"
#include "formfile.h"
#include "propertystore.h"
#include "result.h"
#include "zolhost_export.h"

#include <QObject>
#include <QUuid>

#include <memory>
#include <vector>

class QWidget;

namespace zol {

class HostedControl;

// The container that every host uses: it creates controls by class
// identifier, gives each a site, sends first placement or restore, forwards
// size changes, collects change reports and events, saves property sets and
// ends controls in a fixed order (end of life, release, site deleted).
class ZOLHOST_EXPORT HostContainer : public QObject
{
    Q_OBJECT
public:
    // Keys under which the container keeps a site's extent, in HIMETRIC
    // (hundredths of a millimetre), as form data holds it.
    static inline const QString ExtentXKey = QStringLiteral("_ExtentX");
    static inline const QString ExtentYKey = QStringLiteral("_ExtentY");

    explicit HostContainer(QWidget *parentWidget = nullptr, QObject *parent = nullptr);
    ~HostContainer() override;

    FontPtr ambientFont() const { return m_ambientFont; }
    void setAmbientFont(const FontDescription &font);
    static FontDescription defaultAmbientFont();

    // Timers of controls created afterwards tick only by hand.
    void setManualTimers(bool manual);

    // Creates the control and its site; first placement or restore follows.
    Result<HostedControl *> createControl(const QUuid &classId, const QString &name);
    void firstPlacement(HostedControl *control);
    void restore(HostedControl *control, const PropertyBag &bag);
    // Creates a control of a form at its place and restores its stored set;
    // saveControl gives the entry a form keeps of a control.
    Result<HostedControl *> loadControl(const FormControl &control);
    FormControl saveControl(HostedControl *control) const;
    PropertyStore save(HostedControl *control) const;
    void endControl(HostedControl *control);
    void endAll();

    HostedControl *control(const QString &name) const;
    QList<HostedControl *> controls() const;

Q_SIGNALS:
    void changeReported(zol::HostedControl *control, const QString &property);
    // Delivered directly: handlers may change the arguments.
    void eventRaised(zol::HostedControl *control, zol::DispId eventId, const QString &eventName,
        zol::ArgumentList &arguments);

private:
    QWidget *m_parentWidget;
    FontPtr m_ambientFont;
    std::vector<std::unique_ptr<HostedControl>> m_controls;
    bool m_manualTimers = false;
};

} // namespace zol
