#pragma once

#include "picker.h"
#include "randomsource.h"
#include "widgetcontrols.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QPushButton;

namespace ui {

class Frame;
class InfoWindows;
class Label;
class Picture;
class ScrollBar;
class TextBox;

// The main window: the nine colour boxes, their hex codes, the three sliders
// and the five grid buttons, laid out at fixed places as designed.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(picker::RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~Form1() override;

    // The client area's designed size, below the menu bar.
    static constexpr QSize kClientSize {717, 463};

    const picker::Picker& picker() const { return *m_picker; }
    InfoWindows& infoWindows() const { return *m_infoWindows; }

public slots:
    void Text1_Click(int Index);
    void Lblvalues_Click(int Index);
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void exit_Click();
    void help_Click();
    void advert1_Click();
    void advert2_Click();
    void advert3_Click();

private:
    void buildMenuBar();
    void buildControls(QWidget* client);
    void buildTabOrder();
    void Form_Load();

    picker::DefaultRandomSource m_defaultRandom;
    std::array<TextBox*, 9> m_Text1 {};
    std::array<Label*, 9> m_Lblvalues {};
    std::array<ScrollBar*, 3> m_sliders {}; // HScroll1, HScroll2, HScroll3
    std::array<Label*, 3> m_levelLabels {}; // Label1, Label3, Label4
    std::array<QPushButton*, 5> m_commands {}; // Command1 to Command5
    std::unique_ptr<WidgetControls> m_controls;
    std::unique_ptr<picker::Picker> m_picker;
    std::unique_ptr<InfoWindows> m_infoWindows;
};

} // namespace ui
