#include "selectionreader.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <xcb/xcb.h>

namespace ui {

namespace {

// The atoms a read needs beyond the predefined ones, in the order of
// SelectionReader::Atom.
const char* const kAtomNames[] = {"CLIPBOARD", "TARGETS", "UTF8_STRING", "text/plain;charset=utf-8", "INCR",
    "_HUEWELL_PASTE"};

// A property's whole value in one reply, however large.
constexpr std::uint32_t kWholeProperty = std::numeric_limits<std::uint32_t>::max() / 4;

// Bytes that decode to more than `characters` UTF-16 units whatever they
// hold: UTF-8 takes at most three bytes a unit, and one sequence may be cut.
qsizetype BytesForMoreThan(qsizetype characters)
{
    return 3 * (characters + 2);
}

} // namespace

struct SelectionReader::Transfer {
    enum class Step { Targets, Text, Pieces };

    QClipboard::Mode mode = QClipboard::Clipboard;
    std::uint32_t selection = 0;
    std::uint32_t owner = 0;
    std::uint32_t window = 0; // ours: the answers are written to it
    Step step = Step::Targets;
    std::uint32_t target = 0; // the type last asked for
    bool askedWithoutTargets = false;
    QByteArray data;
    qsizetype enough = 0;
    QPointer<QObject> context;
    std::function<void(const QString&)> arrived; // empty once it has been called, or is no longer wanted
    std::unique_ptr<QTimer> silence = std::make_unique<QTimer>();
};

SelectionReader* SelectionReader::instance()
{
    static QPointer<SelectionReader> reader;
    if (!reader) {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return nullptr;
        reader = new SelectionReader(x11->connection());
    }
    return reader;
}

SelectionReader::SelectionReader(xcb_connection_t* connection)
    : QObject(qGuiApp)
    , m_connection(connection)
{
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int k = 0; k < AtomCount; ++k)
        cookies[k] = xcb_intern_atom(
            m_connection, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[k])), kAtomNames[k]);
    for (int k = 0; k < AtomCount; ++k) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookies[k], nullptr);
        m_atoms[k] = reply ? reply->atom : std::uint32_t {XCB_ATOM_NONE};
        std::free(reply);
    }
    qGuiApp->installNativeEventFilter(this);
    // Qt hears, through XFixes, when a selection changes hands.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &SelectionReader::ownerChanged);
}

// The X connection may be gone by now, closed before the application's
// children go; the server drops this connection's windows with it.
SelectionReader::~SelectionReader() = default;

std::uint32_t SelectionReader::selectionAtom(QClipboard::Mode mode) const
{
    return mode == QClipboard::Selection ? static_cast<std::uint32_t>(XCB_ATOM_PRIMARY) : m_atoms[Clipboard];
}

std::uint32_t SelectionReader::ownerOf(QClipboard::Mode mode) const
{
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, selectionAtom(mode)), nullptr);
    const std::uint32_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

void SelectionReader::read(
    QClipboard::Mode mode, qsizetype enough, QObject* context, std::function<void(const QString&)> arrived)
{
    // Only the latest paste is wanted. A piecemeal answer already coming is
    // taken to its end, unkept, so that its owner is not left waiting.
    for (std::size_t i = m_transfers.size(); i-- > 0;) {
        Transfer& earlier = *m_transfers[i];
        earlier.arrived = nullptr;
        if (earlier.step != Transfer::Step::Pieces)
            finish(earlier, false);
    }
    const std::uint32_t owner = ownerOf(mode);
    if (owner == XCB_NONE)
        return; // nothing to paste

    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.mode = mode;
    t.selection = selectionAtom(mode);
    t.owner = owner;
    t.enough = enough;
    t.context = context;
    t.arrived = std::move(arrived);
    t.window = xcb_generate_id(m_connection);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, t.window, m_root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    // An owner that ends mid-answer says nothing more: its window's end
    // tells. The window may be gone already; then so is the error. (The root
    // window's events are Qt's to choose.)
    if (owner != m_root) {
        const std::uint32_t ownerMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_discard_reply(m_connection,
            xcb_change_window_attributes_checked(m_connection, owner, XCB_CW_EVENT_MASK, &ownerMask).sequence);
    }
    t.silence->setParent(this);
    t.silence->setSingleShot(true);
    t.silence->setInterval(kSilenceLimitMs);
    t.silence->callOnTimeout(this, [this, &t] { finish(t, false); });
    m_transfers.push_back(std::move(transfer));
    ask(t, m_atoms[Targets]);
}

void SelectionReader::ask(Transfer& transfer, std::uint32_t target)
{
    transfer.target = target;
    xcb_convert_selection(
        m_connection, transfer.window, transfer.selection, target, m_atoms[Property], XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    transfer.silence->start();
}

bool SelectionReader::take(Transfer& transfer, std::uint32_t& type, std::uint8_t& format, QByteArray& data)
{
    // The server answers at once, whatever the owner does.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection,
        xcb_get_property(m_connection, 1, transfer.window, m_atoms[Property], XCB_GET_PROPERTY_TYPE_ANY, 0,
            kWholeProperty),
        nullptr);
    if (!reply)
        return false;
    type = reply->type;
    format = reply->format;
    data = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
        xcb_get_property_value_length(reply));
    std::free(reply);
    return type != XCB_NONE;
}

void SelectionReader::answered(Transfer& t, std::uint32_t property)
{
    if (property == XCB_NONE) {
        // An owner that does not list its types may still give text.
        if (t.step == Transfer::Step::Targets) {
            t.askedWithoutTargets = true;
            t.step = Transfer::Step::Text;
            ask(t, m_atoms[Utf8String]);
        } else if (t.askedWithoutTargets && t.target == m_atoms[Utf8String]) {
            ask(t, XCB_ATOM_STRING);
        } else {
            finish(t, true); // refused: nothing to paste
        }
        return;
    }
    std::uint32_t type = 0;
    std::uint8_t format = 0;
    QByteArray data;
    if (!take(t, type, format, data)) {
        finish(t, true);
        return;
    }
    if (t.step == Transfer::Step::Targets) {
        std::uint32_t best = XCB_NONE;
        if (type == XCB_ATOM_ATOM && format == 32) {
            const std::uint32_t preferred[] = {m_atoms[Utf8String], m_atoms[TextPlainUtf8], XCB_ATOM_STRING};
            const auto* offered = reinterpret_cast<const std::uint32_t*>(data.constData());
            const auto* end = offered + data.size() / 4;
            for (const std::uint32_t candidate : preferred)
                if (std::find(offered, end, candidate) != end) {
                    best = candidate;
                    break;
                }
        }
        if (best == XCB_NONE) {
            finish(t, true); // no text offered
            return;
        }
        t.step = Transfer::Step::Text;
        ask(t, best);
        return;
    }
    if (type == m_atoms[Incr]) {
        // Reading the property deleted it, which asks for the first piece.
        t.step = Transfer::Step::Pieces;
        t.silence->start();
        return;
    }
    if (type != t.target || format != 8) {
        finish(t, true); // not what was asked for
        return;
    }
    keep(t, data);
    deliver(t);
    finish(t, true);
}

void SelectionReader::pieceWritten(Transfer& t)
{
    std::uint32_t type = 0;
    std::uint8_t format = 0;
    QByteArray piece;
    if (!take(t, type, format, piece)) {
        return; // a notice of a property already read
    }
    if (type != t.target || format != 8) {
        finish(t, false); // not what was asked for: dropped, even if it ends well
        return;
    }
    if (piece.isEmpty()) { // the last piece
        deliver(t);
        finish(t, true);
        return;
    }
    keep(t, piece);
    t.silence->start();
}

void SelectionReader::keep(Transfer& t, const QByteArray& piece)
{
    if (!t.arrived)
        return;
    const qsizetype room = BytesForMoreThan(t.enough) - t.data.size();
    t.data.append(piece.constData(), std::min(room, piece.size()));
    // What is here already is all the box can take: it goes in now, and the
    // rest of the answer is taken unkept.
    if (t.data.size() >= BytesForMoreThan(t.enough))
        deliver(t);
}

void SelectionReader::deliver(Transfer& t)
{
    std::function<void(const QString&)> arrived = std::move(t.arrived);
    t.arrived = nullptr;
    if (!arrived || !t.context)
        return;
    QString text = t.target == XCB_ATOM_STRING ? QString::fromLatin1(t.data) : QString::fromUtf8(t.data);
    t.data.clear();
    if (text.size() > t.enough) {
        text.truncate(t.enough);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    arrived(text);
}

void SelectionReader::finish(Transfer& t, bool ownerDone)
{
    // A window whose owner may still write to it is kept, and what comes to
    // it later is thrown away as it comes: a late answer neither lies in the
    // server nor leaves an owner that answers in pieces waiting.
    if (ownerDone)
        xcb_destroy_window(m_connection, t.window);
    else
        m_retired.push_back(t.window);
    const bool watchedElsewhere = std::any_of(m_transfers.begin(), m_transfers.end(),
        [&](const auto& other) { return other.get() != &t && other->owner == t.owner; });
    if (!watchedElsewhere && t.owner != m_root) {
        const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        xcb_discard_reply(m_connection,
            xcb_change_window_attributes_checked(m_connection, t.owner, XCB_CW_EVENT_MASK, &none).sequence);
    }
    xcb_flush(m_connection);
    // The timer may be the one whose timeout ends the transfer.
    t.silence->stop();
    t.silence.release()->deleteLater();
    const auto at = std::find_if(
        m_transfers.begin(), m_transfers.end(), [&](const auto& transfer) { return transfer.get() == &t; });
    if (at != m_transfers.end())
        m_transfers.erase(at);
}

void SelectionReader::ownerChanged(QClipboard::Mode mode)
{
    // The news may be of a change made before the read began.
    std::uint32_t owner = XCB_NONE;
    bool asked = false;
    for (std::size_t i = m_transfers.size(); i-- > 0;) {
        Transfer& t = *m_transfers[i];
        if (t.mode != mode)
            continue;
        if (!asked) {
            owner = ownerOf(mode);
            asked = true;
        }
        if (owner != t.owner)
            finish(t, false);
    }
}

bool SelectionReader::throwAway(std::uint32_t window, std::uint32_t property)
{
    if (std::find(m_retired.begin(), m_retired.end(), window) == m_retired.end())
        return false;
    if (property == m_atoms[Property]) {
        xcb_delete_property(m_connection, window, property);
        xcb_flush(m_connection);
    }
    return true;
}

bool SelectionReader::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if ((m_transfers.empty() && m_retired.empty()) || type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto transferOf = [this](std::uint32_t window) -> Transfer* {
        for (const auto& t : m_transfers)
            if (t->window == window)
                return t.get();
        return nullptr;
    };
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        Transfer* t = transferOf(notify->requestor);
        if (!t)
            return throwAway(notify->requestor, notify->property);
        if (t->step != Transfer::Step::Pieces && notify->selection == t->selection && notify->target == t->target)
            answered(*t, notify->property);
        return true;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        Transfer* t = transferOf(notify->window);
        if (!t)
            return notify->state == XCB_PROPERTY_NEW_VALUE && throwAway(notify->window, notify->atom);
        if (t->step == Transfer::Step::Pieces && notify->atom == m_atoms[Property]
            && notify->state == XCB_PROPERTY_NEW_VALUE)
            pieceWritten(*t);
        return true;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        for (std::size_t i = m_transfers.size(); i-- > 0;)
            if (m_transfers[i]->owner == notify->window)
                finish(*m_transfers[i], true);
        return false;
    }
    default:
        return false;
    }
}

} // namespace ui
