#include "menubarwatch.h"

#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace reliability {

namespace {

constexpr std::size_t kKept = 12;

std::string At(QPointF local, QPointF global)
{
    return " at " + std::to_string(qRound(local.x())) + "," + std::to_string(qRound(local.y())) + " (screen "
        + std::to_string(qRound(global.x())) + "," + std::to_string(qRound(global.y())) + ")";
}

std::string Heard(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter: {
        const auto* enter = static_cast<const QEnterEvent*>(event);
        return "Enter" + At(enter->position(), enter->globalPosition());
    }
    case QEvent::Leave:
        return "Leave";
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const char* kind = event->type() == QEvent::MouseMove ? "MouseMove"
            : event->type() == QEvent::MouseButtonPress       ? "MouseButtonPress"
                                                              : "MouseButtonRelease";
        return kind + At(mouse->position(), mouse->globalPosition());
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::string(event->type() == QEvent::KeyPress ? "KeyPress " : "KeyRelease ")
            + QKeySequence(static_cast<const QKeyEvent*>(event)->key()).toString().toStdString();
    case QEvent::FocusIn:
        return "FocusIn";
    case QEvent::FocusOut:
        return "FocusOut";
    case QEvent::WindowActivate:
        return "WindowActivate";
    case QEvent::WindowDeactivate:
        return "WindowDeactivate";
    default:
        return {};
    }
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
    std::string heard = Heard(event);
    if (!heard.empty()) {
        if (!event->spontaneous())
            heard += " (sent)";
        m_heard.push_back(std::move(heard));
        if (m_heard.size() > kKept)
            m_heard.pop_front();
    }
    return false;
}

} // namespace reliability
