#include "selectionowners.h"

#include "hangguard.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace testsupport {

namespace {

const char* const kAtomNames[] = {"CLIPBOARD", "PRIMARY", "_HUEWELL_TEST_STAMP"};
const char* const kXclipNames[] = {"clipboard", "primary"};

} // namespace

SelectionOwners::SelectionOwners()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_error = "cannot connect to the X display";
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const auto cookie = xcb_intern_atom(
            m_connection, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[k])), kAtomNames[k]);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        m_atoms[k] = reply ? reply->atom : 0;
        std::free(reply);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_silentWindow = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_silentWindow, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(m_connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SelectionOwners::~SelectionOwners()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const Selection selection : {Selection::Clipboard, Selection::Primary})
        endProgram(selection);
    if (m_connection)
        xcb_disconnect(m_connection); // its window goes, and with it what the window held
}

std::uint32_t SelectionOwners::owner(Selection selection) const
{
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, atom(selection)), nullptr);
    const std::uint32_t owner = reply ? reply->owner : 0;
    std::free(reply);
    return owner;
}

bool SelectionOwners::stampHeard(std::uint32_t window)
{
    const long before = m_stampsHeard;
    xcb_change_property(
        m_connection, XCB_PROP_MODE_REPLACE, window, m_atoms[2], XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(m_connection);
    // Qt reads the display on a thread of its own and hands the events on:
    // one turn of the loop may come before they arrive.
    return QTest::qWaitFor([&] { return m_stampsHeard > before; }, kHangGuardMs);
}

bool SelectionOwners::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // Qt passes each event to the filters before it handles it, and takes
    // the server's time from a property change in the same call.
    if (type == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == m_atoms[2])
            ++m_stampsHeard;
    }
    return false;
}

std::uint32_t SelectionOwners::inputFocus() const
{
    xcb_get_input_focus_reply_t* reply
        = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    const std::uint32_t focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

void SelectionOwners::endProgram(Selection selection)
{
    std::unique_ptr<QProcess>& program = m_programs[static_cast<int>(selection)];
    if (!program)
        return;
    // It ends by itself once it loses the selection; while it runs, the
    // selection is its own, and it is told to end.
    if (program->state() != QProcess::NotRunning) {
        const std::uint32_t window = m_programWindows[static_cast<int>(selection)];
        const bool holds = owner(selection) == window;
        program->terminate();
        if (!program->waitForFinished(2000)) {
            program->kill();
            program->waitForFinished(2000);
        }
        // The server may give the next client the same window id: only once
        // this one's is gone can a new owner be told from it. (It may have
        // lost the selection already and not yet noticed.)
        if (holds)
            (void)QTest::qWaitFor(
                [&] { return owner(selection) != window; }, kHangGuardMs); // the next owner's check tells
    }
    program.reset();
}

std::optional<std::string> SelectionOwners::giveToOtherProgram(
    Selection selection, const std::string& type, const std::string& data)
{
    endProgram(selection);
    const std::uint32_t before = owner(selection);
    auto program = std::make_unique<QProcess>();
    QStringList arguments {QStringLiteral("-selection"),
        QString::fromLatin1(kXclipNames[static_cast<int>(selection)]), QStringLiteral("-quiet"),
        QStringLiteral("-i")};
    // Without a type xclip offers its data as UTF8_STRING and STRING, as a text editor does.
    if (type != "text/plain")
        arguments << QStringLiteral("-t") << QString::fromStdString(type);
    program->start(QStringLiteral("xclip"), arguments);
    if (!program->waitForStarted(5000))
        return "xclip did not start: " + program->errorString().toStdString() + " (is it installed?)";
    program->write(data.data(), static_cast<qint64>(data.size()));
    program->closeWriteChannel();
    QProcess* started = program.get();
    m_programs[static_cast<int>(selection)] = std::move(program);
    std::uint32_t& window = m_programWindows[static_cast<int>(selection)];
    const bool taken = QTest::qWaitFor(
        [&] {
            window = owner(selection);
            return (window != 0 && window != before && window != m_silentWindow)
                || started->state() == QProcess::NotRunning;
        },
        kHangGuardMs);
    if (!taken || started->state() == QProcess::NotRunning)
        return std::string("xclip did not take ") + kAtomNames[static_cast<int>(selection)] + ": "
            + started->readAllStandardError().toStdString();
    return std::nullopt;
}

std::optional<std::string> SelectionOwners::giveToSilentClient(Selection selection)
{
    endProgram(selection);
    xcb_set_selection_owner(m_connection, m_silentWindow, atom(selection), XCB_CURRENT_TIME);
    if (owner(selection) != m_silentWindow)
        return std::string("the silent client could not take ") + kAtomNames[static_cast<int>(selection)];
    return std::nullopt;
}

int SelectionOwners::requestsHeard()
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
            ++m_requestsHeard;
        std::free(event);
    }
    return m_requestsHeard;
}

std::optional<std::string> SelectionOwners::giveToNobody(Selection selection)
{
    xcb_set_selection_owner(m_connection, XCB_NONE, atom(selection), XCB_CURRENT_TIME);
    if (owner(selection) != 0)
        return std::string(kAtomNames[static_cast<int>(selection)]) + " still has an owner";
    endProgram(selection);
    return std::nullopt;
}

} // namespace testsupport
