#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

// A picture at its natural size inside a flat one-pixel black border. Each
// picture also exists at twice its size, named with "@2x", for dense screens.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(const QString& resource, QWidget* parent = nullptr);

    const QPixmap& pixmap() const { return m_pixmap; }
    // In logical pixels, whichever drawing was loaded.
    QSize pictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

} // namespace ui
