// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "propertypage.h"

namespace zerezivu {

// The About page pageZOL: who made the control. It edits nothing and never
// marks itself changed.
class AboutPage : public zol::PropertyPage
{
    Q_OBJECT
public:
    static constexpr const char *Caption = "Brantor Vell";

    explicit AboutPage(QWidget *parent = nullptr);

    QString caption() const override;
};

} // namespace zerezivu
