#pragma once

#include "controls.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The main window's controls as plain data, holding what they hold when the
// window opens, with every write logged in order. Slider settings run onChange exactly as
// the real scroll bars do: inside the call, only when the position changes.
class RecordingControls final : public picker::Controls {
public:
    struct ValueLabel {
        std::string caption;
        picker::ColourValue backColour = picker::kWhite;
        bool opaque = false;
    };

    RecordingControls();

    picker::ColourValue boxColour(int index) const override { return boxes.at(index); }
    void setBoxColour(int index, picker::ColourValue colour) override;
    void setValueCaption(int index, const std::string& caption) override;
    void setValueBackColour(int index, picker::ColourValue colour) override;
    void setValueOpaque(int index, bool opaque) override;
    int sliderPosition(picker::Channel channel) const override { return sliders.at(slot(channel)); }
    void setSliderPosition(picker::Channel channel, int position) override;
    void setLevelCaption(picker::Channel channel, const std::string& caption) override;

    static std::size_t slot(picker::Channel channel) { return static_cast<std::size_t>(channel); }
    static const char* name(picker::Channel channel);

    std::array<picker::ColourValue, picker::kBoxCount> boxes {};
    std::array<ValueLabel, picker::kBoxCount> values {};
    std::array<int, picker::kChannelCount> sliders {}; // red, green, blue
    std::array<std::string, picker::kChannelCount> levelCaptions {};
    std::vector<std::string> log;
    std::function<void(picker::Channel)> onChange;
};
