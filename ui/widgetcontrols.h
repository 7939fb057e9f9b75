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
    WidgetControls(const std::array<TextBox*, 9>& boxes, const std::array<Label*, 9>& values,
        const std::array<ScrollBar*, 3>& sliders, const std::array<Label*, 3>& levels);

    picker::ColourValue boxColour(int index) const override;
    void setBoxColour(int index, picker::ColourValue colour) override;
    void setValueCaption(int index, const std::string& caption) override;
    void setValueBackColour(int index, picker::ColourValue colour) override;
    void setValueOpaque(int index, bool opaque) override;
    int sliderPosition(picker::Channel channel) const override;
    void setSliderPosition(picker::Channel channel, int position) override;
    void setLevelCaption(picker::Channel channel, const std::string& caption) override;

private:
    std::array<TextBox*, 9> m_boxes;
    std::array<Label*, 9> m_values;
    std::array<ScrollBar*, 3> m_sliders;
    std::array<Label*, 3> m_levels;
};

} // namespace ui
