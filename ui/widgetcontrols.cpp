/*
 * Implements the picker's Controls on the window's widgets. Each box index maps to one TextBox and
 * one value Label, and each channel maps to one ScrollBar and one level Label, all given at
 * construction. Every lookup goes through std::array::at, so an index or channel out of range
 * throws std::out_of_range instead of reaching another widget. setLevelCaption keeps each level
 * label and its slider's level text in step.
 */
#include "widgetcontrols.h"

#include "label.h"
#include "scrollbar.h"
#include "textbox.h"

namespace ui {

namespace {

// A channel's enum value is used directly as its slot in the slider and level arrays, so the
// enumerators must follow the arrays' order starting at zero.
std::size_t Slot(picker::Channel channel)
{
    return static_cast<std::size_t>(channel);
}

} // namespace

WidgetControls::WidgetControls(const std::array<TextBox*, picker::kBoxCount>& boxes,
    const std::array<Label*, picker::kBoxCount>& values,
    const std::array<ScrollBar*, picker::kChannelCount>& sliders,
    const std::array<Label*, picker::kChannelCount>& levels)
    : m_boxes(boxes)
    , m_values(values)
    , m_sliders(sliders)
    , m_levels(levels)
{
    // A slider tells assistive tools the level its label shows.
    for (std::size_t c = 0; c < m_sliders.size(); ++c)
        m_sliders[c]->setLevelText(m_levels[c]->text());
}

picker::ColourValue WidgetControls::boxColour(int index) const
{
    return m_boxes.at(static_cast<std::size_t>(index))->backColour();
}

void WidgetControls::setBoxColour(int index, picker::ColourValue colour)
{
    m_boxes.at(static_cast<std::size_t>(index))->setBackColour(colour);
}

void WidgetControls::setValueCaption(int index, const std::string& caption)
{
    m_values.at(static_cast<std::size_t>(index))->setText(QString::fromStdString(caption));
}

void WidgetControls::setValueBackColour(int index, picker::ColourValue colour)
{
    m_values.at(static_cast<std::size_t>(index))->setBackColour(colour);
}

void WidgetControls::setValueOpaque(int index, bool opaque)
{
    // The picker shows the selected box by its opaque, highlighted hex code;
    // assistive tools get the same as the "selected" state of both.
    const auto slot = static_cast<std::size_t>(index);
    // A value label's opacity, its selected state and its box's selected state are always set
    // together.
    m_values.at(slot)->setOpaque(opaque);
    m_values.at(slot)->setSelected(opaque);
    m_boxes.at(slot)->setSelected(opaque);
}

int WidgetControls::sliderPosition(picker::Channel channel) const
{
    return m_sliders.at(Slot(channel))->value();
}

void WidgetControls::setSliderPosition(picker::Channel channel, int position)
{
    // QScrollBar clamps the position to the range the ScrollBar constructor sets, 0 to 5.
    m_sliders.at(Slot(channel))->setValue(position);
}

void WidgetControls::setLevelCaption(picker::Channel channel, const std::string& caption)
{
    const QString text = QString::fromStdString(caption);
    // The same text goes to the slider, so assistive tools read what the label shows.
    m_levels.at(Slot(channel))->setText(text);
    m_sliders.at(Slot(channel))->setLevelText(text);
}

} // namespace ui
