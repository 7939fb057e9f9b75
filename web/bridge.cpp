// The picker in the browser. The page's controls implement picker::Controls
// through this bridge, so the handlers that run in the browser are the very
// ones of the desktop program, on the same unseeded random source: Random
// gives, click for click, the desktop's colours.

#include "designexport.h"
#include "picker.h"
#include "randomsource.h"
#include "spoken.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using emscripten::val;
using picker::Channel;
using picker::ColourValue;

// picker::Controls on the page's controls object (web/js/pagecontrols.js), whose
// methods bear the same names; a channel goes over as 0 red, 1 green, 2 blue.
class PageControls final : public picker::Controls {
public:
    explicit PageControls(val page)
        : m_page(std::move(page))
    {
    }

    ColourValue boxColour(int index) const override { return m_page.call<ColourValue>("boxColour", index); }
    void setBoxColour(int index, ColourValue colour) override
    {
        m_page.call<void>("setBoxColour", index, colour);
    }
    void setValueCaption(int index, const std::string& caption) override
    {
        m_page.call<void>("setValueCaption", index, caption);
    }
    void setValueBackColour(int index, ColourValue colour) override
    {
        m_page.call<void>("setValueBackColour", index, colour);
    }
    void setValueOpaque(int index, bool opaque) override
    {
        m_page.call<void>("setValueOpaque", index, opaque);
    }
    int sliderPosition(Channel channel) const override
    {
        return m_page.call<int>("sliderPosition", static_cast<int>(channel));
    }
    // The page's slider runs its change handler, sliderChanged below, inside
    // this call when the position changes.
    void setSliderPosition(Channel channel, int position) override
    {
        m_page.call<void>("setSliderPosition", static_cast<int>(channel), position);
    }
    void setLevelCaption(Channel channel, const std::string& caption) override
    {
        m_page.call<void>("setLevelCaption", static_cast<int>(channel), caption);
    }

private:
    val m_page;
};

// The main window's picker as the page sees it: a channel and a command go
// over as their numbers, as the design gives them to the page.
class WebPicker {
public:
    explicit WebPicker(val page)
        : m_controls(std::move(page))
    {
    }

    void load() { m_picker.load(); }
    void boxClicked(int box) { m_picker.boxClicked(static_cast<std::int16_t>(box)); }
    void valueClicked(int box) { m_picker.valueClicked(static_cast<std::int16_t>(box)); }
    void sliderChanged(int channel) { m_picker.sliderChanged(static_cast<Channel>(channel)); }
    void command(int command) { m_picker.command(static_cast<picker::Command>(command)); }
    int selectedBox() const { return m_picker.selectedBox(); }

private:
    PageControls m_controls;
    picker::DefaultRandomSource m_random;
    picker::Picker m_picker {m_controls, m_random};
};

// The CSS colour to paint for a ColourValue. The page has no system colours: a
// reference is drawn in the standard scheme's colour for the window frame,
// black, the one reference the design uses.
std::string CssColour(ColourValue colour)
{
    return "#" + picker::HexCodeOf(picker::IsSystemColour(colour) ? picker::kBlack : colour);
}

// The words for screen readers, as the desktop program says them.
std::string Described(const std::string& hexCode, bool selected)
{
    return design::spoken::Described(hexCode, selected);
}

std::string SelectionReport(const std::string& boxName, const std::string& hexCode)
{
    return design::spoken::Selection(boxName, hexCode);
}

std::string CommandReport(const val& hexCodes, int selected, const std::string& selectedName)
{
    return design::spoken::CommandResult(emscripten::vecFromJSArray<std::string>(hexCodes), selected, selectedName);
}

} // namespace

EMSCRIPTEN_BINDINGS(huewell)
{
    using emscripten::class_;
    emscripten::function("design", &DesignForPage);
    emscripten::function("cssColour", &CssColour);
    emscripten::function("described", &Described);
    emscripten::function("selectionReport", &SelectionReport);
    emscripten::function("commandReport", &CommandReport);
    class_<WebPicker>("Picker")
        .constructor<val>()
        .function("load", &WebPicker::load)
        .function("boxClicked", &WebPicker::boxClicked)
        .function("valueClicked", &WebPicker::valueClicked)
        .function("sliderChanged", &WebPicker::sliderChanged)
        .function("command", &WebPicker::command)
        .function("selectedBox", &WebPicker::selectedBox);
}
