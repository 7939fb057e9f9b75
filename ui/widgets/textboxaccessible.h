#pragma once

#include <QAccessibleWidget>

namespace ui {

class TextBox;

// A text box as assistive tools see it: one editable text named after the
// box, described by its hex code, "selected" while it is the selected box,
// with a Press action that does what a click does. Its text and editing are
// the editor's own, through the editor's interface; the editor and its parts
// (a viewport, hidden scroll bars) are not shown as children, and the events
// they raise reach the tools as the box's (see accessibility.cpp).
class TextBoxAccessible : public QAccessibleWidget {
public:
    explicit TextBoxAccessible(TextBox* box);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TextBox* box() const;
    QAccessibleInterface* editorInterface() const;
};

} // namespace ui
