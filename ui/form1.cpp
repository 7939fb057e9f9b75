/*
 * Builds the main window's widgets at fixed twip places and hands them, through WidgetControls, to
 * a picker::Picker that holds the colour logic. Each slot takes one widget event and forwards it
 * to the Picker method of the same name. The About and Adverts menu entries go to InfoWindows, and
 * Exit ends the program. The constructor's order matters: widgets first, then the WidgetControls
 * over the filled arrays, then the Picker, and only then Form_Load.
 */
#include "form1.h"

#include "books.h"
#include "fonts.h"
#include "frame.h"
#include "infowindows.h"
#include "label.h"
#include "line.h"
#include "picture.h"
#include "scrollbar.h"
#include "systemcolours.h"
#include "textbox.h"
#include "twips.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

namespace ui {

namespace {

using picker::ColourValue;

// Box i sits in column i % 3 and row i / 3, all in twips: box 5 is column 2, row 1, so its corner
// is (9120, 1920).
constexpr int kBoxLefts[3] = {6480, 7800, 9120};
constexpr int kBoxTops[3] = {600, 1920, 3240};
constexpr int kBoxSize = 1335;
constexpr int kBottomRowHeight = 1215; // neighbours overlap by 15 twips

// large gives a box the title font; sample makes it a several-line box that starts with
// kSampleText.
struct BoxDesign {
    ColourValue back;
    ColourValue text;
    bool large;
    bool sample;
};

// Boxes 0 and 2 get white text; every other box is given this value as its text colour.
constexpr ColourValue kDefaultText = 0;
// Indexed by box number: boxes 0 to 2 are large, and only boxes 0 and 1 are samples.
constexpr BoxDesign kBoxes[9] = {
    {picker::kWindowFrameColour, picker::kWhite, true, true},
    {picker::kWhite, kDefaultText, true, true},
    {picker::kBlack, picker::kWhite, true, false},
    {picker::kWhite, kDefaultText, false, false},
    {picker::kWindowFrameColour, kDefaultText, false, false},
    {picker::kWhite, kDefaultText, false, false},
    {picker::kWindowFrameColour, kDefaultText, false, false},
    {picker::kWhite, kDefaultText, false, false},
    {picker::kWindowFrameColour, kDefaultText, false, false},
};

// Value labels inside Frame4; note the third column is not evenly spaced.
constexpr int kValueLefts[3] = {240, 1560, 3000};
// Label i takes column i % 3 and row i / 3, like box i; rows are 480 twips apart.
constexpr int kValueTops[3] = {360, 840, 1320};

// One per colour channel: the slider's and level label's object names, the accessible name and
// their tops in twips; the slider sits on the client, the level label inside Frame2.
struct ChannelDesign {
    const char* slider;
    const char* level;
    const char* name;
    int sliderTop;
    int levelTop;
    ColourValue levelBack;
};

constexpr ChannelDesign kChannels[3] = {
    {"HScroll1", "Label1", "Red", 2640, 600, 0x8080FF},
    {"HScroll2", "Label3", "Green", 3360, 1320, 0x00FF00},
    {"HScroll3", "Label4", "Blue", 4080, 2040, 0xFF8080},
};

struct CommandDesign {
    const char* name;
    const char* caption;
    // left is in twips; on screen the buttons run Reset, Random, Black, White, Grey, 1080 apart.
    int left;
};

// Command1 to Command5, in that order.
constexpr CommandDesign kCommands[5] = {
    {"Command1", "White", 3840},
    {"Command2", "Black", 2760},
    {"Command3", "Grey", 4920},
    {"Command4", "Random", 1680},
    {"Command5", "Reset", 600},
};

const QString kSampleText = QStringLiteral("abcdefghij\nklmnopqrs\ntuvwxyz\n");

// Sets both roles so the caption takes the colour whichever of the two the style draws it with.
void SetTextColour(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace

Form1::Form1(picker::RandomSource* random, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Huewell - the websafe colour picker"));
    QIcon icon(QStringLiteral(":/images/icon.png"));
    icon.addFile(QStringLiteral(":/images/icon@2x.png"));
    setWindowIcon(icon);
    // The small font becomes the window's default; children inherit it unless they are given their
    // own.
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

    m_controls = std::make_unique<WidgetControls>(m_Text1, m_Lblvalues, m_sliders, m_levelLabels);
    // A null random falls back to m_defaultRandom, which is declared before m_picker and so is
    // constructed before it and destroyed after it.
    m_picker = std::make_unique<picker::Picker>(*m_controls, random ? *random : m_defaultRandom);
    m_infoWindows = std::make_unique<InfoWindows>();
    Form_Load();

    // Adds the menu bar's height so the client area below it gets the designed 717 by 463 pixels.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    m_Text1[0]->setFocus();
}

Form1::~Form1() = default;

void Form1::buildMenuBar()
{
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window even where the platform has a global menu bar, so the bar's
    // height added in the constructor's resize is really taken up by it.
    bar->setNativeMenuBar(false);
    // Exit and About are actions placed straight on the bar, with no menu of their own.
    QAction* exitAction = bar->addAction(QStringLiteral("Exit"), this, &Form1::exit_Click);
    exitAction->setObjectName(QStringLiteral("exit"));
    QAction* helpAction = bar->addAction(QStringLiteral("About"), this, &Form1::help_Click);
    helpAction->setObjectName(QStringLiteral("help"));
    QMenu* adverts = bar->addMenu(QStringLiteral("Adverts"));
    adverts->setObjectName(QStringLiteral("adverts"));
    // handlers[book] must match BookTitle(book), so each entry opens the advert it names.
    void (Form1::*const handlers[kBookCount])()
        = {&Form1::advert1_Click, &Form1::advert2_Click, &Form1::advert3_Click};
    for (int book = 0; book < kBookCount; ++book) {
        QAction* entry = adverts->addAction(BookTitle(book), this, handlers[book]);
        entry->setObjectName(QStringLiteral("advert%1").arg(book + 1));
    }
}

void Form1::buildControls(QWidget* client)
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

    // Builds colour box i and its hex label together; each set shares one object name and tells
    // its members apart by the Index property.
    for (int i = 0; i < 9; ++i) {
        const BoxDesign& design = kBoxes[i];
        auto* box = new TextBox(i, design.sample ? TextBox::Lines::Several : TextBox::Lines::One, client);
        box->setObjectName(QStringLiteral("Text1"));
        box->setProperty("Index", i);
        const int row = i / 3;
        box->setGeometry(
            TwipsRect(kBoxLefts[i % 3], kBoxTops[row], kBoxSize, row == 2 ? kBottomRowHeight : kBoxSize));
        if (design.large)
            box->setFont(UiFont(kTitle));
        box->setBackColour(design.back);
        box->setTextColour(design.text);
        if (design.sample)
            box->setInitialText(kSampleText);
        const QString name = QStringLiteral("Colour box %1").arg(i + 1);
        box->setAccessibleName(name);
        // The name goes on the editor as well as the box, since the editor is the widget that
        // takes focus in the tab chain.
        box->editor()->setAccessibleName(name);
        connect(box, &TextBox::clicked, this, &Form1::Text1_Click);
        m_Text1[i] = box;

        auto* value = new Label(i, frame4);
        value->setObjectName(QStringLiteral("Lblvalues"));
        value->setProperty("Index", i);
        value->setGeometry(TwipsRect(kValueLefts[i % 3], kValueTops[row], 975, 255));
        value->setCentred(true);
        // Hex labels start alternating: even boxes read 000000, odd ones FFFFFF.
        value->setText(i % 2 == 0 ? QStringLiteral("000000") : QStringLiteral("FFFFFF"));
        value->setAccessibleDescription(QStringLiteral("Hex code of colour box %1").arg(i + 1));
        connect(value, &Label::clicked, this, &Form1::Lblvalues_Click);
        m_Lblvalues[i] = value;
    }
    // Only label 0 starts opaque, with the highlight colour as its background.
    m_Lblvalues[0]->setOpaque(true);
    m_Lblvalues[0]->setBackColour(picker::kDesignedHighlight);

    // Grid lines in Frame4, in twips, falling between the rows and columns of hex labels: y 720
    // lies between the first row's bottom at 615 and the second's top at 840.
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
        // Dividing a QPoint by kTwipsPerPixel turns each twip coordinate into pixels, rounded to
        // the nearest.
        auto* widget = new Line(line.from / kTwipsPerPixel, line.to / kTwipsPerPixel, frame4);
        widget->setObjectName(QString::fromLatin1(line.name));
    }

    void (Form1::*const changeHandlers[3])()
        = {&Form1::HScroll1_Change, &Form1::HScroll2_Change, &Form1::HScroll3_Change};
    for (int c = 0; c < 3; ++c) {
        const ChannelDesign& design = kChannels[c];
        auto* slider = new ScrollBar(client);
        slider->setObjectName(QString::fromLatin1(design.slider));
        slider->setGeometry(TwipsRect(720, design.sliderTop, 4215, 255));
        slider->setAccessibleName(QString::fromLatin1(design.name));
        // valueChanged fires on every change of value, including one set from code, not only a
        // drag.
        connect(slider, &QScrollBar::valueChanged, this, changeHandlers[c]);
        m_sliders[c] = slider;

        // Index -1: level labels are single controls, not members of the Lblvalues set.
        auto* level = new Label(-1, frame2);
        level->setObjectName(QString::fromLatin1(design.level));
        level->setGeometry(TwipsRect(4800, design.levelTop, 375, 255));
        level->setCentred(true);
        level->setOpaque(true);
        level->setBackColour(design.levelBack);
        level->setText(QStringLiteral("00"));
        level->setAccessibleDescription(QStringLiteral("%1 level").arg(QString::fromLatin1(design.name)));
        m_levelLabels[c] = level;
    }

    void (Form1::*const clickHandlers[5])() = {&Form1::Command1_Click, &Form1::Command2_Click,
        &Form1::Command3_Click, &Form1::Command4_Click, &Form1::Command5_Click};
    for (int b = 0; b < 5; ++b) {
        const CommandDesign& design = kCommands[b];
        auto* button = new QPushButton(QString::fromLatin1(design.caption), client);
        button->setObjectName(QString::fromLatin1(design.name));
        // All five share one row at top 5280, each 855 by 495 twips.
        button->setGeometry(TwipsRect(design.left, 5280, 855, 495));
        button->setAutoDefault(false);
        SetTextColour(button, kStandardText);
        connect(button, &QPushButton::clicked, this, clickHandlers[b]);
        m_commands[b] = button;
    }
}

void Form1::buildTabOrder()
{
    // Boxes 0 to 8, White, Black, Grey, the three sliders, Random, Reset.
    QList<QWidget*> chain;
    for (TextBox* box : m_Text1)
        chain << box->editor();
    chain << m_commands[0] << m_commands[1] << m_commands[2];
    chain << m_sliders[0] << m_sliders[1] << m_sliders[2];
    chain << m_commands[3] << m_commands[4];
    // Links each widget to the next, so tab steps through the chain in its listed order.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void Form1::Form_Load()
{
    m_picker->Form_Load();
}

void Form1::Text1_Click(int Index)
{
    // Picker takes the index as std::int16_t; box numbers 0 to 8 fit without loss.
    m_picker->Text1_Click(static_cast<std::int16_t>(Index));
}

void Form1::Lblvalues_Click(int Index)
{
    m_picker->Lblvalues_Click(static_cast<std::int16_t>(Index));
}

void Form1::HScroll1_Change()
{
    m_picker->HScroll1_Change();
}

void Form1::HScroll2_Change()
{
    m_picker->HScroll2_Change();
}

void Form1::HScroll3_Change()
{
    m_picker->HScroll3_Change();
}

void Form1::Command1_Click()
{
    m_picker->Command1_Click();
}

void Form1::Command2_Click()
{
    m_picker->Command2_Click();
}

void Form1::Command3_Click()
{
    m_picker->Command3_Click();
}

void Form1::Command4_Click()
{
    m_picker->Command4_Click();
}

void Form1::Command5_Click()
{
    m_picker->Command5_Click();
}

void Form1::exit_Click()
{
    // Ends the program at once; every window goes with it.
    QApplication::closeAllWindows();
    // closeAllWindows closes every top-level window, the info windows included; quit then ends the
    // event loop.
    QCoreApplication::quit();
}

void Form1::help_Click()
{
    m_infoWindows->show(InfoWindow::About);
}

void Form1::advert1_Click()
{
    m_infoWindows->show(InfoWindow::Advert1);
}

void Form1::advert2_Click()
{
    m_infoWindows->show(InfoWindow::Advert2);
}

void Form1::advert3_Click()
{
    m_infoWindows->show(InfoWindow::Advert3);
}

} // namespace ui
