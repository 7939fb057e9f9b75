#include "menubarwatch.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaEnum>
#include <QWidget>

namespace reliability {

namespace {

constexpr std::size_t kKept = 12;

// The events that move the bar or tell of its window: the pointer's
// crossings, motion and clicks, keys, the keyboard focus and activation.
bool Watched(QEvent::Type type)
{
    switch (type) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        return true;
    default:
        return false;
    }
}

std::string Point(QPointF point)
{
    return std::to_string(qRound(point.x())) + "," + std::to_string(qRound(point.y()));
}

// The event by Qt's name for its type, with where the pointer was or which key.
std::string Heard(const QEvent* event)
{
    std::string heard = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    // Enter and mouse events alike.
    if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event))
        heard += " at " + Point(pointer->position()) + " (screen " + Point(pointer->globalPosition()) + ")";
    else if (const auto* key = dynamic_cast<const QKeyEvent*>(event))
        heard += " " + QKeySequence(key->key()).toString().toStdString();
    if (!event->spontaneous())
        heard += " (sent)";
    return heard;
}

} // namespace

MenuBarWatch::MenuBarWatch(QWidget* bar)
    : QObject(bar)
{
    bar->installEventFilter(this);
}

std::string MenuBarWatch::recent() const
{
    std::string text = "the bar last heard:";
    for (const std::string& heard : m_heard)
        text += " " + heard + ";";
    const QPoint pointer = QCursor::pos();
    return text + " the pointer is at " + std::to_string(pointer.x()) + "," + std::to_string(pointer.y());
}

bool MenuBarWatch::eventFilter(QObject*, QEvent* event)
{
    if (Watched(event->type())) {
        m_heard.push_back(Heard(event));
        if (m_heard.size() > kKept)
            m_heard.pop_front();
    }
    return false;
}

} // namespace reliability
