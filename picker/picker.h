#pragma once

#include "colourcode.h"
#include "controls.h"
#include "randomsource.h"

#include <cstdint>

namespace picker {

// The five grid buttons, Command1 to Command5 in that order.
enum class Command { White, Black, Grey, Random, Reset };

// The nine-box palette: selection, slider synchronisation and the grid
// commands. Its state lives in the controls, apart from the selected box and
// the level texts.
class Picker {
public:
    Picker(Controls& controls, RandomSource& random)
        : m_controls(controls)
        , m_random(random)
    {
    }

    void Form_Load();

    void Text1_Click(std::int16_t Index);
    void Lblvalues_Click(std::int16_t Index);

    // A slider's change handler: its level label and the selected box follow
    // the new position.
    void sliderChanged(Channel channel);
    void HScroll1_Change() { sliderChanged(Channel::Red); }
    void HScroll2_Change() { sliderChanged(Channel::Green); }
    void HScroll3_Change() { sliderChanged(Channel::Blue); }

    void command(Command command);
    void Command1_Click() { command(Command::White); } // "White"
    void Command2_Click() { command(Command::Black); } // "Black"
    void Command3_Click() { command(Command::Grey); } // "Grey"
    void Command4_Click() { command(Command::Random); } // "Random"
    void Command5_Click() { command(Command::Reset); } // "Reset"

    std::int16_t selectedBox() const { return m_selectedBox; }
    const LevelTextTable& levelText() const { return m_levelText; }

private:
    void Select(std::int16_t index);
    void FillGrid(ColourValue colour);
    void Checkerboard();
    void Randomise();
    void ApplySliders();
    void LoadSliders();
    void LoadSlider(ColourValue colour, Channel channel);
    void Unhighlight();
    void Highlight();

    Controls& m_controls;
    RandomSource& m_random;
    std::int16_t m_selectedBox = 0;
    LevelTextTable m_levelText;
};

} // namespace picker
