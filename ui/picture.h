#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

// A picture at its natural size inside a flat one-pixel black border.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(const QString& resource, QWidget* parent = nullptr);

    const QPixmap& pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

} // namespace ui
