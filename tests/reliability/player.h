#pragma once

// Plays events on a real main window through the window system's input path
// (the same route a pointer or a keyboard takes), and after each one holds
// the window against the reference model and the invariants.

#include "effects.h"
#include "event.h"
#include "generator.h"
#include "infowindowopener.h"
#include "menubarwatch.h"
#include "model.h"
#include "randomsource.h"
#include "warningwatch.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;
class QWindow;

namespace ui {
class MainWindow;
class Label;
class ScrollBar;
class TextBox;
} // namespace ui
namespace testsupport {
class SelectionOwners;
} // namespace testsupport

namespace reliability {

struct Failure {
    std::string category; // which kind of check, e.g. "box colour", "focus"
    std::string detail;
};

// The random source the window draws from: what it gives comes from the
// event's seed, and every value is kept so the model sees the same draws.
class RecordingRandom final : public picker::RandomSource {
public:
    void start(std::uint64_t seed)
    {
        m_source = DrawSource(seed);
        m_drawn.clear();
    }
    double next() override
    {
        m_drawn.push_back(m_source.next());
        return m_drawn.back();
    }
    const std::vector<double>& drawn() const { return m_drawn; }

private:
    DrawSource m_source;
    std::vector<double> m_drawn;
};

// Whether the window system is a real X11 display, where the events that
// need one (selections owned by others, middle-click pastes, drag and drop,
// the menu bar's keyboard mode) can be played.
bool OnRealDisplay();

// The information window in the model's place w (the design's order, which
// the model's count agrees with), and the object name of the menu entry
// that shows it.
constexpr ui::InfoWindowId InfoWindowAt(int w)
{
    return static_cast<ui::InfoWindowId>(w);
}
inline QString EntryShowing(int w)
{
    for (const design::MenuEntry& entry : design::kMenu) {
        if (entry.action == design::MenuAction::ShowWindow && entry.window == InfoWindowAt(w))
            return QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
    }
    return {};
}

class Player {
public:
    // Lets the harness's own test plant a fault in the window.
    using Sabotage = std::function<void(ui::MainWindow&)>;

    explicit Player(const Sabotage& sabotage = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays the event if it applies in the model's state (else *skipped is
    // set) and returns the first disagreement found.
    std::optional<Failure> play(const Event& event, bool* skipped = nullptr);

    const Model& model() const { return m_model; }
    // Exit ran: the window is gone, and a new one must be started.
    bool ended() const { return m_model.ended(); }
    ui::MainWindow& window() const { return *m_window; }
    ui::TextBox* box(int i) const { return m_boxes[static_cast<std::size_t>(i)]; }

    // Every control at its place in the layout table, in its container there.
    std::optional<Failure> checkLayout() const;
    // The window against the model, the invariants and the layout.
    std::optional<Failure> checkAll(bool midDrag = false) const;
    // The painted client area: each box in its colour, the highlight where it belongs.
    std::optional<Failure> checkPaint() const;

    int paintCheckEvery = 100;

private:
    std::optional<Failure> perform(const Event& event);
    void click(QPoint at, const Event& event);
    std::optional<Failure> dragThumb(const Event& event);
    std::optional<Failure> openAdvertsMenu(); // clicked open on the menu bar
    std::optional<Failure> openFromMenu(int window);
    std::optional<Failure> cancelMenu();
    std::optional<Failure> resizeAndRestore(const Event& event);
    std::optional<Failure> own(const Event& event);
    std::optional<Failure> paste(const Event& event);
    std::optional<Failure> dragText(const Event& event);
    std::optional<Failure> walkMenu(const Event& event);
    std::optional<Failure> checkMenu(const MenuState& want, const std::string& after) const;
    std::optional<Failure> playSteps(const std::vector<std::function<void()>>& steps);
    QPoint boxPoint(int box, double u, double v) const;
    bool catchUp();
    std::optional<Failure> settle();
    void pointAt(QWindow* window, QPoint at) const;
    void clickAt(QWindow* window, Qt::MouseButton button, QPoint at, bool twice = false) const;
    bool activateMain();
    QPoint toWindow(QPoint client) const;
    QPoint pointIn(const Event& event) const;
    int focusStop() const;
    PickerState observe() const;

    RecordingRandom m_random;
    std::unique_ptr<ui::MainWindow> m_window;
    QWindow* m_handle = nullptr;
    QWidget* m_client = nullptr;
    std::array<ui::TextBox*, kBoxCount> m_boxes {};
    std::array<ui::Label*, kBoxCount> m_values {};
    std::array<ui::ScrollBar*, kChannelCount> m_sliders {};
    std::array<ui::Label*, kChannelCount> m_levels {};
    std::array<QPushButton*, kCommandCount> m_buttons {}; // White, Black, Grey, Random, Reset
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_adverts = nullptr;
    MenuBarWatch* m_menuBarWatch = nullptr; // owned by the bar
    QImage m_restingMenuBar; // as it looks with no entry current
    std::unique_ptr<testsupport::SelectionOwners> m_owners; // on a real display only
    QTimer m_dragWatch;
    std::string m_dragStarted; // which box started a drag, if one did
    std::vector<QPointer<QWidget>> m_placed; // in the order of layout::kControls
    QSize m_size;
    Model m_model;
    long m_played = 0;
    bool m_started = false;
};

// Once Exit has ended the program, starts it again in a fresh window, as
// the user would; true if it did.
bool RestartIfEnded(std::unique_ptr<Player>& player, const Player::Sabotage& sabotage);

// Plays the events on a fresh window; the index of the failing event and
// the failure, if one fails.
std::optional<std::pair<std::size_t, Failure>> Replay(
    const std::vector<Event>& events, const Player::Sabotage& sabotage = {});

} // namespace reliability
