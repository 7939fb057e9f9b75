#pragma once

#include "controls.h"

#include <array>

namespace ui {

class Label;
class ScrollBar;
class TextBox;

// The picker's view of the real widgets. Slider settings go through
// QScrollBar::setValue, whose valueChanged the window binds to the change
// handlers, so the handler runs inside the call when the position changed.
class WidgetControls final : public picker::Controls {
public:
    WidgetControls(const std::array<TextBox*, picker::kBoxCount>& boxes,
        const std::array<Label*, picker::kBoxCount>& values,
        const std::array<ScrollBar*, picker::kChannelCount>& sliders,
        const std::array<Label*, picker::kChannelCount>& levels)
        : m_boxes(boxes)
        , m_values(values)
        , m_sliders(sliders)
        , m_levels(levels)
    {
    }

    picker::ColourValue boxColour(int index) const override;
    void setBoxColour(int index, picker::ColourValue colour) override;
    void setValueCaption(int index, const std::string& caption) override;
    void setValueBackColour(int index, picker::ColourValue colour) override;
    void setValueOpaque(int index, bool opaque) override;
    int sliderPosition(picker::Channel channel) const override;
    void setSliderPosition(picker::Channel channel, int position) override;
    void setLevelCaption(picker::Channel channel, const std::string& caption) override;

private:
    std::array<TextBox*, picker::kBoxCount> m_boxes;
    std::array<Label*, picker::kBoxCount> m_values;
    std::array<ScrollBar*, picker::kChannelCount> m_sliders;
    std::array<Label*, picker::kChannelCount> m_levels;
};

} // namespace ui
