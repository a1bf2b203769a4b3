// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QObject>

#include <functional>

namespace zol {

// The time and the frames of a motion that a face draws on its display's
// frames: the face says how a frame is asked for (its window's next frame)
// and delivers each one it gets. One request, one frame; while nothing asks,
// nothing runs. Tests stop the clock and deliver frames by hand.
class ZOLPLATFORM_EXPORT FrameClock : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit FrameClock(QObject *parent = nullptr);

    // Monotonic nanoseconds; in manual mode the time the test has set.
    qint64 now() const;

    // What draws a frame, and how the face gets its display to deliver one.
    void setFrameHandler(Handler handler) { m_handler = std::move(handler); }
    void setRequester(Handler requester) { m_requester = std::move(requester); }

    // The motion wants its next frame.
    void requestFrame();
    bool isFrameRequested() const { return m_requested; }
    // The frame the face's display delivers: runs the handler once if a
    // frame was asked for. False when none was.
    bool deliverFrame();

    // For tests: the clock stands at the time they set, and requests wait
    // for deliverFrame instead of reaching the display.
    void setManual(bool manual);
    bool isManual() const { return m_manual; }
    void advance(qint64 nanoseconds) { m_manualTime += nanoseconds; }

private:
    Handler m_handler;
    Handler m_requester;
    qint64 m_manualTime = 0;
    bool m_requested = false;
    bool m_manual = false;
};

} // namespace zol
