#pragma once

// The main window: nine colour boxes (Text1), their hex codes (Lblvalues),
// the red, green and blue sliders (HScroll1 to HScroll3) with their level
// labels, the five grid buttons (Command1 to Command5) and the menu bar.
//
// How a click travels, Random for example:
//   the Random button's clicked() -> the handler its design row's command
//   names, bound by BindControls (formbuilder.h) -> picker::Picker::command
//   (picker/picker.h), which works out the grid and sets it through
//   picker::Controls -> WidgetControls (here in ui/) -> the widgets of
//   ui/widgets/: TextBox, Label, ScrollBar.
// A slider set to a new position emits valueChanged inside the setting call,
// which runs Picker::sliderChanged for its channel again before the setting
// returns: the picker relies on that to recolour the selected box.
// Each menu entry runs its action from the menu table: About and the adverts
// show their window through InfoWindowOpener, which keeps one copy of each;
// Exit ends the program.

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

    // What a click on a colour box, on a hex code or on a grid button runs,
    // without the report to assistive tools that follows the user's click.
    void boxClicked(int box);
    void valueClicked(int box);
    void command(picker::Command command);
    // What Exit runs: ends the program at once, every window with it.
    void endProgram();

private:
    void buildControls(QWidget* client, const Handlers& handlers);
    void buildTabOrder();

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
