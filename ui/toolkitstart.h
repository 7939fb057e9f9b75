#pragma once

#include <QString>

namespace ui {

// Starting the window toolkit, and saying in one line why it could not start.
//
// Qt treats a display it cannot open, or a platform plugin it cannot load, as
// fatal: it aborts with a core dump after a screenful of diagnostics. While
// the toolkit starts, its messages are held back; if the start fails, one
// line says what is missing and the program exits with status 1. With
// QT_DEBUG_PLUGINS=1 Qt's own messages are shown as they come as well.

// What can be told before the toolkit starts: no display to open at all.
// Returns the line to print, or an empty string when starting may go ahead.
QString ProblemBeforeStart(int argc, char* argv[]);

// Around the construction of the QApplication.
void HoldStartMessages();
void ReleaseStartMessages();

// What can be told once the toolkit has started: a screen of too few colours
// (of `depth` bits a pixel, on the display named `display`). Returns the
// line to print, or an empty string when the program may go on.
QString ProblemAfterStart(int depth, const QString& display);

// The line for a start that Qt gave up on, from the messages it gave; public
// for its test.
QString DescribeFailedStart(const QStringList& messages);

} // namespace ui
