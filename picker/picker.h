#pragma once

#include "colourcode.h"
#include "command.h"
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

    // The main window's load: fills the level texts and selects the first box.
    void load();

    // A click on a colour box or on its hex code selects that box.
    void boxClicked(std::int16_t box);
    void valueClicked(std::int16_t box);

    // A slider's change handler: its level label and the selected box follow
    // the new position.
    void sliderChanged(Channel channel);

    // A grid button's command.
    void command(Command command);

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
