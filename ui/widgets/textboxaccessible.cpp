#include "textboxaccessible.h"

#include "textbox.h"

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
        return box()->hexCode();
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
    if (t == QAccessible::TextInterface || t == QAccessible::EditableTextInterface)
        return editorInterface()->interface_cast(t);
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

} // namespace ui
