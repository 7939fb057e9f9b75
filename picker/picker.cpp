#include "picker.h"

#include <cmath>

namespace picker {

namespace {

constexpr int kBoxCount = 9;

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

void Picker::Form_Load()
{
    LevelText.Fill();
    SelectedBox = 0;
}

void Picker::Text1_Click(std::int16_t Index)
{
    Select(Index);
}

void Picker::Lblvalues_Click(std::int16_t Index)
{
    Select(Index);
}

void Picker::Select(std::int16_t index)
{
    Unhighlight();
    SelectedBox = index;
    Highlight();
    LoadSliders();
}

void Picker::HScroll1_Change()
{
    sliderChanged(Channel::Red);
}

void Picker::HScroll2_Change()
{
    sliderChanged(Channel::Green);
}

void Picker::HScroll3_Change()
{
    sliderChanged(Channel::Blue);
}

void Picker::sliderChanged(Channel channel)
{
    m_controls.setLevelCaption(channel, LevelText(m_controls.sliderPosition(channel)));
    ApplySliders();
}

void Picker::ApplySliders()
{
    // Random's last pass selects box 9; it belongs to box 8.
    if (SelectedBox > 8)
        SelectedBox = 8;
    const Level red = m_controls.sliderPosition(Channel::Red);
    const Level green = m_controls.sliderPosition(Channel::Green);
    const Level blue = m_controls.sliderPosition(Channel::Blue);
    m_controls.setBoxColour(SelectedBox, ComposeColour(red, green, blue));
    m_controls.setValueCaption(SelectedBox, ComposeHexCode(LevelText, red, green, blue));
}

void Picker::LoadSliders()
{
    // One reading: the slider settings below recolour the box as they go.
    const ColourValue colour = m_controls.boxColour(SelectedBox);
    LoadSlider(colour, Channel::Blue);
    LoadSlider(colour, Channel::Red);
    LoadSlider(colour, Channel::Green);
}

void Picker::LoadSlider(ColourValue colour, Channel channel)
{
    const Level level = LevelOfChannel(GetRGB(colour, PortionOf(channel)));
    m_controls.setSliderPosition(channel, level);
    m_controls.setLevelCaption(channel, LevelText(level));
}

void Picker::Unhighlight()
{
    m_controls.setValueBackColour(SelectedBox, kWhite);
    m_controls.setValueOpaque(SelectedBox, false);
}

void Picker::Highlight()
{
    m_controls.setValueOpaque(SelectedBox, true);
    m_controls.setValueBackColour(SelectedBox, kHighlightGrey);
}

void Picker::FillGrid(ColourValue colour, const HexCode& hexCode)
{
    Unhighlight();
    for (int i = 0; i < kBoxCount; ++i) {
        m_controls.setBoxColour(i, colour);
        m_controls.setValueCaption(i, hexCode);
    }
    LoadSliders();
    Highlight();
}

void Picker::Command1_Click()
{
    FillGrid(kWhite, "FFFFFF");
}

void Picker::Command2_Click()
{
    FillGrid(kBlack, "000000");
}

void Picker::Command3_Click()
{
    FillGrid(kGrey, "CCCCCC");
}

void Picker::Command5_Click()
{
    Unhighlight();
    for (int i = 0; i < kBoxCount; i += 2) {
        m_controls.setBoxColour(i, kBlack);
        m_controls.setValueCaption(i, "000000");
    }
    for (int i = 1; i < kBoxCount; i += 2) {
        m_controls.setBoxColour(i, kWhite);
        m_controls.setValueCaption(i, "FFFFFF");
    }
    LoadSliders();
    Highlight();
}

void Picker::Command4_Click()
{
    Unhighlight();
    // Ten passes, not nine: each pass's slider settings first finish the box
    // selected before it, so the last pass only completes box 8.
    for (std::int16_t i = 0; i <= kBoxCount; ++i) {
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            m_controls.setSliderPosition(channel, static_cast<Level>(std::floor(6.0 * m_random.next())));
        SelectedBox = i;
        ApplySliders();
    }
    LoadSliders();
    Highlight();
}

} // namespace picker
