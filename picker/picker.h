#pragma once

#include "colourcode.h"
#include "controls.h"
#include "randomsource.h"

#include <cstdint>

namespace picker {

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

    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void sliderChanged(Channel channel);

    void Command1_Click(); // White
    void Command2_Click(); // Black
    void Command3_Click(); // Grey
    void Command4_Click(); // Random
    void Command5_Click(); // Reset

    std::int16_t selectedBox() const { return SelectedBox; }
    const LevelTextTable& levelText() const { return LevelText; }

private:
    void Select(std::int16_t index);
    void FillGrid(ColourValue colour, const HexCode& hexCode);
    void ApplySliders();
    void LoadSliders();
    void LoadSlider(ColourValue colour, Channel channel);
    void Unhighlight();
    void Highlight();

    Controls& m_controls;
    RandomSource& m_random;
    std::int16_t SelectedBox = 0;
    LevelTextTable LevelText;
};

} // namespace picker
