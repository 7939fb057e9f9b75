#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace ui {

// Reads the text of an X11 selection (CLIPBOARD or PRIMARY) from another
// program without waiting for it. Qt 6.4's clipboard waits for the owner's
// answer, and a hung owner holds the window for seconds; here the questions
// go out on the program's X connection and the answers are taken from its
// events as they come, so the window goes on painting and answering.
//
// Each read has a window of its own to receive the answers on: it asks what
// the owner offers (TARGETS), then for the best text among UTF8_STRING,
// text/plain;charset=utf-8 and STRING (Latin-1), taking a large answer in
// pieces (INCR). A read is dropped, and nothing arrives, when the owner
// stays silent for kSilenceLimitMs, goes away or lets the selection go, or
// answers with no text or data of another type.
class SelectionReader final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // How long the owner may keep silent, at any step, before a read is
    // dropped.
    static constexpr int kSilenceLimitMs = 5000;

    // The reader on this program's X connection; null when the program does
    // not run on X11, where the clipboard's own reading stands.
    static SelectionReader* instance();

    ~SelectionReader() override;

    // Asks the owner of the selection for its text. `arrived` is called once
    // with it, after this call has returned, unless `context` has gone by
    // then or another read has been asked for since. Of a text longer than
    // `enough` characters only the start that long arrives (the rest is not
    // kept), as soon as it is here.
    void read(QClipboard::Mode mode, qsizetype enough, QObject* context,
        std::function<void(const QString&)> arrived);
    // Whether a read is still going on: waiting for its owner, or taking the
    // rest of an answer that arrived early.
    bool pending() const { return !m_transfers.empty(); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    struct Transfer;
    enum Atom { Clipboard, Targets, Utf8String, TextPlainUtf8, Incr, Property, AtomCount };

    explicit SelectionReader(xcb_connection_t* connection);
    void ask(Transfer& transfer, std::uint32_t target);
    // Reads the property the owner wrote, deleting it; false when it is not there.
    bool take(Transfer& transfer, std::uint32_t& type, std::uint8_t& format, QByteArray& data);
    void answered(Transfer& transfer, std::uint32_t property);
    void pieceWritten(Transfer& transfer);
    void keep(Transfer& transfer, const QByteArray& piece);
    void deliver(Transfer& transfer);
    // Ends a transfer; its window goes too once the owner will write no more to it.
    void finish(Transfer& transfer, bool ownerDone);
    void ownerChanged(QClipboard::Mode mode);
    // Deletes what an owner wrote late to the window of a transfer that has
    // ended; false when the window is not one of those.
    bool throwAway(std::uint32_t window, std::uint32_t property);
    std::uint32_t ownerOf(QClipboard::Mode mode) const;
    std::uint32_t selectionAtom(QClipboard::Mode mode) const;

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_atoms[AtomCount] {};
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    std::vector<std::uint32_t> m_retired; // windows of transfers ended while their owners might still write
};

} // namespace ui
