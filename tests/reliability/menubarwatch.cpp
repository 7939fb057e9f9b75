#include "menubarwatch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaEnum>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace reliability {

namespace {

constexpr std::size_t kKept = 16;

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

// Which of the program's windows an X window is: the bar's own, a menu, or another by its title.
std::string WindowNamed(xcb_window_t id, const QWidget* bar)
{
    for (const QWindow* window : QGuiApplication::allWindows()) {
        if (!window->handle() || window->winId() != id)
            continue;
        if (window == bar->window()->windowHandle())
            return "the main window";
        if (window->type() == Qt::Popup)
            return "a menu";
        return "'" + window->title().toStdString() + "'";
    }
    return "window " + std::to_string(id);
}

// An X focus change as the protocol names its mode and detail.
std::string FocusChange(const xcb_focus_in_event_t* focus, bool in, const QWidget* bar)
{
    static const char* const kModes[] = {"Normal", "Grab", "Ungrab", "WhileGrabbed"};
    static const char* const kDetails[]
        = {"Ancestor", "Virtual", "Inferior", "Nonlinear", "NonlinearVirtual", "Pointer", "PointerRoot", "None"};
    return std::string("X ") + (in ? "FocusIn to " : "FocusOut from ") + WindowNamed(focus->event, bar) + " ("
        + (focus->mode < 4 ? kModes[focus->mode] : "?") + ", " + (focus->detail < 8 ? kDetails[focus->detail] : "?")
        + ")";
}

} // namespace

MenuBarWatch::MenuBarWatch(QWidget* bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

MenuBarWatch::~MenuBarWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::string MenuBarWatch::recent() const
{
    std::string text = "the bar last heard:";
    for (const std::string& heard : m_heard)
        text += " " + heard + ";";
    const QPoint pointer = QCursor::pos();
    return text + " the pointer is at " + std::to_string(pointer.x()) + "," + std::to_string(pointer.y());
}

void MenuBarWatch::keep(std::string heard)
{
    m_heard.push_back(std::move(heard));
    if (m_heard.size() > kKept)
        m_heard.pop_front();
}

bool MenuBarWatch::eventFilter(QObject*, QEvent* event)
{
    if (Watched(event->type()))
        keep(Heard(event));
    return false;
}

bool MenuBarWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // Qt hands each X event to the filters as it reads it, before it acts on it.
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & 0x7f;
    if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT)
        keep(FocusChange(reinterpret_cast<const xcb_focus_in_event_t*>(event), kind == XCB_FOCUS_IN, m_bar));
    return false;
}

} // namespace reliability
