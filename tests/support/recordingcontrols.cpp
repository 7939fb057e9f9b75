/*
 * Keeps the main window's controls as plain data for tests. The constructor seeds every array from
 * the design: back colours, captions and opacity as the window first shows them. Each setter
 * stores its value and appends one line of text to `log`, so a test can check both the final state
 * and the order of every write. Slider writes alone may call back into the caller through
 * onChange.
 */
#include "recordingcontrols.h"

#include "mainform.h"

#include <cstdio>

using picker::Channel;

namespace {

// Upper-case hex with no prefix or padding, e.g. 0xFF gives "FF" and 0x00FF00 gives "FF00";
// sixteen characters hold any 32-bit value plus the NUL.
std::string Hex(picker::ColourValue colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(colour));
    return text;
}

} // namespace

RecordingControls::RecordingControls()
{
    // As the window opens: each control as its design lists it.
    for (int i = 0; i < picker::kBoxCount; ++i) {
        const design::Control& value = design::ValueLabel(i);
        boxes.at(i) = design::Box(i).back;
        values.at(i) = {std::string(value.caption), value.back, value.opaque};
    }
    // Only the level captions are seeded; slider positions stay zero from the member initializer.
    // Find is dereferenced, so every channel's level label must exist in the design.
    for (int c = 0; c < picker::kChannelCount; ++c) {
        const design::Control& level = *design::Find(design::kForm1Controls, design::kChannels.at(c).level);
        levelCaptions.at(c) = level.caption;
    }
}

const char* RecordingControls::name(Channel channel)
{
    switch (channel) {
    case Channel::Red:
        return "red";
    case Channel::Green:
        return "green";
    case Channel::Blue:
        return "blue";
    }
    // Reached only for a value outside the three named channels.
    return "?";
}

void RecordingControls::setBoxColour(int index, picker::ColourValue colour)
{
    boxes.at(index) = colour;
    log.push_back("box " + std::to_string(index) + " = " + Hex(colour));
}

void RecordingControls::setValueCaption(int index, const std::string& caption)
{
    values.at(index).caption = caption;
    log.push_back("value " + std::to_string(index) + " caption " + caption);
}

void RecordingControls::setValueBackColour(int index, picker::ColourValue colour)
{
    values.at(index).backColour = colour;
    log.push_back("value " + std::to_string(index) + " back " + Hex(colour));
}

void RecordingControls::setValueOpaque(int index, bool opaque)
{
    values.at(index).opaque = opaque;
    log.push_back("value " + std::to_string(index) + (opaque ? " opaque" : " transparent"));
}

void RecordingControls::setSliderPosition(Channel channel, int position)
{
    // Logged before the comparison, so a write that changes nothing still leaves a line. onChange
    // runs inside this call, only on a real change and after the new position is stored, so a
    // handler that reads sliderPosition sees the new value.
    log.push_back(std::string("slider ") + name(channel) + " = " + std::to_string(position));
    int& stored = sliders.at(slot(channel));
    if (stored == position)
        return;
    stored = position;
    if (onChange)
        onChange(channel);
}

void RecordingControls::setLevelCaption(Channel channel, const std::string& caption)
{
    levelCaptions.at(slot(channel)) = caption;
    log.push_back(std::string("level ") + name(channel) + " " + caption);
}
