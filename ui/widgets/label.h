#pragma once

#include "colourcode.h"

#include <QLabel>

namespace ui {

// Static text in a fixed box: wrapped at word boundaries, clipped to the box,
// over a transparent or an opaque background. A click anywhere in the box
// reaches clicked() with the label's index, whatever its background.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(int index = -1, QWidget* parent = nullptr);

    int index() const { return m_index; }

    picker::ColourValue backColour() const { return m_backColour; }
    void setBackColour(picker::ColourValue colour);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    void setCentred(bool centred);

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
    bool m_pressed = false;
};

} // namespace ui
