#pragma once

#include "colourcode.h"

#include <QLabel>
#include <QPointer>

namespace ui {

// Static text in a fixed box: wrapped at word boundaries, clipped to the box,
// over a transparent or an opaque background. A click anywhere in the box
// reaches clicked() with the label's index, whatever its background. A label
// with an index (a box's hex code) is clickable for assistive tools too, and
// can be marked as the selected one (see LabelAccessible).
//
// An indexed label's caption is text to copy as well: a drag or a double
// click selects characters of it (which go to the PRIMARY selection where
// there is one), and Ctrl+C or the context menu's Copy puts them on the
// clipboard. A press and release without a drag stays a click and selects
// nothing. The label takes no focus from Tab or a click; it takes the
// keyboard only when the mouse has selected some of its text, so that
// Ctrl+C reaches it, and Tab from there goes on from where the keyboard was.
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

    // The selected characters of the caption, in order; none when nothing is
    // selected or the caption has changed since.
    QString selectedText() const;
    int selectionStart() const; // -1 when nothing is selected
    // Selects `length` characters from `start`, within the caption; a length
    // of 0 selects nothing. Sets the PRIMARY selection as a mouse would.
    void setSelection(int start, int length);
    void selectAll();
    // Puts the selected characters on the clipboard, when there are any.
    void copy() const;
    // Where character n of the caption stands, in the label's coordinates.
    QRect characterRect(int n) const;

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool selectable() const { return hasIndex() && isEnabled(); }
    // The caption as QLabel draws it: its rectangle and drawing flags, and
    // where the boundary before character n stands.
    QRect textRect() const;
    int textFlags() const;
    qreal boundaryX(int n) const;
    QRectF spanRect(int from, int to) const; // the characters from `from` up to `to`, one line high
    int boundaryAt(QPointF point) const; // the nearest boundary
    // The selection as the mouse made it: [anchor, end) in either order.
    void select(int anchor, int end);
    void clearSelection();
    // The selected text becomes the PRIMARY selection, where there is one.
    void offerAsPrimary() const;
    // The mouse has selected text: the keyboard comes here for Ctrl+C, and
    // the text goes to PRIMARY.
    void mouseSelected();
    // The keyboard has gone elsewhere for good: the selection, and where Tab
    // would have gone on from, go too.
    void forgetSelection();

    int m_index = -1;
    picker::ColourValue m_backColour = picker::kWhite;
    bool m_opaque = false;
    bool m_selected = false;
    bool m_pressed = false;
    int m_anchor = 0;
    int m_end = 0;
    QString m_selectedCaption; // the caption the selection was made on
    bool m_dragging = false; // the pointer has moved far enough to select
    QPointF m_pressedAt;
    quint64 m_doubleClickedAt = 0; // a press soon after is a triple click
    QPointer<QWidget> m_keyboardWasAt; // where Tab goes on from
    QMetaObject::Connection m_awaitingKeyboard; // while the menu bar holds the keyboard
};

} // namespace ui
