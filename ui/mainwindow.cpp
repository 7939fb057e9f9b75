#include "mainwindow.h"

#include "accessibility.h"
#include "fonts.h"
#include "frame.h"
#include "infotexts.h"
#include "label.h"
#include "line.h"
#include "picture.h"
#include "programicon.h"
#include "scrollbar.h"
#include "startstate.h"
#include "systemcolours.h"
#include "textbox.h"
#include "twips.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

namespace ui {

namespace {

using picker::ColourValue;

constexpr int kBoxLefts[3] = {6480, 7800, 9120};
constexpr int kBoxTops[3] = {600, 1920, 3240};
constexpr int kBoxSize = 1335;
constexpr int kBottomRowHeight = 1215; // neighbours overlap by 15 twips

// Each box's text; its colour comes from picker::kStartBoxColours.
struct BoxText {
    ColourValue colour;
    bool large;
    bool sample; // several lines, holding the sample text
};

constexpr ColourValue kDefaultText = 0;
constexpr BoxText kBoxTexts[9] = {
    {picker::kWhite, true, true},
    {kDefaultText, true, true},
    {picker::kWhite, true, false},
    {kDefaultText, false, false},
    {kDefaultText, false, false},
    {kDefaultText, false, false},
    {kDefaultText, false, false},
    {kDefaultText, false, false},
    {kDefaultText, false, false},
};

// Value labels inside Frame4; note the third column is not evenly spaced.
constexpr int kValueLefts[3] = {240, 1560, 3000};
constexpr int kValueTops[3] = {360, 840, 1320};

struct ChannelControls {
    const char* slider;
    const char* level;
    const char* name;
    int sliderTop;
    int levelTop;
    ColourValue levelBack;
};

constexpr ChannelControls kChannels[3] = {
    {"HScroll1", "Label1", "Red", 2640, 600, 0x8080FF},
    {"HScroll2", "Label3", "Green", 3360, 1320, 0x00FF00},
    {"HScroll3", "Label4", "Blue", 4080, 2040, 0xFF8080},
};

struct Button {
    const char* name;
    const char* caption;
    int left;
};

// Command1 to Command5, in that order.
constexpr Button kButtons[5] = {
    {"Command1", "White", 3840},
    {"Command2", "Black", 2760},
    {"Command3", "Grey", 4920},
    {"Command4", "Random", 1680},
    {"Command5", "Reset", 600},
};

const QString kSampleText = QStringLiteral("abcdefghij\nklmnopqrs\ntuvwxyz\n");

void SetTextColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(picker::RandomSource* random, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Huewell - the websafe colour picker"));
    setWindowIcon(ProgramIcon());
    setFont(UiFont(kSmall));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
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
    m_boxes[0]->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenuBar()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    QAction* exitAction = bar->addAction(QStringLiteral("Exit"), this, &MainWindow::exit_Click);
    exitAction->setObjectName(QStringLiteral("exit"));
    QAction* helpAction = bar->addAction(QStringLiteral("About"), this, &MainWindow::help_Click);
    helpAction->setObjectName(QStringLiteral("help"));
    QMenu* adverts = bar->addMenu(QStringLiteral("Adverts"));
    adverts->setObjectName(QStringLiteral("adverts"));
    void (MainWindow::*const handlers[kBookCount])()
        = {&MainWindow::advert1_Click, &MainWindow::advert2_Click, &MainWindow::advert3_Click};
    for (int book = 0; book < kBookCount; ++book) {
        QAction* entry = adverts->addAction(BookTitle(book), this, handlers[book]);
        entry->setObjectName(QStringLiteral("advert%1").arg(book + 1));
    }
}

void MainWindow::buildControls(QWidget* client)
{
    auto* image1 = new Picture(QStringLiteral(":/images/banner.gif"), client);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(TwipsRect(480, 480, 5400, 1140));
    image1->setAccessibleName(QStringLiteral("Huewell, the websafe colour picker"));

    auto* image2 = new Picture(QStringLiteral(":/images/credit.gif"), client);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setGeometry(TwipsRect(480, 6240, 5400, 450));
    image2->setAccessibleName(QStringLiteral("Credits"));

    // Frames first, so the boxes and sliders lying over them are drawn above.
    auto* frame1 = new Frame(QString(), client);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(TwipsRect(6360, 360, 4215, 4215));

    auto* frame2 = new Frame(QStringLiteral("Colour controls"), client);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(TwipsRect(480, 2040, 5415, 2775));
    frame2->setCaptionFont(UiFont(kTitle));

    auto* frame4 = new Frame(QStringLiteral("Colour values"), client);
    frame4->setObjectName(QStringLiteral("Frame4"));
    frame4->setGeometry(TwipsRect(6360, 4800, 4215, 1935));
    frame4->setCaptionFont(UiFont(kMedium));

    for (int i = 0; i < 9; ++i) {
        const BoxText& text = kBoxTexts[i];
        auto* box = new TextBox(i, text.sample ? TextBox::Lines::Several : TextBox::Lines::One, client);
        box->setObjectName(QStringLiteral("Text1"));
        box->setProperty("Index", i);
        const int row = i / 3;
        box->setGeometry(
            TwipsRect(kBoxLefts[i % 3], kBoxTops[row], kBoxSize, row == 2 ? kBottomRowHeight : kBoxSize));
        if (text.large)
            box->setFont(UiFont(kTitle));
        box->setBackColour(picker::kStartBoxColours[i]);
        box->setTextColour(text.colour);
        if (text.sample)
            box->setInitialText(kSampleText);
        const QString name = QStringLiteral("Colour box %1").arg(i + 1);
        box->setAccessibleName(name);
        box->editor()->setAccessibleName(name);
        connect(box, &TextBox::clicked, this, &MainWindow::Text1_Click);
        m_boxes[i] = box;

        auto* value = new Label(i, frame4);
        value->setObjectName(QStringLiteral("Lblvalues"));
        value->setProperty("Index", i);
        value->setGeometry(TwipsRect(kValueLefts[i % 3], kValueTops[row], 975, 255));
        value->setCentred(true);
        value->setText(QString::fromLatin1(picker::StartHexCode(i)));
        value->setAccessibleDescription(QStringLiteral("Hex code of colour box %1").arg(i + 1));
        connect(value, &Label::clicked, this, &MainWindow::Lblvalues_Click);
        m_values[i] = value;
    }
    m_values[0]->setOpaque(true);
    m_values[0]->setBackColour(picker::kStartHighlight);
    m_values[0]->setSelected(true);
    m_boxes[0]->setSelected(true);

    const struct {
        const char* name;
        QPoint from, to;
    } lines[] = {
        {"Line8", {120, 720}, {4080, 720}},
        {"Line7", {120, 1200}, {4080, 1200}},
        {"Line6", {1440, 240}, {1440, 1680}},
        {"Line5", {2760, 240}, {2760, 1680}},
    };
    for (const auto& line : lines) {
        auto* widget = new Line(line.from / kTwipsPerPixel, line.to / kTwipsPerPixel, frame4);
        widget->setObjectName(QString::fromLatin1(line.name));
    }

    void (MainWindow::*const changeHandlers[3])()
        = {&MainWindow::HScroll1_Change, &MainWindow::HScroll2_Change, &MainWindow::HScroll3_Change};
    for (int c = 0; c < 3; ++c) {
        const ChannelControls& channel = kChannels[c];
        auto* slider = new ScrollBar(client);
        slider->setObjectName(QString::fromLatin1(channel.slider));
        slider->setGeometry(TwipsRect(720, channel.sliderTop, 4215, 255));
        slider->setAccessibleName(QString::fromLatin1(channel.name));
        connect(slider, &QScrollBar::valueChanged, this, changeHandlers[c]);
        m_sliders[c] = slider;

        auto* level = new Label(-1, frame2);
        level->setObjectName(QString::fromLatin1(channel.level));
        level->setGeometry(TwipsRect(4800, channel.levelTop, 375, 255));
        level->setCentred(true);
        level->setOpaque(true);
        level->setBackColour(channel.levelBack);
        level->setText(QStringLiteral("00"));
        level->setAccessibleDescription(QStringLiteral("%1 level").arg(QString::fromLatin1(channel.name)));
        m_levelLabels[c] = level;
    }

    void (MainWindow::*const clickHandlers[5])() = {&MainWindow::Command1_Click, &MainWindow::Command2_Click,
        &MainWindow::Command3_Click, &MainWindow::Command4_Click, &MainWindow::Command5_Click};
    for (int b = 0; b < 5; ++b) {
        const Button& entry = kButtons[b];
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), client);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry(TwipsRect(entry.left, 5280, 855, 495));
        button->setAutoDefault(false);
        SetTextColour(button, kStandardText);
        connect(button, &QPushButton::clicked, this, clickHandlers[b]);
        ReportCommandResults(button);
        m_buttons[b] = button;
    }
}

void MainWindow::buildTabOrder()
{
    // Boxes 0 to 8, White, Black, Grey, the three sliders, Random, Reset.
    QList<QWidget*> chain;
    for (TextBox* box : m_boxes)
        chain << box->editor();
    chain << m_buttons[0] << m_buttons[1] << m_buttons[2];
    chain << m_sliders[0] << m_sliders[1] << m_sliders[2];
    chain << m_buttons[3] << m_buttons[4];
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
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
    m_infoWindows->show(InfoWindowId::About);
}

void MainWindow::advert1_Click()
{
    m_infoWindows->show(InfoWindowId::Advert1);
}

void MainWindow::advert2_Click()
{
    m_infoWindows->show(InfoWindowId::Advert2);
}

void MainWindow::advert3_Click()
{
    m_infoWindows->show(InfoWindowId::Advert3);
}

} // namespace ui
