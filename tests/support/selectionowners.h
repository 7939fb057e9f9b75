#pragma once

// Changes who holds the X selections (CLIPBOARD and PRIMARY) the way other
// programs on the display change them: through a connection of its own, or
// by starting xclip; and asks the server what it holds to be true. Only for
// a real X11 display; the X11 box test and the reliability player share it.

#include "selections.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QProcess>

class QWidget;

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct xcb_connection_t;

namespace testsupport {

class SelectionOwners final : public QAbstractNativeEventFilter {
public:
    SelectionOwners(); // connects to $DISPLAY
    ~SelectionOwners(); // ends the programs it started, and lets go of what it holds
    SelectionOwners(const SelectionOwners&) = delete;
    SelectionOwners& operator=(const SelectionOwners&) = delete;

    // What went wrong with the display, or nothing.
    std::optional<std::string> error() const { return m_error; }

    // The window that holds the selection; 0 when nobody does.
    std::uint32_t owner(Selection selection) const;
    // The window that has the keyboard, as the server sees it.
    std::uint32_t inputFocus() const;
    // Once the server has done all that this connection asked before, has
    // the program send its own window a property change, which carries the
    // server's time; and waits until the program has handled it. It goes
    // through the program's connection, after all that the program asked
    // before (a grab let go of, a window unmapped), so from then on the
    // program has heard of every event the server sent it before, the focus
    // changes that follow such a request included, and knows a server time
    // as new as any change this connection made. False if it never came.
    bool stampHeard(std::uint32_t window);

    // xclip takes the selection and offers data of the given type, answering
    // every request (large ones in pieces, as the protocol wants) until
    // someone else takes the selection. Returns what went wrong, if anything.
    std::optional<std::string> giveToOtherProgram(
        Selection selection, const std::string& type, const std::string& data);
    // A window of this connection takes the selection and never answers
    // the requests sent to it, as a hung program does.
    std::optional<std::string> giveToSilentClient(Selection selection);
    // How many requests for the selection's data the silent client has had
    // so far. A round trip first, so that whatever the server had for this
    // connection is read.
    int requestsHeard();
    // The selection ends up with no owner.
    std::optional<std::string> giveToNobody(Selection selection);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::uint32_t atom(Selection selection) const { return m_atoms[static_cast<int>(selection)]; }
    void endProgram(Selection selection);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_silentWindow = 0;
    std::array<std::uint32_t, 3> m_atoms {}; // the two selections, then the stamp property
    std::array<std::unique_ptr<QProcess>, 2> m_programs;
    std::array<std::uint32_t, 2> m_programWindows {}; // the window each program took its selection with
    std::optional<std::string> m_error;
    long m_stampsHeard = 0;
    int m_requestsHeard = 0;
};

// Another client that takes a selection and keeps silent, as a hung
// program does, until the test tells it how to answer: with the text whole,
// in pieces (INCR), with data of another type than the one asked for, or by
// ending once the first piece is out, as a program that crashes does. It
// lists what it offers (TARGETS) first, as the reader asks, and offers the
// text as UTF8_STRING. It reads its own connection only when asked to
// (serve), so a test decides when it answers.
class ScriptedOwner {
public:
    // TypesOnly answers what it offers and holds every request for the text.
    enum class Answer { Whole, InPieces, WrongType, EndsMidway, TypesOnly };

    explicit ScriptedOwner(Selection selection); // connects to $DISPLAY and takes the selection
    ~ScriptedOwner();
    ScriptedOwner(const ScriptedOwner&) = delete;
    ScriptedOwner& operator=(const ScriptedOwner&) = delete;

    std::optional<std::string> error() const { return m_error; }
    // From now on, answers every request as told, pieces of `pieceBytes`
    // for an answer in pieces.
    void answerWith(Answer answer, QByteArray text, int pieceBytes);
    // From now on, answers every request whole, with the data of the type
    // asked for among `offers` (type name, data); it lists their types when
    // asked for TARGETS, or refuses that question, as some old programs do.
    void answerWithTypes(std::vector<std::pair<std::string, QByteArray>> offers, bool listsTypes);
    // Reads what the server has sent and answers as told so far; a round
    // trip first, so that whatever was sent before this call is read, and
    // again after, so that the server has done all that this client asked of
    // it. Returns the requests for the selection heard in all.
    int serve();
    // Whether it has ended (EndsMidway), or has given the last piece of
    // every answer in pieces.
    bool done() const { return !m_connection || m_pieces.empty(); }

private:
    struct Pieces {
        std::uint32_t requestor = 0;
        std::uint32_t property = 0;
        qsizetype sent = 0;
    };
    void answer(std::uint32_t requestor, std::uint32_t selection, std::uint32_t target,
        std::uint32_t property, std::uint32_t time);
    void nextPiece(Pieces& pieces);
    void end();

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_selection = 0;
    std::array<std::uint32_t, 5> m_atoms {}; // TARGETS, UTF8_STRING, INCR, image/png, ATOM
    std::optional<Answer> m_answer;
    QByteArray m_text;
    int m_pieceBytes = 0;
    std::vector<Pieces> m_pieces;
    std::vector<std::pair<std::uint32_t, QByteArray>> m_offers; // with answerWithTypes
    bool m_listsTypes = true;
    std::vector<std::array<std::uint32_t, 5>> m_heard; // requests not yet answered
    int m_requests = 0;
    std::optional<std::string> m_error;
};

// Shows the window and waits until it has the keyboard, bounded only
// against a hang; false if it never came up or never took the keyboard.
bool ShownWithTheKeyboard(QWidget& window);

// Leaves CLIPBOARD and PRIMARY as a test should find them: held by nobody.
void LetGoOfTheSelections();

} // namespace testsupport
