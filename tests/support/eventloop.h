#pragma once

#include <QCoreApplication>
#include <QEvent>

// What the event loop does between two events: run what was posted, and
// delete the windows closed since.
inline void LetTheLoopRun()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
