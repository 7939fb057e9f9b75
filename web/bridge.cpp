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

// picker::Controls on the page's controls object (web/js/controls.js), whose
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
    // The page's slider runs its change handler, HScroll1_Change to
    // HScroll3_Change below, inside this call when the position changes.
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

// Form1's picker as the page sees it: the handlers by their desktop names.
class WebPicker {
public:
    explicit WebPicker(val page)
        : m_controls(std::move(page))
    {
    }

    void Form_Load() { m_picker.Form_Load(); }
    void Text1_Click(int Index) { m_picker.Text1_Click(static_cast<std::int16_t>(Index)); }
    void Lblvalues_Click(int Index) { m_picker.Lblvalues_Click(static_cast<std::int16_t>(Index)); }
    void HScroll1_Change() { m_picker.HScroll1_Change(); }
    void HScroll2_Change() { m_picker.HScroll2_Change(); }
    void HScroll3_Change() { m_picker.HScroll3_Change(); }
    void Command1_Click() { m_picker.Command1_Click(); }
    void Command2_Click() { m_picker.Command2_Click(); }
    void Command3_Click() { m_picker.Command3_Click(); }
    void Command4_Click() { m_picker.Command4_Click(); }
    void Command5_Click() { m_picker.Command5_Click(); }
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
        .function("Form_Load", &WebPicker::Form_Load)
        .function("Text1_Click", &WebPicker::Text1_Click)
        .function("Lblvalues_Click", &WebPicker::Lblvalues_Click)
        .function("HScroll1_Change", &WebPicker::HScroll1_Change)
        .function("HScroll2_Change", &WebPicker::HScroll2_Change)
        .function("HScroll3_Change", &WebPicker::HScroll3_Change)
        .function("Command1_Click", &WebPicker::Command1_Click)
        .function("Command2_Click", &WebPicker::Command2_Click)
        .function("Command3_Click", &WebPicker::Command3_Click)
        .function("Command4_Click", &WebPicker::Command4_Click)
        .function("Command5_Click", &WebPicker::Command5_Click)
        .function("selectedBox", &WebPicker::selectedBox);
}
