#include "labelaccessible.h"

#include "accessibility.h"
#include "label.h"

namespace ui {

LabelAccessible::LabelAccessible(Label* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

Label* LabelAccessible::label() const
{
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
    if (t == QAccessible::Description)
        return Described(QAccessibleWidget::text(t), label()->isSelected());
    return QAccessibleWidget::text(t);
}

QStringList LabelAccessible::actionNames() const
{
    if (!widget()->isEnabled())
        return {};
    return {pressAction()};
}

void LabelAccessible::doAction(const QString& actionName)
{
    if (widget()->isEnabled() && actionName == pressAction())
        label()->click();
}

} // namespace ui
