#include "label.h"

#include "accessibility.h"
#include "menucaption.h"
#include "systemcolours.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// The hex code that shows a selection: one at a time, as on a page.
QPointer<Label> g_showsSelection;

} // namespace

Label::Label(int index, QWidget* parent)
    : QLabel(parent)
    , m_index(index)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setMargin(0);
    setIndent(0);
    // A fixed background behind the text: never let a dark theme pick the text colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kStandardText);
    setPalette(palette);
}

void Label::setBackColour(picker::ColourValue colour)
{
    m_backColour = colour;
    update();
}

void Label::setOpaque(bool opaque)
{
    m_opaque = opaque;
    update();
}

void Label::setCentred(bool centred)
{
    setAlignment(Qt::AlignTop | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
}

void Label::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    TellSelected(this, selected);
}

void Label::click()
{
    emit clicked(m_index);
}

QString Label::selectedText() const
{
    const int start = selectionStart();
    return start < 0 ? QString() : text().mid(start, std::abs(m_end - m_anchor));
}

int Label::selectionStart() const
{
    if (m_anchor == m_end || text() != m_selectedCaption)
        return -1;
    return std::min(m_anchor, m_end);
}

void Label::setSelection(int start, int length)
{
    const int size = static_cast<int>(text().size());
    start = std::clamp(start, 0, size);
    select(start, std::clamp(start + length, start, size));
    offerAsPrimary();
}

void Label::selectAll()
{
    setSelection(0, static_cast<int>(text().size()));
}

void Label::offerAsPrimary() const
{
    if (const QString selected = selectedText();
        !selected.isEmpty() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selected, QClipboard::Selection);
}

void Label::copy() const
{
    if (const QString selected = selectedText(); !selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected, QClipboard::Clipboard);
}

QRect Label::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int Label::textFlags() const
{
    // As QLabel draws plain text, left to right.
    return static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap
        | Qt::TextForceLeftToRight;
}

qreal Label::boundaryX(int n) const
{
    // A hex code is one short line, placed as its alignment puts it.
    const QFontMetricsF metrics(font());
    const QRect area = textRect();
    qreal left = area.left();
    if (alignment() & Qt::AlignHCenter)
        left += (area.width() - metrics.horizontalAdvance(text())) / 2;
    else if (alignment() & Qt::AlignRight)
        left += area.width() - metrics.horizontalAdvance(text());
    return left + metrics.horizontalAdvance(text().left(n));
}

QRectF Label::spanRect(int from, int to) const
{
    const QRect area = textRect();
    return QRectF(QPointF(boundaryX(from), area.top()),
        QPointF(boundaryX(to), area.top() + QFontMetricsF(font()).height()));
}

QRect Label::characterRect(int n) const
{
    if (n < 0 || n >= text().size())
        return {};
    return spanRect(n, n + 1).toAlignedRect();
}

int Label::boundaryAt(QPointF point) const
{
    int nearest = 0;
    for (int n = 1; n <= static_cast<int>(text().size()); ++n)
        if (std::abs(boundaryX(n) - point.x()) < std::abs(boundaryX(nearest) - point.x()))
            nearest = n;
    return nearest;
}

void Label::select(int anchor, int end)
{
    const int startBefore = selectionStart();
    const QString before = selectedText();
    m_anchor = anchor;
    m_end = end;
    m_selectedCaption = text();
    if (anchor != end) {
        if (g_showsSelection && g_showsSelection != this)
            g_showsSelection->clearSelection();
        g_showsSelection = this;
    }
    if (selectionStart() == startBefore && selectedText() == before)
        return;
    update();
    QAccessibleTextSelectionEvent event(this, std::min(anchor, end), std::max(anchor, end));
    event.setCursorPosition(end);
    QAccessible::updateAccessibility(&event);
}

void Label::clearSelection()
{
    if (selectionStart() >= 0)
        select(0, 0);
    else
        m_anchor = m_end = 0;
}

void Label::mouseSelected()
{
    if (selectedText().isEmpty())
        return;
    offerAsPrimary();
    if (!hasFocus()) {
        // The window's own focus, even while another window is active; from
        // another hex code, the place that one came from.
        QWidget* was = window()->focusWidget();
        if (auto* code = qobject_cast<Label*>(was))
            was = code->m_keyboardWasAt;
        m_keyboardWasAt = was;
        setFocus(Qt::MouseFocusReason);
    }
}

void Label::paintEvent(QPaintEvent* event)
{
    if (m_opaque) {
        QPainter painter(this);
        painter.fillRect(rect(), ResolveColour(m_backColour));
    }
    QLabel::paintEvent(event);
    // A new caption comes without its old selection, even if it later reads
    // as the old one again.
    if (text() != m_selectedCaption)
        m_anchor = m_end = 0;
    const int start = selectionStart();
    if (start < 0)
        return;
    // The selected characters in the highlight's colours: the caption drawn
    // again as QLabel draws it, within the highlight only, so that every
    // glyph stands exactly where it stood.
    const QRectF highlight = spanRect(start, start + static_cast<int>(selectedText().size()));
    QPainter painter(this);
    painter.fillRect(highlight, palette().brush(QPalette::Highlight));
    painter.setClipRect(highlight);
    style()->drawItemText(
        &painter, textRect(), textFlags(), palette(), isEnabled(), text(), QPalette::HighlightedText);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_dragging = false;
    m_pressedAt = event->position();
    if (m_pressed && selectable()) {
        // A third press of a triple click keeps the whole code selected.
        const quint64 doubleClickedAt = std::exchange(m_doubleClickedAt, 0);
        if (doubleClickedAt && event->timestamp() >= doubleClickedAt
            && event->timestamp() - doubleClickedAt
                < static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
            m_pressed = false;
            selectAll();
            event->accept();
            return;
        }
        clearSelection();
        if (g_showsSelection && g_showsSelection != this)
            g_showsSelection->clearSelection();
    }
    QLabel::mousePressEvent(event);
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && selectable() && (event->buttons() & Qt::LeftButton)) {
        // A hand that shakes a little while clicking still clicks.
        if (!m_dragging
            && (event->position() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
            m_dragging = true;
        if (m_dragging)
            select(boundaryAt(m_pressedAt), boundaryAt(event->position()));
    }
    QLabel::mouseMoveEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isClick = m_pressed && !m_dragging && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    const bool selected = m_pressed && m_dragging && event->button() == Qt::LeftButton;
    m_pressed = false;
    m_dragging = false;
    QLabel::mouseReleaseEvent(event);
    if (selected)
        mouseSelected();
    if (isClick)
        click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !selectable()) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    // The first click of the two has selected the box; the second selects
    // the whole code instead of clicking again.
    m_pressed = false;
    m_doubleClickedAt = event->timestamp();
    select(0, static_cast<int>(text().size()));
    mouseSelected();
    event->accept();
}

void Label::keyPressEvent(QKeyEvent* event)
{
    if (selectable() && event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    if (selectable() && event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::contextMenuEvent(QContextMenuEvent* event)
{
    if (!selectable()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // The entries of a read-only field's menu, named as the boxes' edit menu names them.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    QAction* copyEntry
        = menu->addAction(WithShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy), this, [this] { copy(); });
    copyEntry->setObjectName(QStringLiteral("edit-copy"));
    copyEntry->setEnabled(!selectedText().isEmpty());
    menu->addSeparator();
    QAction* allEntry
        = menu->addAction(WithShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll), this, [this] {
              select(0, static_cast<int>(text().size()));
              mouseSelected();
          });
    allEntry->setObjectName(QStringLiteral("select-all"));
    allEntry->setEnabled(selectedText().size() < text().size());
    menu->popup(event->globalPos());
    event->accept();
}

void Label::focusOutEvent(QFocusEvent* event)
{
    // The selection goes with the keyboard, as Ctrl+C would no longer reach
    // it; a menu that pops up, or another window taking the keyboard for a
    // while, leaves it. So does the menu bar, which gives the keyboard back
    // here when it is left with Escape; should the keyboard go on from the
    // bar to anywhere else (a click on a box), the selection goes then.
    switch (event->reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
        break;
    case Qt::MenuBarFocusReason:
        QObject::disconnect(m_awaitingKeyboard);
        m_awaitingKeyboard = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now || qobject_cast<QMenuBar*>(now) || now->window()->windowType() == Qt::Popup)
                return;
            QObject::disconnect(m_awaitingKeyboard);
            if (now != this)
                forgetSelection();
        });
        break;
    default:
        forgetSelection();
    }
    QLabel::focusOutEvent(event);
}

void Label::forgetSelection()
{
    QObject::disconnect(m_awaitingKeyboard);
    clearSelection();
    m_keyboardWasAt = nullptr;
    m_doubleClickedAt = 0;
}

bool Label::focusNextPrevChild(bool next)
{
    // The label is no stop of the tab order: Tab goes on from the control
    // that had the keyboard before the mouse selected text here.
    if (hasFocus() && m_keyboardWasAt)
        m_keyboardWasAt->setFocus(Qt::OtherFocusReason);
    return QLabel::focusNextPrevChild(next);
}

} // namespace ui
