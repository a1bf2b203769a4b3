// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>
#include <QtMath>

// What assistive technology reads of an odometer, the widget and the Qt
// Quick item alike: the shown number always reaches the reader, as the name
// when nothing else names the odometer, otherwise as its description.
namespace OdometerReading {

// The program's name, or a label's, says what the number is for; without
// one the odometer is what it shows.
inline QString name(const QString &givenName, const QString &shown)
{
    return givenName.isEmpty() ? shown : givenName;
}

// A named odometer still has its number heard, after the name; a
// description the program gives comes first.
inline QString description(const QString &givenDescription, const QString &givenName, const QString &shown)
{
    if (!givenDescription.isEmpty() || givenName.isEmpty())
        return givenDescription;
    return shown;
}

// The value range of the wheels: one step below 10^(digits - decimals), in
// steps of one unit of the last decimal.
inline double stepSize(int decimals) { return qPow(10.0, -decimals); }
inline double maximumValue(int digitNum, int decimals)
{
    return qPow(10.0, digitNum - decimals) - stepSize(decimals);
}

} // namespace OdometerReading
