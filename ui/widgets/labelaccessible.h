#pragma once

#include <QAccessibleWidget>

namespace ui {

class Label;

// A label with an index (a box's hex code) as assistive tools see it: static
// text whose name is its caption, "selectable", "selected" while its box is
// the selected one, with a Press action that does what a click does. Labels
// without an index keep Qt's own interface.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    Label* label() const;
};

} // namespace ui
