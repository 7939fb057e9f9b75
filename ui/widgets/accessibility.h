#pragma once

class QObject;

namespace ui {

// What assistive tools get beyond Qt's defaults: text boxes and hex-code
// labels get interfaces of their own (TextBoxAccessible, LabelAccessible);
// the events a box's editor raises are told as the box's, and those of the
// editor's parts not at all; and a change of an object's name, description,
// value or "selected" state is told once, after the handler that made it has
// finished, and only when the object reads differently from what the tools
// last heard or could read. Call once the QApplication exists and before any
// window is built; calling it again changes nothing.
void InstallAccessibility();

// Tells assistive tools that the object became selected or stopped being so.
// Qt's AT-SPI bridge turns only selection events into a change of the
// "selected" state; a state-change event carrying it is dropped.
void TellSelected(QObject* object, bool selected);

} // namespace ui
