/*
 * Handles the palette's events through the Controls interface, keeping only the selected box index
 * and the level texts itself. Selecting moves the value-label highlight and loads the sliders from
 * the chosen box; a slider change recolours the selected box; grid commands rewrite every box,
 * then reload the sliders and the highlight. Because setSliderPosition runs sliderChanged whenever
 * a position changes, loading the sliders re-enters ApplySliders and can rewrite the box one
 * channel at a time, and Randomise fills its boxes this way.
 */
#include "picker.h"

#include <cmath>

namespace picker {

namespace {

// Maps a channel to GetRGB's portion number; any other value gives 0, which GetRGB answers with
// -1.
std::int16_t PortionOf(Channel channel)
{
    switch (channel) {
    case Channel::Red:
        return 1;
    case Channel::Green:
        return 2;
    case Channel::Blue:
        return 3;
    }
    return 0;
}

} // namespace

void Picker::load()
{
    m_levelText.Fill();
    m_selectedBox = 0;
}

void Picker::boxClicked(std::int16_t box)
{
    Select(box);
}

void Picker::valueClicked(std::int16_t box)
{
    Select(box);
}

void Picker::Select(std::int16_t index)
{
    // Unhighlight has to run before the index changes, because it acts on the box that was
    // selected before.
    Unhighlight();
    m_selectedBox = index;
    Highlight();
    LoadSliders();
}

void Picker::sliderChanged(Channel channel)
{
    m_controls.setLevelCaption(channel, m_levelText(m_controls.sliderPosition(channel)));
    ApplySliders();
}

void Picker::ApplySliders()
{
    // Random's last pass selects one box past the last; it belongs to the last.
    if (m_selectedBox > kBoxCount - 1)
        m_selectedBox = kBoxCount - 1;
    const Level red = m_controls.sliderPosition(Channel::Red);
    const Level green = m_controls.sliderPosition(Channel::Green);
    const Level blue = m_controls.sliderPosition(Channel::Blue);
    m_controls.setBoxColour(m_selectedBox, ComposeColour(red, green, blue));
    m_controls.setValueCaption(m_selectedBox, ComposeHexCode(m_levelText, red, green, blue));
}

void Picker::LoadSliders()
{
    // One reading: the slider settings below recolour the box as they go.
    const ColourValue colour = m_controls.boxColour(m_selectedBox);
    // From sliders 1, 1, 1 on a box holding FF6600, the box reads 333300, then FF3300, then
    // FF6600. A reference reads as levels 0, 0, 0, so it survives only when all three sliders
    // already sit at 0.
    LoadSlider(colour, Channel::Blue);
    LoadSlider(colour, Channel::Red);
    LoadSlider(colour, Channel::Green);
}

void Picker::LoadSlider(ColourValue colour, Channel channel)
{
    const Level level = LevelOfChannel(GetRGB(colour, PortionOf(channel)));
    m_controls.setSliderPosition(channel, level);
    // This is set again even when the handler already did it, so the label is right when the
    // position was unchanged and no handler ran.
    m_controls.setLevelCaption(channel, m_levelText(level));
}

void Picker::Unhighlight()
{
    m_controls.setValueBackColour(m_selectedBox, kWhite);
    m_controls.setValueOpaque(m_selectedBox, false);
}

void Picker::Highlight()
{
    m_controls.setValueOpaque(m_selectedBox, true);
    m_controls.setValueBackColour(m_selectedBox, kHighlightGrey);
}

void Picker::FillGrid(ColourValue colour)
{
    const HexCode hexCode = HexCodeOf(colour);
    Unhighlight();
    for (int i = 0; i < kBoxCount; ++i) {
        m_controls.setBoxColour(i, colour);
        m_controls.setValueCaption(i, hexCode);
    }
    // This runs after the boxes are written, so the sliders load the selected box's new colour.
    LoadSliders();
    Highlight();
}

void Picker::command(Command command)
{
    switch (command) {
    case Command::White:
        FillGrid(kWhite);
        break;
    case Command::Black:
        FillGrid(kBlack);
        break;
    case Command::Grey:
        FillGrid(kGrey);
        break;
    case Command::Random:
        Randomise();
        break;
    case Command::Reset:
        Checkerboard();
        break;
    }
}

void Picker::Checkerboard()
{
    Unhighlight();
    for (int i = 0; i < kBoxCount; i += 2) {
        m_controls.setBoxColour(i, kBlack);
        m_controls.setValueCaption(i, HexCodeOf(kBlack));
    }
    for (int i = 1; i < kBoxCount; i += 2) {
        m_controls.setBoxColour(i, kWhite);
        m_controls.setValueCaption(i, HexCodeOf(kWhite));
    }
    LoadSliders();
    Highlight();
}

void Picker::Randomise()
{
    Unhighlight();
    // Ten passes, not nine: each pass's slider settings first finish the box
    // selected before it, so the last pass only completes box 8.
    for (std::int16_t i = 0; i <= kBoxCount; ++i) {
        // Each draw becomes a level as floor(6 × value), so 0.75 gives 4. A slider that moves
        // recolours the box selected in the previous pass.
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            m_controls.setSliderPosition(channel, static_cast<Level>(std::floor(kLevelCount * m_random.next())));
        m_selectedBox = i;
        ApplySliders();
    }
    // Box 8 already holds the sliders' levels, so this only rewrites the level labels.
    LoadSliders();
    Highlight();
}

} // namespace picker
