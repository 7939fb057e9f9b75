/*
 * Makes other X clients own the clipboard and the primary selection, so the program's paste paths
 * meet real owners. SelectionOwners keeps its own xcb connection, a 1×1 input-only window that can
 * hold a selection without answering, and one xclip process for each selection. It also filters
 * Qt's native events to count a property stamp, which lets stampHeard know that Qt has handled
 * everything sent before it. ScriptedOwner is a separate client that takes one selection when
 * built and answers requests only inside serve, in the manner set by answerWith or
 * answerWithTypes. The last two functions ready a window for keyboard input and give up what the
 * program itself holds.
 */
#include "selectionowners.h"

#include "hangguard.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace testsupport {

namespace {

// A Selection's value indexes both arrays, so Clipboard and Primary must stay 0 and 1 in this
// order; the third atom names the stamp property.
const char* const kAtomNames[] = {"CLIPBOARD", "PRIMARY", "_HUEWELL_TEST_STAMP"};
const char* const kXclipNames[] = {"clipboard", "primary"};

} // namespace

SelectionOwners::SelectionOwners()
{
    // On a failed connect the object keeps m_error and has neither atoms nor window; the
    // destructor still disconnects, since xcb_connect returns a connection object even when it
    // fails.
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_error = "cannot connect to the X display";
        return;
    }
    // Each intern waits for its reply, and a failed reply leaves atom 0.
    for (int k = 0; k < 3; ++k) {
        const auto cookie = xcb_intern_atom(
            m_connection, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[k])), kAtomNames[k]);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        m_atoms[k] = reply ? reply->atom : 0;
        std::free(reply);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_silentWindow = xcb_generate_id(m_connection);
    // Never mapped. Its only use is as a selection owner that reads requests solely to count them
    // in requestsHeard and never answers them.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_silentWindow, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(m_connection);
    // The filter has to stay installed for the object's whole life, because stampHeard relies on
    // it; the destructor removes it first.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SelectionOwners::~SelectionOwners()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // The xclip programs are ended before the disconnect, and each waits until its window no
    // longer owns the selection.
    for (const Selection selection : {Selection::Clipboard, Selection::Primary})
        endProgram(selection);
    if (m_connection)
        xcb_disconnect(m_connection); // its window goes, and with it what the window held
}

std::uint32_t SelectionOwners::owner(Selection selection) const
{
    // A blocking round trip on this object's own connection, so it reports the server's current
    // owner rather than what Qt believes; 0 means no owner or a failed reply.
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, atom(selection)), nullptr);
    const std::uint32_t owner = reply ? reply->owner : 0;
    std::free(reply);
    return owner;
}

bool SelectionOwners::stampHeard(std::uint32_t window)
{
    const long before = m_stampsHeard;
    // This round trip makes sure the server has handled everything this helper sent before the
    // stamp is set.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); // a round trip
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* program = x11 ? x11->connection() : nullptr;
    if (!program)
        return false;
    // The stamp replaces a zero-length property on `window` through the program's own connection.
    // Its notify then reaches Qt after every event already queued for the program, provided Qt
    // listens for property changes on that window.
    xcb_change_property(program, XCB_PROP_MODE_REPLACE, window, m_atoms[2], XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(program);
    // Qt reads the display on a thread of its own and wakes the loop when
    // it has handed events on: one turn of the loop may come before they
    // arrive, so the loop waits for more until the stamp is among them.
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(kHangGuardMs);
    // WaitForMoreEvents blocks until something arrives. The single-shot guard's timeout is itself
    // an event, so the loop ends within kHangGuardMs even if no stamp ever comes.
    while (m_stampsHeard == before && guard.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return m_stampsHeard > before;
}

bool SelectionOwners::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // Qt passes each event to the filters before it handles it, and takes
    // the server's time from a property change in the same call.
    if (type == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event sent by another client; masking it counts
        // the stamp either way. Returning false leaves every event to Qt.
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
    // 0 when the reply failed.
    const std::uint32_t focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

void SelectionOwners::endProgram(Selection selection)
{
    // m_programs and m_programWindows are both indexed by the Selection's value.
    std::unique_ptr<QProcess>& program = m_programs[static_cast<int>(selection)];
    if (!program)
        return;
    // It ends by itself once it loses the selection; while it runs, the
    // selection is its own, and it is told to end.
    if (program->state() != QProcess::NotRunning) {
        const std::uint32_t window = m_programWindows[static_cast<int>(selection)];
        // Asked before the program is terminated, since afterwards its window id may be gone or
        // given to someone else.
        const bool holds = owner(selection) == window;
        program->terminate();
        // Two seconds' grace after terminate, then kill and up to two more.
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
    // Reset even when a wait above timed out, so the slot is empty for the next program.
    program.reset();
}

std::optional<std::string> SelectionOwners::giveToOtherProgram(
    Selection selection, const std::string& type, const std::string& data)
{
    endProgram(selection);
    // The owner before the start lets the wait below tell xclip's new window from one that was
    // already there.
    const std::uint32_t before = owner(selection);
    auto program = std::make_unique<QProcess>();
    QStringList arguments {QStringLiteral("-selection"),
        QString::fromLatin1(kXclipNames[static_cast<int>(selection)]), QStringLiteral("-quiet"),
        QStringLiteral("-i")};
    // Without a type xclip offers its data as UTF8_STRING and STRING, as a text editor does.
    if (type != "text/plain")
        arguments << QStringLiteral("-t") << QString::fromStdString(type);
    // The data goes to xclip's standard input, which is closed below so xclip knows it has all of
    // it.
    program->start(QStringLiteral("xclip"), arguments);
    if (!program->waitForStarted(5000))
        return "xclip did not start: " + program->errorString().toStdString() + " (is it installed?)";
    program->write(data.data(), static_cast<qint64>(data.size()));
    program->closeWriteChannel();
    // A raw pointer is kept because the unique_ptr moves into m_programs before the wait.
    QProcess* started = program.get();
    m_programs[static_cast<int>(selection)] = std::move(program);
    std::uint32_t& window = m_programWindows[static_cast<int>(selection)];
    // The wait ends when a window other than the earlier owner and the silent window owns the
    // selection, or when xclip has exited. `window` keeps the last owner read, and endProgram
    // later compares against it.
    const bool taken = QTest::qWaitFor(
        [&] {
            window = owner(selection);
            return (window != 0 && window != before && window != m_silentWindow)
                || started->state() == QProcess::NotRunning;
        },
        kHangGuardMs);
    // An exit also counts as a failure, with xclip's standard error as the reason.
    if (!taken || started->state() == QProcess::NotRunning)
        return std::string("xclip did not take ") + kAtomNames[static_cast<int>(selection)] + ": "
            + started->readAllStandardError().toStdString();
    return std::nullopt;
}

std::optional<std::string> SelectionOwners::giveToSilentClient(Selection selection)
{
    endProgram(selection);
    // The set and the check go over one connection, so the owner reply reflects the set;
    // XCB_CURRENT_TIME lets the server stamp it with its own time.
    xcb_set_selection_owner(m_connection, m_silentWindow, atom(selection), XCB_CURRENT_TIME);
    if (owner(selection) != m_silentWindow)
        return std::string("the silent client could not take ") + kAtomNames[static_cast<int>(selection)];
    return std::nullopt;
}

int SelectionOwners::requestsHeard()
{
    // The round trip first brings every request sent so far to the silent window into the queue.
    // The drain then drops other events, and the count covers the object's whole life.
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
    // The owner is cleared before xclip is ended, so endProgram finds it no longer holds the
    // selection and skips its wait.
    endProgram(selection);
    return std::nullopt;
}

namespace {

const char* const kOwnerAtomNames[] = {"TARGETS", "UTF8_STRING", "INCR", "image/png", "ATOM"};
// These names index kOwnerAtomNames and m_atoms, so both must keep this order.
enum { kTargets, kUtf8, kIncr, kPicture, kAtom };

void RoundTrip(xcb_connection_t* connection)
{
    // A request with a reply: once it returns, the server has handled everything sent before it,
    // and the events that caused are queued.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

ScriptedOwner::ScriptedOwner(Selection selection)
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_error = "cannot connect to the X display";
        return;
    }
    const auto intern = [&](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const std::uint32_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    };
    for (int k = 0; k < static_cast<int>(m_atoms.size()); ++k)
        m_atoms[k] = intern(kOwnerAtomNames[k]);
    m_selection = intern(kAtomNames[static_cast<int>(selection)]);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Taken at once. If the owner read back is some other window, only m_error records it, and the
    // connection stays open.
    xcb_set_selection_owner(m_connection, m_window, m_selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr);
    if (!owner || owner->owner != m_window)
        m_error
            = std::string("the scripted client could not take ") + kAtomNames[static_cast<int>(selection)];
    std::free(owner);
}

ScriptedOwner::~ScriptedOwner()
{
    end();
}

void ScriptedOwner::end()
{
    if (m_connection)
        xcb_disconnect(m_connection); // its window goes, and the selection with it
    // Cleared so that serve and a second end do nothing. Pending incremental transfers are
    // forgotten along with the window.
    m_connection = nullptr;
    m_pieces.clear();
}

void ScriptedOwner::answerWith(Answer answer, QByteArray text, int pieceBytes)
{
    m_answer = answer;
    // Plain-text mode: dropping the typed offers lets answer reach its TARGETS and UTF8_STRING
    // branches. pieceBytes matters only for incremental answers.
    m_offers.clear();
    m_text = std::move(text);
    m_pieceBytes = pieceBytes;
}

void ScriptedOwner::answerWithTypes(std::vector<std::pair<std::string, QByteArray>> offers, bool listsTypes)
{
    m_answer = Answer::Whole;
    m_listsTypes = listsTypes;
    m_offers.clear();
    // Each type is interned now, so this needs a live connection; a failed intern stores atom 0.
    for (auto& [type, data] : offers) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(type.size()), type.c_str()), nullptr);
        m_offers.emplace_back(reply ? reply->atom : 0, std::move(data));
        std::free(reply);
    }
}

int ScriptedOwner::serve()
{
    if (!m_connection)
        return m_requests;
    // The round trip queues every request other clients sent before this call. Requests are
    // gathered first and answered after the loop. The loop also stops once nextPiece has
    // disconnected for EndsMidway.
    RoundTrip(m_connection);
    while (m_connection) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (!event)
            break;
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
            ++m_requests;
            m_heard.push_back(
                {request->requestor, request->selection, request->target, request->property, request->time});
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            // The requestor deleted what it has read: the next piece is due.
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->state == XCB_PROPERTY_DELETE)
                for (Pieces& pieces : m_pieces)
                    if (pieces.requestor == notify->window && pieces.property == notify->atom) {
                        nextPiece(pieces);
                        break;
                    }
            // Finished transfers carry sent == -1 and are dropped here, outside the loop that held
            // a reference into m_pieces.
            std::erase_if(m_pieces, [&](const Pieces& pieces) { return pieces.sent < 0; });
        }
        std::free(event);
    }
    // With no answer set yet, requests pile up unanswered. After EndsMidway has disconnected, this
    // step is skipped as well.
    if (m_answer && m_connection)
        std::erase_if(m_heard, [&](const auto& heard) {
            // TypesOnly answers TARGETS alone; every other request stays in m_heard, so its
            // requestor waits and gets no reply.
            if (*m_answer == Answer::TypesOnly && heard[2] != m_atoms[kTargets])
                return false;
            answer(heard[0], heard[1], heard[2], heard[3], heard[4]);
            return true;
        });
    // Flushes the answers and waits until the server has processed them before the count is
    // returned.
    if (m_connection)
        RoundTrip(m_connection);
    return m_requests;
}

void ScriptedOwner::answer(std::uint32_t requestor, std::uint32_t selection, std::uint32_t target,
    std::uint32_t property, std::uint32_t time)
{
    // Each write replaces the requestor's property. The format is the bits per unit: 8 for bytes,
    // 32 for atom lists.
    const auto put = [&](std::uint32_t type, std::uint8_t format, std::uint32_t units, const void* data) {
        xcb_change_property(
            m_connection, XCB_PROP_MODE_REPLACE, requestor, property, type, format, units, data);
    };
    const auto offer = std::find_if(
        m_offers.begin(), m_offers.end(), [&](const auto& offered) { return offered.first == target; });
    // Branch order matters. With typed offers, TARGETS lists itself and then each offered type
    // (two offers give three atoms), or is refused when listsTypes is false; a matching type gets
    // its bytes, and anything else is refused. Without offers, TARGETS lists TARGETS and
    // UTF8_STRING, and UTF8_STRING is served according to m_answer.
    if (target == m_atoms[kTargets] && !m_offers.empty()) {
        std::vector<std::uint32_t> offered {m_atoms[kTargets]};
        for (const auto& [type, data] : m_offers)
            offered.push_back(type);
        if (m_listsTypes)
            put(m_atoms[kAtom], 32, static_cast<std::uint32_t>(offered.size()), offered.data());
        else
            property = XCB_NONE;
    } else if (offer != m_offers.end()) {
        put(offer->first, 8, static_cast<std::uint32_t>(offer->second.size()), offer->second.constData());
    } else if (!m_offers.empty()) {
        property = XCB_NONE;
    } else if (target == m_atoms[kTargets]) {
        const std::uint32_t offered[] = {m_atoms[kTargets], m_atoms[kUtf8]};
        put(m_atoms[kAtom], 32, 2, offered);
    } else if (target == m_atoms[kUtf8] && *m_answer == Answer::WrongType) {
        // A text request gets eight bytes stored under a different type.
        put(m_atoms[kPicture], 8, 8, "\x89PNG\r\n\x1a\n");
    } else if (target == m_atoms[kUtf8] && *m_answer == Answer::Whole) {
        put(m_atoms[kUtf8], 8, static_cast<std::uint32_t>(m_text.size()), m_text.constData());
    } else if (target == m_atoms[kUtf8]) {
        // The size, as a lower bound, then the pieces as the requestor
        // deletes each one.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // The requestor's property deletions must reach this client, so it selects property
        // changes on the requestor's window; this replaces any mask this connection had set there.
        // The transfer starts with sent 0, and nextPiece runs on the first deletion.
        xcb_change_window_attributes(m_connection, requestor, XCB_CW_EVENT_MASK, &mask);
        const auto size = static_cast<std::uint32_t>(m_text.size());
        put(m_atoms[kIncr], 32, 1, &size);
        m_pieces.push_back({requestor, property, 0});
    } else {
        property = XCB_NONE; // nothing of that type here
    }
    xcb_selection_notify_event_t notify {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = time;
    notify.requestor = requestor;
    notify.selection = selection;
    notify.target = target;
    notify.property = property;
    // Property None in the notify means a refusal. With an empty event mask, the event goes to the
    // client that created the requestor window.
    xcb_send_event(
        m_connection, 0, requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(m_connection);
}

void ScriptedOwner::nextPiece(Pieces& pieces)
{
    // EndsMidway disconnects instead of sending a second piece, which leaves the requestor waiting
    // in the middle of a transfer.
    if (*m_answer == Answer::EndsMidway && pieces.sent > 0) {
        end();
        return;
    }
    // Example: 10 bytes in pieces of 4 go out as 4, 4 and 2, then as a zero-length piece once sent
    // reaches 10, and that piece sets sent to -1.
    const qsizetype size = std::min<qsizetype>(m_pieceBytes, m_text.size() - pieces.sent);
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, pieces.requestor, pieces.property,
        m_atoms[kUtf8], 8, static_cast<std::uint32_t>(size), m_text.constData() + pieces.sent);
    xcb_flush(m_connection);
    // The empty piece ends the answer.
    pieces.sent = size == 0 ? -1 : pieces.sent + size;
}

bool ShownWithTheKeyboard(QWidget& window)
{
    window.show();
    // Both waits give up after kHangGuardMs and return false, so a test can stop before its keys
    // go to some other window.
    if (!QTest::qWaitForWindowExposed(&window, kHangGuardMs))
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, kHangGuardMs);
}

void LetGoOfTheSelections()
{
    for (const auto mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        // The program first takes each selection with a text of its own, so the clear that follows
        // releases a selection the program holds.
        QGuiApplication::clipboard()->setText(QStringLiteral("-"), mode);
        QGuiApplication::clipboard()->clear(mode);
    }
    // One pass of the loop lets Qt handle what the setting and clearing queued.
    QApplication::processEvents();
}

} // namespace testsupport
