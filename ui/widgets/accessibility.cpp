#include "accessibility.h"

#include "frame.h"
#include "label.h"
#include "labelaccessible.h"
#include "spoken.h"
#include "textbox.h"
#include "textboxaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The object that carries reports to assistive tools (see Announce).
const QLatin1StringView kAnnouncementName("huewell_announcement");

QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (className == QLatin1StringView("QWidget")) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->objectName() == kAnnouncementName)
            return new QAccessibleWidget(widget, QAccessible::Notification);
        // A plain widget standing as a window of its own (the About and advert
        // windows) is a dialog named by its title; Qt would show it as a
        // filler, and Orca would say no more than its title.
        if (widget->isWindow() && widget->windowType() == Qt::Window)
            return new QAccessibleWidget(widget, QAccessible::Dialog);
        return nullptr;
    }
    // A frame is a group, named by its caption.
    if (className == QLatin1StringView(Frame::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Frame*>(object), QAccessible::Grouping);
    // Qt asks with each class name from the most derived up. Answering only
    // to the exact names leaves a label without an index to Qt's own label
    // interface, which Qt finds when it asks again as "QLabel".
    if (className == QLatin1StringView(TextBox::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    if (className == QLatin1StringView(Label::staticMetaObject.className())) {
        auto* label = static_cast<Label*>(object);
        if (label->hasIndex())
            return new LabelAccessible(label);
    }
    return nullptr;
}

QAccessible::UpdateHandler g_nextHandler = nullptr;
void HandleEvent(QAccessibleEvent* event);

// Hands an event on to whoever would have had it without this handler.
void Deliver(QAccessibleEvent* event)
{
    if (g_nextHandler) {
        g_nextHandler(event);
        return;
    }
    // Qt gives the event to the platform bridge only when no handler is
    // installed, so this one steps aside for the length of the call.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(HandleEvent);
}

// --- A text box's editor speaks as the box ---------------------------------

// The text box that holds object, when object is its editor or a part of it.
TextBox* HoldingBox(const QObject* object)
{
    for (QObject* parent = object ? object->parent() : nullptr; parent; parent = parent->parent()) {
        if (auto* box = qobject_cast<TextBox*>(parent))
            return box;
    }
    return nullptr;
}

// The same event told of the box. Only what a screen reader follows in an
// editor is passed on: focus, state, caret, text and its selection.
void DeliverForBox(QAccessibleEvent* event, TextBox* box)
{
    switch (event->type()) {
    case QAccessible::Focus: {
        QAccessibleEvent forBox(box, QAccessible::Focus);
        Deliver(&forBox);
        break;
    }
    case QAccessible::StateChanged: {
        QAccessibleStateChangeEvent forBox(
            box, static_cast<QAccessibleStateChangeEvent*>(event)->changedStates());
        Deliver(&forBox);
        break;
    }
    case QAccessible::TextCaretMoved: {
        QAccessibleTextCursorEvent forBox(
            box, static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        Deliver(&forBox);
        break;
    }
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        QAccessibleTextSelectionEvent forBox(box, selection->selectionStart(), selection->selectionEnd());
        forBox.setCursorPosition(selection->cursorPosition());
        Deliver(&forBox);
        break;
    }
    case QAccessible::TextInserted: {
        const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent forBox(box, insert->changePosition(), insert->textInserted());
        forBox.setCursorPosition(insert->cursorPosition());
        Deliver(&forBox);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent forBox(box, remove->changePosition(), remove->textRemoved());
        forBox.setCursorPosition(remove->cursorPosition());
        Deliver(&forBox);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent forBox(
            box, update->changePosition(), update->textRemoved(), update->textInserted());
        forBox.setCursorPosition(update->cursorPosition());
        Deliver(&forBox);
        break;
    }
    default:
        break; // the editor's own show, hide, name and the like: the box tells its own
    }
}

// --- Changes are told once, and only when they are changes -----------------
//
// One click recolours the selected box three times on the way to its
// colour, often back to the colour it had, and Random sets every slider ten
// times and every box about four. The tools hear of each object at most once
// a handler, with what it reads at the end, and only when that differs from
// what they last heard or could read: what the object read when it was shown,
// when the tools connected, or when it was last told.

enum class Property { Name, Description, Value, Selected };
constexpr std::size_t kPropertyCount = 4;

std::optional<Property> ChangedProperty(const QAccessibleEvent* event)
{
    if (!event->object() || event->child() != -1)
        return std::nullopt; // a change inside an item view or the like goes on as it is
    switch (event->type()) {
    case QAccessible::NameChanged:
        return Property::Name;
    case QAccessible::DescriptionChanged:
        return Property::Description;
    case QAccessible::ValueChanged:
        return Property::Value;
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
        return Property::Selected;
    default:
        return std::nullopt;
    }
}

QVariant Read(QAccessibleInterface* iface, Property property)
{
    switch (property) {
    case Property::Name:
        return iface->text(QAccessible::Name);
    case Property::Description:
        return iface->text(QAccessible::Description);
    case Property::Value:
        if (QAccessibleValueInterface* value = iface->valueInterface())
            return value->currentValue();
        return {};
    case Property::Selected:
        return bool(iface->state().selected);
    }
    return {};
}

using Readings = std::array<std::optional<QVariant>, kPropertyCount>;

enum class Report { None, Selection, Command, Level };

struct Announcements {
    QHash<const QObject*, Readings> told; // what the tools last heard or could read
    std::vector<std::pair<QPointer<QObject>, Property>> held;
    bool flushPosted = false;
    Report report = Report::None; // a report to make after the changes
    QPointer<QWidget> reportFrom; // the window that asked for it, or the slider for a level
    std::span<TextBox* const> reportBoxes; // the window's boxes, while the window lives
};

Announcements& TheAnnouncements()
{
    static Announcements announcements;
    return announcements;
}

Readings& ToldOf(QObject* object)
{
    QHash<const QObject*, Readings>& told = TheAnnouncements().told;
    auto it = told.find(object);
    if (it == told.end()) {
        it = told.insert(object, Readings {});
        QObject::connect(object, &QObject::destroyed, [object] { TheAnnouncements().told.remove(object); });
    }
    return *it;
}

// The tools can read the object as it stands now.
void Remember(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface || !iface->isValid())
        return;
    Readings now;
    for (std::size_t p = 0; p < kPropertyCount; ++p)
        now[p] = Read(iface, Property(p));
    ToldOf(object) = now;
}

void Tell(QObject* object, Property property, const QVariant& now)
{
    switch (property) {
    case Property::Name: {
        QAccessibleEvent event(object, QAccessible::NameChanged);
        Deliver(&event);
        break;
    }
    case Property::Description: {
        QAccessibleEvent event(object, QAccessible::DescriptionChanged);
        Deliver(&event);
        break;
    }
    case Property::Value: {
        QAccessibleValueChangeEvent event(object, now);
        Deliver(&event);
        break;
    }
    case Property::Selected: {
        // The bridge reads the state itself; the kind of selection event does not matter.
        QAccessibleEvent event(
            object, now.toBool() ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        Deliver(&event);
        break;
    }
    }
}

void MakeReport();

void TellHeldChanges()
{
    Announcements& announcements = TheAnnouncements();
    announcements.flushPosted = false;
    const auto report = qScopeGuard([] { MakeReport(); });
    const auto held = std::exchange(announcements.held, {});
    for (const auto& [object, property] : held) {
        if (!object)
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        if (!iface || !iface->isValid())
            continue;
        const QVariant now = Read(iface, property);
        std::optional<QVariant>& told = ToldOf(object)[std::size_t(property)];
        if (told && *told == now)
            continue;
        told = now;
        Tell(object, property, now);
    }
}

void PostFlush()
{
    Announcements& announcements = TheAnnouncements();
    if (!announcements.flushPosted) {
        announcements.flushPosted = true;
        QMetaObject::invokeMethod(
            qApp, [] { TellHeldChanges(); }, Qt::QueuedConnection);
    }
}

void Hold(QObject* object, Property property)
{
    Announcements& announcements = TheAnnouncements();
    for (const auto& [heldObject, heldProperty] : announcements.held) {
        if (heldObject == object && heldProperty == property)
            return;
    }
    announcements.held.emplace_back(object, property);
    PostFlush();
}

// --- Reports: a short message that a screen reader speaks wherever the focus is
//
// Qt 6.4 has no way to send an announcement, and Orca 43 speaks a change of
// name or description only of the object with the focus. It does speak a
// notification as it is shown, whatever has the focus, and keeps it in its
// list of notifications: a report is an empty notification in the window,
// named with the message and shown anew for each one. A Qt with
// announcements (QAccessibleAnnouncementEvent) no longer needs it when,
// with Announce sending one instead, orca_speech_test still hears every
// report its walk expects ("Space on Grey", the slider step, Random).

void Announce(QWidget* window, const QString& message)
{
    auto* announcement = window->findChild<QWidget*>(kAnnouncementName, Qt::FindDirectChildrenOnly);
    if (!announcement) {
        announcement = new QWidget(window);
        announcement->setObjectName(kAnnouncementName);
        announcement->setGeometry(0, 0, 0, 0); // nothing to see or click
        announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    announcement->hide();
    announcement->setAccessibleName(message);
    announcement->show();
}

// The index of the selected box, or -1.
int SelectedIndex(std::span<TextBox* const> boxes)
{
    const auto found
        = std::find_if(boxes.begin(), boxes.end(), [](const TextBox* box) { return box->isSelected(); });
    return found == boxes.end() ? -1 : int(found - boxes.begin());
}

void MakeReport()
{
    Announcements& announcements = TheAnnouncements();
    const Report report = std::exchange(announcements.report, Report::None);
    QWidget* const from = announcements.reportFrom;
    if (report == Report::None || !from || !QAccessible::isActive())
        return;
    QWidget* const window = from->window();
    if (report == Report::Level) {
        Announce(window, from->accessibleDescription());
        return;
    }
    const std::span<TextBox* const> boxes = announcements.reportBoxes;
    if (report == Report::Selection) {
        // Orca's click on the object under review is both a pointer click
        // and, often, the object's Press action: one selection, said once.
        const int selected = SelectedIndex(boxes);
        if (selected < 0)
            return;
        const QString message = QString::fromStdString(design::spoken::Selection(
            boxes[selected]->accessibleName().toStdString(), boxes[selected]->hexCode().toStdString()));
        const auto* last = window->findChild<QWidget*>(kAnnouncementName, Qt::FindDirectChildrenOnly);
        if (!last || last->accessibleName() != message)
            Announce(window, message);
        return;
    }
    std::vector<std::string> codes;
    for (const TextBox* box : boxes)
        codes.push_back(box->hexCode().toStdString());
    const int selected = SelectedIndex(boxes);
    Announce(window,
        QString::fromStdString(design::spoken::CommandResult(codes, selected,
            selected < 0 ? std::string() : boxes[selected]->accessibleName().toStdString())));
}

void Request(Report report, QWidget* from, std::span<TextBox* const> boxes = {})
{
    if (!QAccessible::isActive() || !from)
        return;
    Announcements& announcements = TheAnnouncements();
    announcements.report = report;
    announcements.reportFrom = from;
    announcements.reportBoxes = boxes;
    PostFlush();
}

// Runs for every event while an assistive tool listens.
void HandleEvent(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (TextBox* box = HoldingBox(object)) {
        // The editor's parts (viewport, hidden scroll bars) stay silent.
        if (object == box->editor())
            DeliverForBox(event, box);
        return;
    }
    if (object && object->objectName() == kAnnouncementName) {
        Deliver(event); // a report's new name must be there before it shows
        return;
    }
    if (object && event->type() == QAccessible::ObjectShow)
        Remember(object);
    if (const std::optional<Property> property = ChangedProperty(event)) {
        Hold(object, *property);
        return;
    }
    Deliver(event);
}

// When a tool connects, it reads the objects as they stand.
class ConnectionWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!HoldingBox(widget)) // an editor and its parts are never told of
                Remember(widget);
        }
    }
};

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(CreateInterface);
    if (const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(HandleEvent);
        previous != HandleEvent)
        g_nextHandler = previous;
    static ConnectionWatch watch;
    QAccessible::installActivationObserver(&watch);
    if (QAccessible::isActive())
        watch.accessibilityActiveChanged(true);
}

void TellSelected(QObject* object, bool selected)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent description(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

QString Described(const QString& description, bool selected)
{
    return QString::fromStdString(design::spoken::Described(description.toStdString(), selected));
}

void ReportSelection(QWidget* window, std::span<TextBox* const> boxes)
{
    Request(Report::Selection, window, boxes);
}

void ReportCommandResults(QWidget* window, std::span<TextBox* const> boxes)
{
    Request(Report::Command, window, boxes);
}

void ReportLevel(QWidget* slider)
{
    Request(Report::Level, slider);
}

} // namespace ui
