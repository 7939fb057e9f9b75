#pragma once

#include <span>

class QObject;
class QString;
class QWidget;

namespace ui {

class TextBox;

// What assistive tools get beyond Qt's defaults: text boxes and hex-code
// labels get interfaces of their own (TextBoxAccessible, LabelAccessible);
// the events a box's editor raises are told as the box's, and those of the
// editor's parts not at all; and a change of an object's name, description,
// value or "selected" state is told once, after the handler that made it has
// finished, and only when the object reads differently from what the tools
// last heard or could read. Call once the QApplication exists and before any
// window is built; calling it again changes nothing.
void InstallAccessibility();

// Tells assistive tools that the object became selected or stopped being so,
// in its "selected" state and in its description (see Described). Qt's
// AT-SPI bridge turns only selection events into a change of the "selected"
// state; a state-change event carrying it is dropped.
void TellSelected(QObject* object, bool selected);

// The description of a box or hex code as a screen reader speaks it: what it
// is, and that it is the selected one. Orca speaks the description when the
// object takes the focus and in where-am-I, but never the "selected" state of
// a text or a label.
QString Described(const QString& description, bool selected);

// Reports: one short message that a screen reader speaks wherever the focus
// is, made once the click or key that asked for it has been handled. The
// window binds them to its controls' events, with its boxes in index order.

// After a click on a box or a hex code (a user's, or a screen reader's Press
// or pointer click): which of boxes is now selected and its colour, unless
// the last report said just that. window holds the boxes.
void ReportSelection(QWidget* window, std::span<TextBox* const> boxes);

// After a command over the whole grid: its result in one short summary, the
// colours the boxes now show and the selected box. A screen reader hears of
// each box's change too, but speaks only what concerns the object with the
// focus, which stays on the button.
void ReportCommandResults(QWidget* window, std::span<TextBox* const> boxes);

// After the user moves the slider (a key, a click on an arrow or in the
// trough, a drag): its new level as its description reads. Orca speaks a
// focused slider's new position, but not a change of its description: Qt
// 6.4 sends that change without the new text.
void ReportLevel(QWidget* slider);

} // namespace ui
