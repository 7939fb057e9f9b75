#pragma once

#include "colourcode.h"

#include <QFont>
#include <QWidget>

namespace ui {

// A captioned group box. The caption is drawn in the frame's own font; the
// controls inside keep the window's font, and the frame clips them.
class Frame : public QWidget {
    Q_OBJECT

public:
    explicit Frame(const QString& caption = {}, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    QFont captionFont() const { return m_captionFont; }
    void setCaptionFont(const QFont& font);
    picker::ColourValue backColour() const { return m_backColour; }
    void setBackColour(picker::ColourValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QFont m_captionFont;
    picker::ColourValue m_backColour = picker::kWhite;
};

} // namespace ui
