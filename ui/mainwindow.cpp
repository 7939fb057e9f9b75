#include "mainwindow.h"

#include "accessibility.h"
#include "fonts.h"
#include "label.h"
#include "scrollbar.h"
#include "systemcolours.h"
#include "textbox.h"

#include <QApplication>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>

#include <algorithm>
#include <string_view>

namespace ui {

namespace {

// The information window that the menu entry with this click handler opens.
// Worked out as the program compiles, which fails for a handler that opens none.
consteval InfoWindowId OpenedBy(std::string_view handler)
{
    for (const design::MenuEntry& entry : design::kMenu) {
        if (entry.handler == handler && entry.opens >= 0)
            return static_cast<InfoWindowId>(entry.opens);
    }
    throw "no menu entry with this handler opens a window";
}

} // namespace

MainWindow::MainWindow(picker::RandomSource* random, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(ToQString(design::kForm1.name));
    setWindowTitle(ToQString(design::kForm1.caption));
    setFont(UiFont(design::kForm1.fontPoints));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, ResolveColour(design::kForm1.back));
    palette.setColor(QPalette::WindowText, kStandardText);
    client->setPalette(palette);
    setCentralWidget(client);

    buildMenuBar();
    buildControls(client);
    buildTabOrder();

    m_controls = std::make_unique<WidgetControls>(m_boxes, m_values, m_sliders, m_levelLabels);
    m_picker = std::make_unique<picker::Picker>(*m_controls, random ? *random : m_defaultRandom);
    m_infoWindows = std::make_unique<InfoWindowOpener>();
    Form_Load();

    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    m_firstInTabOrder->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::bind(QObject* sender, const QMetaMethod& signal, std::string_view handler)
{
    const QMetaObject* meta = metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod slot = meta->method(i);
        if (slot.methodType() == QMetaMethod::Slot && slot.name() == QByteArrayView(handler)) {
            connect(sender, signal, this, slot);
            return;
        }
    }
    qFatal("No slot for the handler %.*s", static_cast<int>(handler.size()), handler.data());
}

void MainWindow::buildMenuBar()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    for (const design::MenuEntry& entry : design::kMenu) {
        if (entry.handler.empty()) {
            QMenu* submenu = bar->addMenu(ToQString(entry.caption));
            submenu->setObjectName(ToQString(entry.name));
            continue;
        }
        QAction* action = entry.under.empty()
            ? bar->addAction(ToQString(entry.caption))
            : bar->findChild<QMenu*>(ToQString(entry.under))->addAction(ToQString(entry.caption));
        action->setObjectName(ToQString(entry.name));
        bind(action, QMetaMethod::fromSignal(&QAction::triggered), entry.handler);
    }
}

void MainWindow::buildControls(QWidget* client)
{
    m_built = BuildControls(design::kForm1, client);
    // Each event runs its handler; then, for a screen reader, comes one
    // short report of what the event did (see accessibility.h).
    const auto reportSelection = [this] { ReportSelection(this, m_boxes); };
    for (const BuiltControl& control : m_built) {
        const design::Control& design = *control.design;
        if (design.handler.empty())
            continue;
        if (auto* box = qobject_cast<TextBox*>(control.widget)) {
            bind(box, QMetaMethod::fromSignal(&TextBox::clicked), design.handler);
            connect(box, &TextBox::clicked, this, reportSelection);
        } else if (auto* label = qobject_cast<Label*>(control.widget)) {
            bind(label, QMetaMethod::fromSignal(&Label::clicked), design.handler);
            connect(label, &Label::clicked, this, reportSelection);
        } else if (auto* slider = qobject_cast<ScrollBar*>(control.widget)) {
            bind(slider, QMetaMethod::fromSignal(&QScrollBar::valueChanged), design.handler);
            // The user's moves only: the picker's own settings of the slider are no news.
            connect(slider, &QAbstractSlider::actionTriggered, this, [slider] { ReportLevel(slider); });
        } else if (auto* button = qobject_cast<QPushButton*>(control.widget)) {
            bind(button, QMetaMethod::fromSignal(&QPushButton::clicked), design.handler);
            connect(button, &QPushButton::clicked, this, [this] { ReportCommandResults(this, m_boxes); });
        }
    }

    // What the picker reads and writes.
    for (int i = 0; i < picker::kBoxCount; ++i) {
        m_boxes[i] = static_cast<TextBox*>(Built(m_built, design::Box(i).name, i));
        m_values[i] = static_cast<Label*>(Built(m_built, design::ValueLabel(i).name, i));
    }
    for (int c = 0; c < picker::kChannelCount; ++c) {
        m_sliders[c] = static_cast<ScrollBar*>(Built(m_built, design::kChannels[c].slider));
        m_levelLabels[c] = static_cast<Label*>(Built(m_built, design::kChannels[c].level));
    }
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
    std::sort(chain.begin(), chain.end());
    const auto focusTarget = [](QWidget* widget) {
        auto* box = qobject_cast<TextBox*>(widget);
        return box ? box->editor() : widget;
    };
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(focusTarget(chain[i - 1].second), focusTarget(chain[i].second));
    m_firstInTabOrder = chain.front().second;
}

void MainWindow::Form_Load()
{
    m_picker->Form_Load();
}

void MainWindow::Text1_Click(int Index)
{
    m_picker->Text1_Click(static_cast<std::int16_t>(Index));
}

void MainWindow::Lblvalues_Click(int Index)
{
    m_picker->Lblvalues_Click(static_cast<std::int16_t>(Index));
}

void MainWindow::HScroll1_Change()
{
    m_picker->HScroll1_Change();
}

void MainWindow::HScroll2_Change()
{
    m_picker->HScroll2_Change();
}

void MainWindow::HScroll3_Change()
{
    m_picker->HScroll3_Change();
}

void MainWindow::command(picker::Command command)
{
    m_picker->command(command);
}

void MainWindow::Command1_Click()
{
    m_picker->Command1_Click();
}

void MainWindow::Command2_Click()
{
    m_picker->Command2_Click();
}

void MainWindow::Command3_Click()
{
    m_picker->Command3_Click();
}

void MainWindow::Command4_Click()
{
    m_picker->Command4_Click();
}

void MainWindow::Command5_Click()
{
    m_picker->Command5_Click();
}

void MainWindow::exit_Click()
{
    // Ends the program at once; every window goes with it.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::help_Click()
{
    m_infoWindows->show(OpenedBy("help_Click"));
}

void MainWindow::advert1_Click()
{
    m_infoWindows->show(OpenedBy("advert1_Click"));
}

void MainWindow::advert2_Click()
{
    m_infoWindows->show(OpenedBy("advert2_Click"));
}

void MainWindow::advert3_Click()
{
    m_infoWindows->show(OpenedBy("advert3_Click"));
}

} // namespace ui
