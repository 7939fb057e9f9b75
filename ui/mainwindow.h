#pragma once

// The main window: nine colour boxes (Text1), their hex codes (Lblvalues),
// the red, green and blue sliders (HScroll1 to HScroll3) with their level
// labels, the five grid buttons (Command1 to Command5) and the menu bar.
//
// How a click travels, Random for example:
//   the Random button's clicked() -> MainWindow::Command4_Click (a slot below)
//   -> picker::Picker::Command4_Click (picker/picker.h), which works out the
//      grid and sets it through picker::Controls -> WidgetControls (here in
//      ui/) -> the widgets of ui/widgets/: TextBox, Label, ScrollBar.
// A slider set to a new position emits valueChanged inside the setting call,
// which runs HScroll1_Change (or 2, 3) -> Picker::sliderChanged again before
// the setting returns: the picker relies on that to recolour the selected box.
// Each menu entry runs the slot of its handler's name, as the controls do:
// help_Click and advert1_Click to advert3_Click open the window that their
// entry names in the menu table, through InfoWindowOpener, which keeps one
// copy of each.

#include "formbuilder.h"
#include "infowindowopener.h"
#include "mainform.h"
#include "picker.h"
#include "randomsource.h"
#include "widgetcontrols.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

namespace ui {

class Label;
class ScrollBar;
class TextBox;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(picker::RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The client area below the menu bar; the controls stand at fixed places
    // in it, and resizing the window moves none of them.
    static constexpr QSize kClientSize {design::Pixels(design::ClientArea(design::kForm1)).width,
        design::Pixels(design::ClientArea(design::kForm1)).height};

    const picker::Picker& picker() const { return *m_picker; }
    InfoWindowOpener& infoWindows() const { return *m_infoWindows; }

    // A grid button's command by index, as its Command1_Click to
    // Command5_Click slot runs it.
    void command(picker::Command command);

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
    // Binds a control's or menu entry's event to the slot of its handler's name.
    void bind(QObject* sender, const QMetaMethod& signal, std::string_view handler);
    void Form_Load();

    picker::DefaultRandomSource m_defaultRandom;
    std::vector<BuiltControl> m_built; // every control, in table order
    QWidget* m_firstInTabOrder = nullptr; // focused at start-up
    std::array<TextBox*, picker::kBoxCount> m_boxes {}; // Text1
    std::array<Label*, picker::kBoxCount> m_values {}; // Lblvalues
    std::array<ScrollBar*, picker::kChannelCount> m_sliders {}; // by picker::Channel
    std::array<Label*, picker::kChannelCount> m_levelLabels {}; // by picker::Channel
    std::unique_ptr<WidgetControls> m_controls;
    std::unique_ptr<picker::Picker> m_picker;
    std::unique_ptr<InfoWindowOpener> m_infoWindows;
};

} // namespace ui
