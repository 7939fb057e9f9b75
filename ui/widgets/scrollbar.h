#pragma once

#include <QScrollBar>
#include <QStyle>

namespace ui {

// A horizontal scroll bar over the levels. Its change event, valueChanged,
// follows the toolkit rule the picker rests on: a setting from code raises it
// at once, inside the call, only when the position changed; an arrow, trough
// or key action raises it when it moved the position; a thumb drag raises it
// once, at the release.
class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(QWidget* parent = nullptr);

    // Where an arrow, the trough or the thumb lies, for tools that drive the bar.
    QRect subControlRect(QStyle::SubControl control) const;

    // The level the window shows for the position ("00" to "FF"), for
    // assistive tools: the description a screen reader speaks with the
    // position, and again when it changes while the slider has the focus.
    void setLevelText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void initStyleOption(QStyleOptionSlider* option) const override;
};

} // namespace ui
