/*
 * Builds the main window from its design table and wires it to the picker. The constructor sets
 * the window's look, builds and binds the controls, fills the menu and links the tab order. It
 * then creates the control adapter and the picker, and calls the picker's load. Each event lambda
 * runs its picker action first and the screen-reader report after it. The widget arrays must be
 * filled before WidgetControls is made from them, and the picker must exist before load.
 */
#include "mainwindow.h"

#include "accessibility.h"
#include "fonts.h"
#include "label.h"
#include "scrollbar.h"
#include "systemcolours.h"
#include "textbox.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace ui {

MainWindow::MainWindow(picker::RandomSource* random, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(ToQString(design::kForm1.name));
    setWindowTitle(ToQString(design::kForm1.caption));
    setFont(UiFont(design::kForm1.fontPoints));

    // The controls go into this central widget rather than the main window, so their places are
    // measured below the menu bar.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, ResolveColour(design::kForm1.back));
    palette.setColor(QPalette::WindowText, kStandardText);
    client->setPalette(palette);
    setCentralWidget(client);

    // Each event runs its handler; then, for a screen reader, comes one
    // short report of what the event did (see accessibility.h).
    const Handlers handlers {
        .boxClicked = [this](int box) {
            boxClicked(box);
            ReportSelection(this, m_boxes);
        },
        .valueClicked = [this](int box) {
            valueClicked(box);
            ReportSelection(this, m_boxes);
        },
        .sliderChanged = [this](picker::Channel channel) { m_picker->sliderChanged(channel); },
        // The user's moves only: the picker's own settings of the slider are no news.
        .sliderMoved = [this](picker::Channel channel) { ReportLevel(m_sliders[static_cast<std::size_t>(channel)]); },
        .command = [this](picker::Command which) {
            command(which);
            ReportCommandResults(this, m_boxes);
        },
        .showWindow = [this](design::InfoWindowId which) { m_infoWindows->show(which); },
        .endProgram = [this] { endProgram(); },
    };
    // Keeps the menu bar inside the window, so its height counts in the resize below.
    menuBar()->setNativeMenuBar(false);
    BuildMenuBar(menuBar(), design::kMenu, this, handlers);
    buildControls(client, handlers);
    buildTabOrder();

    m_controls = std::make_unique<WidgetControls>(m_boxes, m_values, m_sliders, m_levelLabels);
    // With no random source given, the picker uses the member default. That member is declared
    // before m_picker, so it outlives the picker.
    m_picker = std::make_unique<picker::Picker>(*m_controls, random ? *random : m_defaultRandom);
    m_infoWindows = std::make_unique<InfoWindowOpener>();
    m_picker->load();

    // The client size plus the menu bar's height, so the controls' fixed places fit exactly.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    m_firstInTabOrder->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls(QWidget* client, const Handlers& handlers)
{
    m_built = BuildControls(design::kForm1, client);
    BindControls(m_built, this, handlers);

    // What the picker reads and writes.
    for (int i = 0; i < picker::kBoxCount; ++i) {
        // Boxes and value labels are control arrays, looked up by design name and index; sliders
        // and level labels are looked up by name alone.
        m_boxes[i] = static_cast<TextBox*>(Built(m_built, design::Box(i).name, i));
        m_values[i] = static_cast<Label*>(Built(m_built, design::ValueLabel(i).name, i));
    }
    for (int c = 0; c < picker::kChannelCount; ++c) {
        m_sliders[c] = static_cast<ScrollBar*>(Built(m_built, design::kChannels[c].slider));
        m_levelLabels[c] = static_cast<Label*>(Built(m_built, design::kChannels[c].level));
    }
    // The box selected at start-up is marked in both grids, the colour boxes and the hex codes.
    m_values[design::kFirstSelectedBox]->setSelected(true);
    m_boxes[design::kFirstSelectedBox]->setSelected(true);
}

void MainWindow::buildTabOrder()
{
    // Only boxes, sliders and buttons are focused; the tab places of frames
    // and labels only keep the numbering.
    std::vector<std::pair<int, QWidget*>> chain;
    for (const BuiltControl& control : m_built) {
        const design::Kind kind = control.design->kind;
        if (kind == design::Kind::TextBox || kind == design::Kind::ScrollBar || kind == design::Kind::Button)
            chain.emplace_back(control.design->tab, control.widget);
    }
    // Sorting the pairs orders them by tab number: tabs 3, 1, 2 become 1, 2, 3, linked as 1 to 2
    // and then 2 to 3.
    std::sort(chain.begin(), chain.end());
    const auto focusTarget = [](QWidget* widget) {
        // A TextBox takes focus through its editor, so the chain links the editors rather than the
        // box widgets.
        auto* box = qobject_cast<TextBox*>(widget);
        return box ? box->editor() : widget;
    };
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(focusTarget(chain[i - 1].second), focusTarget(chain[i].second));
    // The widget with the lowest tab number; the constructor gives it the focus.
    m_firstInTabOrder = chain.front().second;
}

void MainWindow::boxClicked(int box)
{
    // The picker takes box numbers as int16_t, which holds each of the nine box numbers.
    m_picker->boxClicked(static_cast<std::int16_t>(box));
}

void MainWindow::valueClicked(int box)
{
    m_picker->valueClicked(static_cast<std::int16_t>(box));
}

void MainWindow::command(picker::Command command)
{
    m_picker->command(command);
}

void MainWindow::endProgram()
{
    // The info windows have no owner and stay open on their own, so every window is closed before
    // the event loop is told to quit.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace ui
