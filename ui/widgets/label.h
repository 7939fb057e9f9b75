#pragma once

#include "colourcode.h"

#include <QLabel>

namespace ui {

// Static text in a fixed box: wrapped at word boundaries, clipped to the box,
// over a transparent or an opaque background. A click anywhere in the box
// reaches clicked() with the label's index, whatever its background. A label
// with an index (a box's hex code) is clickable for assistive tools too, and
// can be marked as the selected one (see LabelAccessible).
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(int index = -1, QWidget* parent = nullptr);

    int index() const { return m_index; }
    bool hasIndex() const { return m_index >= 0; }

    picker::ColourValue backColour() const { return m_backColour; }
    void setBackColour(picker::ColourValue colour);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    void setCentred(bool centred);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // What a left click on the label does; also an indexed label's default
    // action for assistive tools.
    void click();

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index = -1;
    picker::ColourValue m_backColour = picker::kWhite;
    bool m_opaque = false;
    bool m_selected = false;
    bool m_pressed = false;
};

} // namespace ui
