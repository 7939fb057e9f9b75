#include "textboxaccessible.h"

#include "accessibility.h"
#include "textbox.h"

#include <algorithm>

namespace ui {

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

TextBox* TextBoxAccessible::box() const
{
    return static_cast<TextBox*>(widget());
}

QAccessibleInterface* TextBoxAccessible::editorInterface() const
{
    // Qt's own line or plain-text editor interface, kept in Qt's cache. Qt
    // does not export those classes, so the box lends their work instead of
    // deriving from them.
    return QAccessible::queryAccessibleInterface(box()->editor());
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state(); // "focused" follows the focus proxy
    const QAccessible::State editor = editorInterface()->state();
    state.focusable = editor.focusable;
    state.editable = editor.editable;
    state.readOnly = editor.readOnly;
    state.multiLine = editor.multiLine;
    state.selectableText = editor.selectableText;
    state.selectable = true;
    state.selected = box()->isSelected();
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Description:
        return Described(box()->hexCode(), box()->isSelected());
    case QAccessible::Value:
        return editorInterface()->text(t);
    default:
        return QAccessibleWidget::text(t);
    }
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        editorInterface()->setText(t, text);
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList TextBoxAccessible::actionNames() const
{
    if (!widget()->isEnabled())
        return {};
    return {pressAction(), setFocusAction()};
}

void TextBoxAccessible::doAction(const QString& actionName)
{
    if (!widget()->isEnabled())
        return;
    if (actionName == pressAction())
        box()->click();
    else if (actionName == setFocusAction())
        box()->setFocus(Qt::OtherFocusReason); // lands on the editor, the focus proxy
}

QAccessibleTextInterface* TextBoxAccessible::editorText() const
{
    return editorInterface()->textInterface();
}

QAccessibleEditableTextInterface* TextBoxAccessible::editorEditing() const
{
    return editorInterface()->editableTextInterface();
}

int TextBoxAccessible::clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

// --- The text, within its bounds ---------------------------------------------

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    editorText()->selection(selectionIndex, startOffset, endOffset);
}

int TextBoxAccessible::selectionCount() const
{
    return editorText()->selectionCount();
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    editorText()->addSelection(clamped(startOffset), clamped(endOffset));
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    editorText()->removeSelection(selectionIndex);
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    editorText()->setSelection(selectionIndex, clamped(startOffset), clamped(endOffset));
}

int TextBoxAccessible::cursorPosition() const
{
    return editorText()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    editorText()->setCursorPosition(clamped(position));
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (endOffset == -1) // to the end, as AT-SPI asks for all of it
        endOffset = characterCount();
    const int start = clamped(startOffset);
    const int end = clamped(endOffset);
    return start < end ? editorText()->text(start, end) : QString();
}

QString TextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return editorText()->textAtOffset(clamped(offset), boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    // The editor steps back from the start of the first word or line to
    // position -1; the unit before is the one that holds the character
    // before the unit at offset, and there is none before the first.
    int start = 0;
    int end = 0;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    if (start <= 0)
        return QString();
    return editorText()->textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return editorText()->textAfterOffset(clamped(offset), boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return editorText()->characterCount();
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    // The editor measures a character by stepping past it; at the end there is none.
    if (offset < 0 || offset >= characterCount())
        return {};
    return editorText()->characterRect(offset);
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return editorText()->offsetAtPoint(point);
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    editorText()->scrollToSubstring(clamped(startIndex), clamped(endIndex));
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // At the end of the text (or of an empty one) the run is the last
    // character's; the editor would step past the end to find it.
    const int count = characterCount();
    if (count == 0) {
        *startOffset = *endOffset = 0;
        return QString();
    }
    return editorText()->attributes(std::clamp(offset, 0, count - 1), startOffset, endOffset);
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    editorEditing()->deleteText(clamped(startOffset), clamped(endOffset));
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    editorEditing()->insertText(clamped(offset), text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    editorEditing()->replaceText(clamped(startOffset), clamped(endOffset), text);
}

} // namespace ui
