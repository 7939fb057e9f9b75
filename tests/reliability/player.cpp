#include "player.h"

#include "designtexts.h"
#include "eventloop.h"
#include "hangguard.h"
#include "infowindowopener.h"
#include "label.h"
#include "mainwindow.h"
#include "mainwindowlayout.h"
#include "pasteroutes.h"
#include "scrollbar.h"
#include "selectionowners.h"
#include "textbox.h"
#include "windowfinder.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

namespace reliability {

namespace {

QStyle::SubControl SubControlOf(Part part)
{
    switch (part) {
    case Part::LeftArrow:
        return QStyle::SC_ScrollBarSubLine;
    case Part::RightArrow:
        return QStyle::SC_ScrollBarAddLine;
    case Part::TroughLeft:
        return QStyle::SC_ScrollBarSubPage;
    case Part::TroughRight:
        return QStyle::SC_ScrollBarAddPage;
    }
    return QStyle::SC_None;
}

Qt::Key QtKey(Key key)
{
    switch (key) {
    case Key::Left:
        return Qt::Key_Left;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Down:
        return Qt::Key_Down;
    case Key::Home:
        return Qt::Key_Home;
    case Key::End:
        return Qt::Key_End;
    case Key::PageUp:
        return Qt::Key_PageUp;
    case Key::PageDown:
        return Qt::Key_PageDown;
    case Key::Space:
        return Qt::Key_Space;
    case Key::Return:
        return Qt::Key_Return;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::AltLetter:
        break;
    }
    return Qt::Key_unknown;
}

// A point inside r at fractions (u, v), keeping off its outer pixels.
QPoint Inside(const layout::Rect& r, double u, double v, int margin)
{
    return QPoint(r.x + margin + static_cast<int>(u * (r.w - 2 * margin - 1)),
        r.y + margin + static_cast<int>(v * (r.h - 2 * margin - 1)));
}

QClipboard::Mode ModeOf(Selection selection)
{
    return selection == Selection::Clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

bool ProgramOwns(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
}

// Another client took the selection or let it go; the program hears of it
// through the event loop.
bool ProgramLetGo(QClipboard::Mode mode)
{
    return QTest::qWaitFor([mode] { return !ProgramOwns(mode); }, kHangGuardMs);
}

bool BoxIsEmpty(const ui::TextBox* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box->editor()))
        return line->text().isEmpty();
    return static_cast<const QPlainTextEdit*>(box->editor())->document()->isEmpty();
}

} // namespace

bool OnRealDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

Player::Player(const Sabotage& sabotage)
{
    m_window = std::make_unique<ui::MainWindow>(&m_random);
    if (sabotage)
        sabotage(*m_window);
    m_client = m_window->centralWidget();
    for (int i = 0; i < kBoxCount; ++i) {
        m_boxes[i] = FindControl<ui::TextBox>(m_window.get(), "Text1", i);
        m_values[i] = FindControl<ui::Label>(m_window.get(), "Lblvalues", i);
    }
    for (int c = 0; c < kChannelCount; ++c) {
        const design::ChannelControls& channel = design::kChannels.at(static_cast<std::size_t>(c));
        m_sliders[c] = FindControl<ui::ScrollBar>(m_window.get(), texts::Q(channel.slider));
        m_levels[c] = FindControl<ui::Label>(m_window.get(), texts::Q(channel.level));
    }
    for (int b = 0; b < kCommandCount; ++b)
        m_buttons[b] = FindControl<QPushButton>(m_window.get(), QStringLiteral("Command%1").arg(b + 1));
    for (const layout::Placed& placed : layout::kControls)
        m_placed.emplace_back(FindControl(m_window.get(), QString::fromLatin1(placed.name), placed.index));
    m_menuBar = m_window->menuBar();
    m_menuBarWatch = new MenuBarWatch(m_menuBar);
    m_adverts = m_menuBar->findChild<QMenu*>(QStringLiteral("adverts"));
    if (!OnRealDisplay())
        QGuiApplication::clipboard()->clear();
    m_window->show();
    m_handle = m_window->windowHandle();
    // With no window manager on the display, nobody else gives the new window the keyboard.
    m_window->activateWindow();
    m_started = QTest::qWaitForWindowActive(m_window.get(), kHangGuardMs);
    m_size = m_window->size();
    if (OnRealDisplay()) {
        // Every run starts with nobody holding either selection.
        m_owners = std::make_unique<testsupport::SelectionOwners>();
        if (!m_owners->error()) {
            catchUp();
            for (const Selection selection : {Selection::Clipboard, Selection::Primary}) {
                QGuiApplication::clipboard()->clear(ModeOf(selection));
                m_owners->giveToNobody(selection);
            }
            m_started = m_started && catchUp() && ProgramLetGo(QClipboard::Clipboard)
                && ProgramLetGo(QClipboard::Selection);
        }
    }
    m_restingMenuBar = m_menuBar->grab().toImage();

    // The boxes start no drags. A drag runs a loop of its own until the
    // button comes up, and one started by a box's own timer after the
    // release would wait forever for a release the test never sends: it is
    // noted, and cancelled with Escape as a user would.
    m_dragWatch.setInterval(5);
    m_dragWatch.callOnTimeout([this] {
        for (int i = 0; i < kBoxCount; ++i) {
            if (m_boxes[i]->editor()->findChildren<QDrag*>().isEmpty())
                continue;
            if (m_dragStarted.empty())
                m_dragStarted = "box " + std::to_string(i) + " started a drag";
            if (QGuiApplication::overrideCursor()) // the drag's own cursor: it still runs
                QTest::keyClick(m_handle, Qt::Key_Escape);
        }
    });
    m_dragWatch.start();
}

Player::~Player() = default;

bool Player::activateMain()
{
    // The window manager brings the main window to the front when the user
    // turns back to it from an information window.
    if (!m_owners) {
        if (QGuiApplication::focusWindow() == m_handle)
            return true;
        m_window->activateWindow();
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == m_handle; }, kHangGuardMs);
    }
    // On X11 the focus moves when the server says so, and a window just
    // shown asks for it once it is mapped: wait for every window to be
    // mapped, then until the server and the program agree that the main
    // window has the keyboard.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowHandle())
            (void)QTest::qWaitForWindowExposed(top->windowHandle(), kHangGuardMs); // the focus check tells
    const auto focused = [this] {
        return QGuiApplication::focusWindow() == m_handle && m_owners->inputFocus() == m_window->winId();
    };
    if (focused())
        return true;
    m_window->activateWindow();
    return QTest::qWaitFor(focused, kHangGuardMs);
}

QPoint Player::toWindow(QPoint client) const
{
    return m_client->mapTo(m_window.get(), client);
}

QPoint Player::pointIn(const Event& e) const
{
    switch (e.target) {
    case Target::Box:
        return Inside(layout::Box(e.index), e.u, e.v, 2); // off the pixels neighbours share
    case Target::Value:
        return Inside(layout::Value(e.index), e.u, e.v, 0);
    case Target::Button:
        return Inside(layout::Button(e.index), e.u, e.v, 1);
    case Target::Point:
        break;
    }
    return QPoint(e.x, e.y);
}

std::optional<Failure> Player::play(const Event& event, bool* skipped)
{
    if (skipped)
        *skipped = false;
    if (!Applicable(event, m_model)) {
        if (skipped)
            *skipped = true;
        return std::nullopt;
    }
    if (!m_started)
        return Failure {"windows", "the main window never became active"};
    if (m_owners && m_owners->error())
        return Failure {"display", *m_owners->error()};
    if (auto failure = settle())
        return failure;
    if (event.action != Action::Close && !activateMain())
        return Failure {"windows", "the main window could not be brought back to the front"};
    m_random.start(event.drawSeed);
    const int randomCommands = RandomCommands(event, m_model);

    if (auto failure = perform(event))
        return failure;
    LetTheLoopRun();

    const std::size_t expectedDraws = static_cast<std::size_t>(randomCommands * kDrawsPerRandom);
    if (m_random.drawn().size() != expectedDraws)
        return Failure {"random draws",
            "the window took " + std::to_string(m_random.drawn().size())
                + " values from the random source, the model expected " + std::to_string(expectedDraws)};
    Apply(event, m_model, m_random.drawn());

    if (auto failure = checkAll())
        return failure;
    if (paintCheckEvery > 0 && ++m_played % paintCheckEvery == 0 && !m_model.ended())
        return checkPaint();
    return std::nullopt;
}

std::optional<Failure> Player::perform(const Event& e)
{
    switch (e.action) {
    case Action::Click:
        click(toWindow(pointIn(e)), e);
        break;
    case Action::SliderClick: {
        const QRect part = m_sliders[e.index]->subControlRect(SubControlOf(e.part));
        if (part.isEmpty())
            return Failure {
                "slider part", std::string("the ") + kChannelNames[e.index] + " slider shows no such part"};
        const layout::Rect slider = layout::Slider(e.index);
        const layout::Rect r {slider.x + part.x(), slider.y + part.y(), part.width(), part.height()};
        click(toWindow(Inside(r, e.u, e.v, 0)), e);
        break;
    }
    case Action::ThumbDrag:
        return dragThumb(e);
    case Action::Key:
        if (e.key == Key::AltLetter)
            QTest::keyClick(m_handle, e.text.at(0), Qt::AltModifier);
        else
            QTest::keyClick(m_handle, QtKey(e.key));
        break;
    case Action::Tab:
        QTest::keyClick(m_handle, Qt::Key_Tab);
        break;
    case Action::Backtab:
        QTest::keyClick(m_handle, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Action::Type:
        for (const char c : e.text) {
            if (c == '\n')
                QTest::keyClick(m_handle, Qt::Key_Return);
            else if (c == '\b')
                QTest::keyClick(m_handle, Qt::Key_Backspace);
            else
                QTest::keyClick(m_handle, c);
        }
        break;
    case Action::Paste:
        return paste(e);
    case Action::Own:
        return own(e);
    case Action::TextDrag:
        return dragText(e);
    case Action::MenuKeys:
        return walkMenu(e);
    case Action::Open:
        return openFromMenu(e.index);
    case Action::CancelMenu:
        return cancelMenu();
    case Action::Close: {
        QWidget* window = m_window->infoWindows().window(InfoWindowAt(e.index));
        if (!window)
            return Failure {"windows", "the window to close is not open"};
        window->windowHandle()->close(); // as its close box does
        break;
    }
    case Action::Resize:
        return resizeAndRestore(e);
    }
    return std::nullopt;
}

void Player::click(QPoint at, const Event& e)
{
    const Qt::MouseButton button = e.button == Button::Right ? Qt::RightButton
        : e.button == Button::Middle                         ? Qt::MiddleButton
                                                             : Qt::LeftButton;
    // A right click on a box opens its edit menu, which runs a loop of its
    // own until the user leaves it; leave it as soon as it shows.
    QTimer leaveMenus;
    leaveMenus.callOnTimeout([] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    leaveMenus.start(0);
    if (e.clicks == 2)
        clickAt(m_handle, button, at, true);
    else
        clickAt(m_handle, button, at);
}

std::optional<Failure> Player::dragThumb(const Event& e)
{
    ui::ScrollBar* bar = m_sliders[e.index];
    const QRect thumb = bar->subControlRect(QStyle::SC_ScrollBarSlider);
    const QRect groove = bar->subControlRect(QStyle::SC_ScrollBarGroove);
    const int span = groove.width() - thumb.width();
    int left;
    if (e.level < 0)
        left = groove.left() - 40;
    else if (e.level > 5)
        left = groove.right() + 40;
    else
        left = groove.left() + QStyle::sliderPositionFromValue(0, 5, e.level, span);

    // Straying across the bar must stay within what the style still counts as a drag.
    int stray = e.dy;
    const int limit = bar->style()->pixelMetric(QStyle::PM_MaximumDragDistance, nullptr, bar);
    if (limit >= 0)
        stray = std::clamp(stray, 1 - limit, limit - 1);

    const layout::Rect slider = layout::Slider(e.index);
    const QPoint start = toWindow(QPoint(slider.x, slider.y) + thumb.center());
    const QPoint end = start + QPoint(left - thumb.left(), stray);
    pointAt(m_handle, start);
    QTest::mousePress(m_handle, Qt::LeftButton, {}, start);
    for (int step = 1; step <= e.steps; ++step)
        QTest::mouseMove(m_handle, start + (end - start) * step / e.steps);

    // Nothing may change before the release.
    if (!bar->isSliderDown()) {
        QTest::mouseRelease(m_handle, Qt::LeftButton, {}, end);
        return Failure {"slider thumb",
            std::string("pressing the ") + kChannelNames[e.index] + " thumb did not catch it"};
    }
    if (auto failure = checkAll(true)) {
        QTest::mouseRelease(m_handle, Qt::LeftButton, {}, end);
        failure->detail = "during the drag: " + failure->detail;
        return failure;
    }
    QTest::mouseRelease(m_handle, Qt::LeftButton, {}, end);
    return std::nullopt;
}

std::optional<Failure> Player::openAdvertsMenu()
{
    clickAt(m_handle, Qt::LeftButton,
        m_menuBar->mapTo(m_window.get(), m_menuBar->actionGeometry(m_adverts->menuAction()).center()));
    if (!QTest::qWaitFor([this] { return m_adverts->isVisible(); }, kHangGuardMs))
        return Failure {"menu", "the Adverts menu did not open"};
    return std::nullopt;
}

std::optional<Failure> Player::openFromMenu(int which)
{
    if (which == 0) {
        QAction* about = m_menuBar->findChild<QAction*>(EntryShowing(0));
        clickAt(m_handle, Qt::LeftButton,
            m_menuBar->mapTo(m_window.get(), m_menuBar->actionGeometry(about).center()));
        return std::nullopt;
    }
    if (auto failure = openAdvertsMenu())
        return failure;
    QAction* entry = m_adverts->findChild<QAction*>(EntryShowing(which));
    if (!entry)
        entry = m_adverts->actions().value(which - 1);
    clickAt(m_adverts->windowHandle(), Qt::LeftButton, m_adverts->actionGeometry(entry).center());
    if (!QTest::qWaitFor([this] { return !m_adverts->isVisible(); }, kHangGuardMs))
        return Failure {"menu", "the Adverts menu stayed open after its entry was chosen"};
    return std::nullopt;
}

std::optional<Failure> Player::cancelMenu()
{
    if (auto failure = openAdvertsMenu())
        return failure;
    QTest::keyClick(m_adverts->windowHandle(), Qt::Key_Escape);
    if (!QTest::qWaitFor([this] { return !m_adverts->isVisible(); }, kHangGuardMs))
        return Failure {"menu", "Escape left the Adverts menu open"};
    if (auto failure = settle())
        return failure;
    // The first Escape leaves the menu bar selected, as on the desktops the
    // program follows; the second gives the keyboard back to the window.
    if (QApplication::focusWidget() == m_menuBar)
        QTest::keyClick(m_handle, Qt::Key_Escape);
    return std::nullopt;
}

std::optional<Failure> Player::resizeAndRestore(const Event& e)
{
    auto settle = [] {
        QTest::qWait(1);
        LetTheLoopRun();
    };
    m_window->resize(e.x, e.y);
    settle();
    if (auto failure = checkLayout()) {
        failure->detail = "shrunk: " + failure->detail;
        return failure;
    }
    m_window->showMaximized();
    settle();
    if (auto failure = checkLayout()) {
        failure->detail = "maximised: " + failure->detail;
        return failure;
    }
    m_window->showNormal();
    m_window->resize(m_size);
    settle();
    if (m_window->size() != m_size)
        return Failure {"layout", "the main window did not come back to its own size"};
    return std::nullopt;
}

bool Player::catchUp()
{
    // When another client takes or drops a selection, the program hears of
    // it, and of the server's time then, from events it reads on its own;
    // until it has, it would claim a selection with a time the server
    // rejects as too old (real input would bring it a newer time anyway).
    return m_owners->stampHeard(static_cast<std::uint32_t>(m_window->winId()));
}

std::optional<Failure> Player::settle()
{
    // The player's input goes to the program directly, while a real key or
    // click comes from the X server after every event the server sent
    // before it: the focus changes when a menu takes or lets go of the
    // keyboard, which come late on a loaded machine, must not land after
    // the player's next key. So the program first handles all of them.
    if (m_owners && !catchUp())
        return Failure {"display", "the program did not hear back from the X server"};
    LetTheLoopRun();
    return std::nullopt;
}

void Player::pointAt(QWindow* window, QPoint at) const
{
    // A real pointer travels to where it presses, and the widget it leaves
    // hears of it: a menu bar entry it rested on stops being the current one.
    if (m_owners)
        QTest::mouseMove(window, at);
}

void Player::clickAt(QWindow* window, Qt::MouseButton button, QPoint at, bool twice) const
{
    pointAt(window, at);
    if (twice)
        QTest::mouseDClick(window, button, {}, at);
    else
        QTest::mouseClick(window, button, {}, at);
}

QPoint Player::boxPoint(int box, double u, double v) const
{
    return Inside(layout::Box(box), u, v, 2);
}

std::optional<Failure> Player::paste(const Event& e)
{
    if (!e.text.empty())
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(e.text.data(), static_cast<qsizetype>(e.text.size())));
    const int box = e.action == Action::Paste ? m_model.focus() : e.index;
    if (auto error = testsupport::PasteBy(e.via, m_handle,
            toWindow(boxPoint(e.via == Via::MiddleClick ? e.index : box, 0.5, 0.5)), m_owners != nullptr))
        return Failure {"menu", *error + " (box " + std::to_string(box) + ")"};
    return std::nullopt;
}

std::optional<Failure> Player::own(const Event& e)
{
    if (!m_owners)
        return Failure {"display", "only a real X11 display has selections that others own"};
    const QClipboard::Mode mode = ModeOf(e.selection);
    const char* const name = e.selection == Selection::Clipboard ? "the clipboard" : "the primary selection";
    std::optional<std::string> error;
    switch (e.owner) {
    case Owner::Program: {
        auto* data = new QMimeData;
        if (e.offered >= 0)
            data->setData(QString::fromLatin1(kOfferedTypes[e.offered]),
                QByteArray(e.text.data(), static_cast<qsizetype>(e.text.size())));
        QGuiApplication::clipboard()->setMimeData(data, mode);
        if (!ProgramOwns(mode))
            error = std::string("the program could not take ") + name;
        break;
    }
    case Owner::Nobody:
        QGuiApplication::clipboard()->clear(mode);
        error = m_owners->giveToNobody(e.selection);
        if (!error && !(catchUp() && ProgramLetGo(mode)))
            error = std::string("the program still holds ") + name + " after letting it go";
        break;
    case Owner::OtherProgram:
        error = m_owners->giveToOtherProgram(e.selection, kOfferedTypes[e.offered], e.text);
        if (!error && !(catchUp() && ProgramLetGo(mode)))
            error = std::string("the program did not hear that xclip took ") + name;
        break;
    case Owner::Silent:
        error = m_owners->giveToSilentClient(e.selection);
        if (!error && !(catchUp() && ProgramLetGo(mode)))
            error = std::string("the program did not hear that the silent client took ") + name;
        if (error)
            break;
        if (auto failure = paste(e))
            return failure;
        error = m_owners->giveToNobody(e.selection);
        if (!error && !catchUp())
            error = std::string("the program did not hear that the silent client let go of ") + name;
        break;
    }
    if (error)
        return Failure {"selection", *error};
    return std::nullopt;
}

std::optional<Failure> Player::playSteps(const std::vector<std::function<void()>>& steps)
{
    // A step may start a loop of its own (a drag runs until the button is
    // released), so each step is due on a timer of its own, set before the
    // step before it runs: it still comes inside such a loop.
    QObject context;
    std::size_t done = 0;
    auto run = std::make_shared<std::function<void(std::size_t)>>();
    *run = [&, weak = std::weak_ptr(run)](std::size_t k) {
        if (k + 1 < steps.size())
            QTimer::singleShot(1, &context, [weak, k] {
                if (const auto next = weak.lock())
                    (*next)(k + 1);
            });
        steps[k]();
        ++done;
    };
    QTimer::singleShot(0, &context, [weak = std::weak_ptr(run)] {
        if (const auto first = weak.lock())
            (*first)(0);
    });
    if (!QTest::qWaitFor([&] { return done == steps.size(); }, kHangGuardMs))
        return Failure {"hang", "a press, moves and a release were not all taken"};
    return std::nullopt;
}

std::optional<Failure> Player::dragText(const Event& e)
{
    clickAt(m_handle, Qt::LeftButton, toWindow(boxPoint(e.index, e.u, e.v)));
    const ui::TextBox* box = m_boxes[e.index];
    if (BoxIsEmpty(box))
        for (const char c : std::string("drag me"))
            QTest::keyClick(m_handle, c);
    QTest::keyClick(m_handle, Qt::Key_A, Qt::ControlModifier);
    // The press lands on the first characters, inside the selection.
    const layout::Rect r = layout::Box(e.index);
    const QPoint grip = toWindow(QPoint(r.x + 5, r.y + box->editor()->fontMetrics().height() / 2 + 1));
    const QPoint end
        = toWindow(e.target == Target::Box ? boxPoint(e.toIndex, e.toU, e.toV) : QPoint(e.x, e.y));
    std::vector<std::function<void()>> steps;
    steps.emplace_back([this, grip] {
        pointAt(m_handle, grip);
        QTest::mousePress(m_handle, Qt::LeftButton, {}, grip);
    });
    for (int step = 1; step <= e.steps; ++step) {
        const QPoint at = grip + (end - grip) * step / e.steps;
        steps.emplace_back([this, at] { QTest::mouseMove(m_handle, at); });
    }
    steps.emplace_back([this, end] { QTest::mouseRelease(m_handle, Qt::LeftButton, {}, end); });
    return playSteps(steps);
}

std::optional<Failure> Player::walkMenu(const Event& e)
{
    auto send = [this](Key key) -> std::optional<Failure> {
        if (auto failure = settle())
            return failure;
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup && popup->windowHandle() ? popup->windowHandle() : m_handle, QtKey(key));
        return std::nullopt;
    };
    // A keyboard user's pointer rests off the bar: one resting on an entry
    // without a menu clears it when the open Adverts menu closes over it
    // (Qt's menu bar drops such an entry on any leave event), a quirk of the
    // toolkit the walk does not model. The white client area above the
    // banner does nothing under the pointer.
    pointAt(m_handle, toWindow(QPoint(layout::kImage1.x + layout::kImage1.w / 2, layout::kImage1.y / 2)));
    if (auto failure = settle())
        return failure;
    // An entry chosen with the mouse may stay current, or not, depending on
    // whether the window lost the keyboard since, which the window system
    // decides: the walk starts where the bar stands, and the model is told.
    const QAction* lingering = m_menuBar->activeAction();
    m_model.setLingeringMenuEntry(lingering ? static_cast<int>(m_menuBar->actions().indexOf(lingering)) : -1);
    MenuState state = MenuAfterAlt(m_model.lingeringMenuEntry());
    QTest::keyClick(m_handle, Qt::Key_Alt);
    if (auto failure = checkMenu(state, "after the lone Alt"))
        return failure;
    for (std::size_t k = 0; k < e.keys.size(); ++k) {
        const MenuStep step = MenuAfterKey(state, e.keys[k]);
        if (auto failure = send(e.keys[k]))
            return failure;
        state = step.state;
        if (step.exit || step.window >= 0)
            return std::nullopt; // the checks after the event see what it ran
        if (auto failure = checkMenu(state, "after key " + std::to_string(k + 1) + " of the event"))
            return failure;
        if (state.mode == MenuState::Off)
            return std::nullopt;
    }
    // Leave the menus as a user would, with Escape.
    for (int escapes = 1; state.mode != MenuState::Off; ++escapes) {
        if (auto failure = send(Key::Escape))
            return failure;
        state = MenuAfterKey(state, Key::Escape).state;
        if (auto failure = checkMenu(state, "after " + std::to_string(escapes) + " Escape to leave the menu"))
            return failure;
    }
    return std::nullopt;
}

bool RestartIfEnded(std::unique_ptr<Player>& player, const Player::Sabotage& sabotage)
{
    if (!player->ended())
        return false;
    // Exit ended the program, as it should; the user starts it again.
    player.reset();
    player = std::make_unique<Player>(sabotage);
    return true;
}

std::optional<std::pair<std::size_t, Failure>> Replay(
    const std::vector<Event>& events, const Player::Sabotage& sabotage)
{
    auto player = std::make_unique<Player>(sabotage);
    for (std::size_t i = 0; i < events.size(); ++i) {
        RestartIfEnded(player, sabotage);
        if (auto failure = player->play(events[i]))
            return std::make_pair(i, *failure);
    }
    // Painting is checked only now and then on the way; a shortened
    // sequence must still show a fault that only paint reveals.
    if (!player->ended())
        if (auto failure = player->checkPaint())
            return std::make_pair(events.size() - 1, *failure);
    return std::nullopt;
}

} // namespace reliability
