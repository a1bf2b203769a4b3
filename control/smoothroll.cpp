// SPDX-License-Identifier: LGPL-2.1-or-later
#include "smoothroll.h"

#include <algorithm>
#include <cmath>

namespace zerezivu {

namespace {

constexpr double NanosecondsPerSecond = 1e9;
// A cubic that comes to rest on its target never passes it while its start
// tangent, toward the target, is at most three times the way.
constexpr double MonotoneTangentLimit = 3.0;

} // namespace

void SmoothRoll::start(double from, double to, qint64 now, qint64 duration)
{
    m_from = from;
    m_to = to;
    m_tangent = 0;
    m_start = now;
    m_duration = std::max<qint64>(duration, 0);
}

void SmoothRoll::retarget(double to, qint64 now, qint64 duration)
{
    const double from = position(now);
    const double unitsPerNanosecond = speed(now) / NanosecondsPerSecond;
    duration = std::max<qint64>(duration, 0);
    const double way = to - from;
    // Moving toward the target too fast to stop on it in time: arrive
    // sooner, at the speed it has, rather than overshoot and come back.
    if (unitsPerNanosecond != 0 && (unitsPerNanosecond > 0) == (way > 0) && way != 0) {
        const double longest = MonotoneTangentLimit * std::fabs(way) / std::fabs(unitsPerNanosecond);
        if (double(duration) > longest)
            duration = std::max<qint64>(1, qint64(longest));
    }
    m_from = from;
    m_to = to;
    m_tangent = unitsPerNanosecond * double(duration);
    m_start = now;
    m_duration = duration;
}

double SmoothRoll::progress(qint64 now) const
{
    if (m_duration <= 0 || now >= end())
        return 1;
    if (now <= m_start)
        return 0;
    return double(now - m_start) / double(m_duration);
}

double SmoothRoll::position(qint64 now) const
{
    const double s = progress(now);
    if (s >= 1)
        return m_to;
    // Cubic Hermite basis: from m_from with tangent m_tangent to m_to at rest.
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double fromWeight = 2 * s3 - 3 * s2 + 1;
    const double tangentWeight = s3 - 2 * s2 + s;
    const double toWeight = 1 - fromWeight;
    return fromWeight * m_from + tangentWeight * m_tangent + toWeight * m_to;
}

double SmoothRoll::speed(qint64 now) const
{
    const double s = progress(now);
    if (s >= 1 || m_duration <= 0)
        return 0;
    const double s2 = s * s;
    const double wayRate = 6 * s - 6 * s2;
    const double tangentRate = 3 * s2 - 4 * s + 1;
    const double perDuration = wayRate * (m_to - m_from) + tangentRate * m_tangent;
    return perDuration / double(m_duration) * NanosecondsPerSecond;
}

} // namespace zerezivu
