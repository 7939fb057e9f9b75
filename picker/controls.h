#pragma once

#include "colourcode.h"

#include <string>

namespace picker {

enum class Channel { Red, Green, Blue };
inline constexpr int kChannelCount = 3;

// Boxes are numbered 0 to 8 across each row, the top row first.
inline constexpr int kBoxCount = 9;

// The main window's controls as the picker sees them: nine colour boxes, their
// nine value labels, three sliders and their level labels. The picker keeps
// its state in these controls, so every implementation must store and give
// back exactly what was set.
class Controls {
public:
    virtual ~Controls() = default;

    // Reads back exactly what was last set, a system-colour reference included.
    virtual ColourValue boxColour(int index) const = 0;
    virtual void setBoxColour(int index, ColourValue colour) = 0;

    virtual void setValueCaption(int index, const std::string& caption) = 0;
    virtual void setValueBackColour(int index, ColourValue colour) = 0;
    virtual void setValueOpaque(int index, bool opaque) = 0;

    virtual int sliderPosition(Channel channel) const = 0;
    // When, and only when, the position changes, the slider's change handler
    // runs inside this call, after the new position is stored.
    virtual void setSliderPosition(Channel channel, int position) = 0;

    virtual void setLevelCaption(Channel channel, const std::string& caption) = 0;

protected:
    Controls() = default;
    Controls(const Controls&) = default;
    Controls& operator=(const Controls&) = default;
};

} // namespace picker
