/*
 * Presents a Label to assistive tools as static text: read-only, selectable, marked selected with
 * the label, named by its caption when no accessible name is set, with a Press action that clicks
 * it. It also acts as its own text interface. That interface maps offsets straight onto the
 * label's caption, reports the mouse selection as the only selection, and has no caret.
 */
#include "labelaccessible.h"

#include "accessibility.h"
#include "label.h"

#include <algorithm>

namespace ui {

LabelAccessible::LabelAccessible(Label* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

Label* LabelAccessible::label() const
{
    // The constructor only accepts a Label, so the widget is always one.
    return static_cast<Label*>(widget());
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectable = true;
    state.selected = label()->isSelected();
    return state;
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    // The caption is the name, as for any label; QLabel::setText raises the
    // name change.
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text();
    // The selected flag is passed to Described alongside the base description, so it can appear in
    // the description as well as in the state.
    if (t == QAccessible::Description)
        return Described(QAccessibleWidget::text(t), label()->isSelected());
    return QAccessibleWidget::text(t);
}

QStringList LabelAccessible::actionNames() const
{
    // A disabled label lists no action, and doAction checks again in case a tool calls it with a
    // stale name.
    if (!widget()->isEnabled())
        return {};
    return {pressAction()};
}

void LabelAccessible::doAction(const QString& actionName)
{
    if (widget()->isEnabled() && actionName == pressAction())
        label()->click();
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Without this answer, tools would never find the text methods below.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// The caption as a read-only text with no caret: its one selection is what
// the mouse selected.

void LabelAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const int start = label()->selectionStart();
    *startOffset = *endOffset = 0;
    // A negative start means nothing is selected; the outputs were zeroed first so callers always
    // get defined values. Example: start 3 with "abc" selected gives 3 to 6.
    if (selectionIndex != 0 || start < 0)
        return;
    *startOffset = start;
    *endOffset = start + static_cast<int>(label()->selectedText().size());
}

int LabelAccessible::selectionCount() const
{
    return label()->selectionStart() < 0 ? 0 : 1;
}

void LabelAccessible::addSelection(int startOffset, int endOffset)
{
    // There is only one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void LabelAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        label()->setSelection(0, 0);
}

void LabelAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // A reversed range is normalised: (7, 4) becomes start 4, length 3.
    if (selectionIndex == 0)
        label()->setSelection(std::min(startOffset, endOffset), std::abs(endOffset - startOffset));
}

int LabelAccessible::cursorPosition() const
{
    return 0;
}

void LabelAccessible::setCursorPosition(int) { }

QString LabelAccessible::text(int startOffset, int endOffset) const
{
    const QString caption = label()->text();
    // Example: with caption "AB", text(-1, 5) clamps to 0..2 and gives "AB", and text(3, 1) gives
    // "".
    startOffset = std::clamp(startOffset, 0, static_cast<int>(caption.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(caption.size()));
    return caption.mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const
{
    return static_cast<int>(label()->text().size());
}

QRect LabelAccessible::characterRect(int offset) const
{
    const QRect local = label()->characterRect(offset);
    // The label gives the rectangle in its own coordinates, so it is moved to screen coordinates
    // here; a null rectangle stays null.
    return local.isNull() ? QRect() : QRect(label()->mapToGlobal(local.topLeft()), local.size());
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point arrives in screen coordinates; each character's rectangle is tested in turn, and
    // -1 means none holds it.
    const QPoint local = label()->mapFromGlobal(point);
    for (int n = 0; n < characterCount(); ++n)
        if (label()->characterRect(n).contains(local))
            return n;
    return -1;
}

void LabelAccessible::scrollToSubstring(int, int) { }

QString LabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of plain text, the font and colours the label's own.
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole caption is one run, so the offset does not matter.
    Q_UNUSED(offset);
    return {};
}

} // namespace ui
