// What the browser tests hold the page against, from the desktop program's
// own code and its tests' own tables, read from standard input one event a
// line and answered with one JSON line each:
//
//   oracle layout   where every control of the main window stands
//                   (tests/support/mainwindowlayout.h), in CSS pixels, with
//                   its tab place (-1 for none), whether it takes the focus,
//                   and a button's caption
//   oracle trace    the picker on the recording fake of the desktop tests,
//                   with the unseeded random source of the desktop program:
//                   each event's calls on the controls, in order, and the
//                   state they leave
//   oracle model    the reliability model (tests/reliability/model.h), with
//                   Random's values from that same source: the state each
//                   event leaves, the keyboard focus (a place in the tab
//                   order) and the invariants it breaks
//
// Events: "box I", "value I", "slider CHANNEL POSITION" (a user's move),
// "command K" (0 White, 1 Black, 2 Grey, 3 Random, 4 Reset); for the model
// also "focusbox I", "focusslider CHANNEL" and "focuscommand K" (the
// control took the focus), "tab 1" and "tab 0" (Tab
// and Shift+Tab), "exit" (Exit ran) and "start" (the program started again,
// its random source afresh).

#include "mainwindowlayout.h"
#include "model.h"
#include "picker.h"
#include "randomsource.h"
#include "recordingcontrols.h"

#include <array>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using picker::Channel;
using picker::ColourValue;

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

template<typename T, typename Show> std::string List(const T& items, Show show)
{
    std::string out = "[";
    for (const auto& item : items)
        out += (out.size() > 1 ? "," : "") + show(item);
    return out + "]";
}

std::string Number(long long value)
{
    return std::to_string(value);
}

std::string Bool(bool value)
{
    return value ? "true" : "false";
}

struct State {
    std::array<ColourValue, 9> boxes {};
    std::array<std::string, 9> captions;
    std::array<bool, 9> opaque {};
    std::array<ColourValue, 9> valueBack {};
    std::array<int, 3> sliders {};
    std::array<std::string, 3> levels;
    int selected = 0;

    std::string json() const
    {
        return "{\"boxes\":" + List(boxes, [](ColourValue c) { return Number(c); })
            + ",\"captions\":" + List(captions, Quoted) + ",\"opaque\":" + List(opaque, Bool)
            + ",\"valueBack\":" + List(valueBack, [](ColourValue c) { return Number(c); })
            + ",\"sliders\":" + List(sliders, [](int p) { return Number(p); })
            + ",\"levels\":" + List(levels, Quoted) + ",\"selected\":" + Number(selected) + "}";
    }
};

// Logs every call the picker makes on the controls, then passes it on.
class LoggingControls final : public picker::Controls {
public:
    explicit LoggingControls(RecordingControls& inner)
        : m_inner(inner)
    {
    }

    ColourValue boxColour(int index) const override
    {
        note("boxColour", {Number(index)});
        return m_inner.boxColour(index);
    }
    void setBoxColour(int index, ColourValue colour) override
    {
        note("setBoxColour", {Number(index), Number(colour)});
        m_inner.setBoxColour(index, colour);
    }
    void setValueCaption(int index, const std::string& caption) override
    {
        note("setValueCaption", {Number(index), Quoted(caption)});
        m_inner.setValueCaption(index, caption);
    }
    void setValueBackColour(int index, ColourValue colour) override
    {
        note("setValueBackColour", {Number(index), Number(colour)});
        m_inner.setValueBackColour(index, colour);
    }
    void setValueOpaque(int index, bool opaque) override
    {
        note("setValueOpaque", {Number(index), Bool(opaque)});
        m_inner.setValueOpaque(index, opaque);
    }
    int sliderPosition(Channel channel) const override
    {
        note("sliderPosition", {Number(static_cast<int>(channel))});
        return m_inner.sliderPosition(channel);
    }
    void setSliderPosition(Channel channel, int position) override
    {
        note("setSliderPosition", {Number(static_cast<int>(channel)), Number(position)});
        m_inner.setSliderPosition(channel, position);
    }
    void setLevelCaption(Channel channel, const std::string& caption) override
    {
        note("setLevelCaption", {Number(static_cast<int>(channel)), Quoted(caption)});
        m_inner.setLevelCaption(channel, caption);
    }

    std::vector<std::string> calls;

private:
    void note(const char* name, std::vector<std::string> args) const
    {
        std::string call = "[" + Quoted(name);
        for (const auto& arg : args)
            call += "," + arg;
        const_cast<LoggingControls*>(this)->calls.push_back(call + "]");
    }

    RecordingControls& m_inner;
};

// One event of the input: its kind and up to two numbers.
struct Event {
    std::string kind;
    int a = 0;
    int b = 0;
};

// Reads the next event; false at the end of the input.
bool NextEvent(Event& event)
{
    std::string line;
    if (!std::getline(std::cin, line))
        return false;
    event = {};
    std::istringstream(line) >> event.kind >> event.a >> event.b;
    return true;
}

int Layout()
{
    std::cout << "{\"client\":{\"width\":" << layout::kClientWidth << ",\"height\":" << layout::kClientHeight
              << "},\"controls\":[";
    bool first = true;
    for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
        const layout::Placed& control = layout::kControls[i];
        const design::Control& design = design::kForm1Controls[i];
        const bool button = design.kind == design::Kind::Button;
        const bool focus = button || design.kind == design::Kind::TextBox || design.kind == design::Kind::ScrollBar;
        std::cout << (first ? "" : ",") << "{\"name\":" << Quoted(control.name)
                  << ",\"index\":" << control.index << ",\"container\":" << Quoted(control.container)
                  << ",\"x\":" << control.rect.x << ",\"y\":" << control.rect.y << ",\"w\":" << control.rect.w
                  << ",\"h\":" << control.rect.h << ",\"tab\":" << design.tab
                  << ",\"focus\":" << (focus ? "true" : "false");
        if (button)
            std::cout << ",\"caption\":" << Quoted(std::string(design.caption));
        std::cout << "}";
        first = false;
    }
    std::cout << "]}" << std::endl;
    return 0;
}

int Trace()
{
    RecordingControls recording;
    LoggingControls controls(recording);
    picker::DefaultRandomSource random;
    picker::Picker picker(controls, random);
    recording.onChange = [&](Channel channel) { picker.sliderChanged(channel); };
    picker.load();

    for (Event event; NextEvent(event);) {
        const auto& [kind, a, b] = event;
        controls.calls.clear();
        if (kind == "box")
            picker.boxClicked(static_cast<std::int16_t>(a));
        else if (kind == "value")
            picker.valueClicked(static_cast<std::int16_t>(a));
        else if (kind == "slider")
            recording.setSliderPosition(static_cast<Channel>(a), b); // the user's move; its handler is logged
        else if (kind == "command")
            picker.command(static_cast<picker::Command>(a));
        State state;
        state.boxes = recording.boxes;
        for (std::size_t i = 0; i < 9; ++i) {
            state.captions[i] = recording.values[i].caption;
            state.opaque[i] = recording.values[i].opaque;
            state.valueBack[i] = recording.values[i].backColour;
        }
        state.sliders = recording.sliders;
        state.levels = recording.levelCaptions;
        state.selected = picker.selectedBox();
        std::cout << "{\"calls\":" << List(controls.calls, [](const std::string& c) { return c; })
                  << ",\"state\":" << state.json() << "}" << std::endl;
    }
    return 0;
}

int Model()
{
    auto model = std::make_unique<reliability::Model>();
    auto random = std::make_unique<picker::DefaultRandomSource>();
    for (Event event; NextEvent(event);) {
        const auto& [kind, a, b] = event;
        if (kind == "start") {
            model = std::make_unique<reliability::Model>();
            random = std::make_unique<picker::DefaultRandomSource>();
        } else if (kind == "exit") {
            model->quit();
        } else if (kind == "focusbox") {
            model->setFocus(reliability::FocusOfBox(a));
        } else if (kind == "focusslider") {
            model->setFocus(reliability::FocusOfSlider(a));
        } else if (kind == "focuscommand") {
            model->setFocus(reliability::FocusOfCommand(static_cast<reliability::Command>(a)));
        } else if (kind == "tab") {
            model->tab(a != 0);
        } else if (kind == "box" || kind == "value") {
            model->select(a);
        } else if (kind == "slider") {
            model->moveSlider(a, b);
        } else if (kind == "command") {
            const auto command = static_cast<reliability::Command>(a);
            std::vector<double> draws;
            if (command == reliability::Command::Random)
                for (int i = 0; i < reliability::kDrawsPerRandom; ++i)
                    draws.push_back(random->next());
            model->command(command, draws);
        }
        const reliability::PickerState& picked = model->picker();
        State state;
        state.boxes = picked.box;
        state.captions = picked.caption;
        state.opaque = picked.opaque;
        state.valueBack = picked.valueBack;
        state.sliders = picked.sliders.at;
        state.levels = picked.levelCaption;
        state.selected = picked.selected;
        std::cout << "{\"state\":" << state.json() << ",\"focus\":" << model->focus()
                  << ",\"ended\":" << Bool(model->ended())
                  << ",\"broken\":" << List(reliability::BrokenInvariants(picked), Quoted) << "}"
                  << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "layout")
        return Layout();
    if (mode == "trace")
        return Trace();
    if (mode == "model")
        return Model();
    std::cerr << "usage: " << argv[0] << " layout|trace|model\n";
    return 2;
}
