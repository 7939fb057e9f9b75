#include "designexport.h"

#include "colourcode.h"
#include "design.h"
#include "textlimits.h"

#include <string>

namespace {

using emscripten::val;

val Str(std::string_view text)
{
    return val(std::string(text));
}

const char* KindName(design::Kind kind)
{
    switch (kind) {
    case design::Kind::TextBox:
        return "textbox";
    case design::Kind::Label:
        return "label";
    case design::Kind::ScrollBar:
        return "scrollbar";
    case design::Kind::Button:
        return "button";
    case design::Kind::Frame:
        return "frame";
    case design::Kind::Line:
        return "line";
    case design::Kind::Picture:
        return "picture";
    }
    return "";
}

// Places, sizes and fonts go over in CSS pixels, converted here as the
// desktop converts them: the page does no arithmetic of its own on the design.
val Rect(const design::Rect& place)
{
    val rect = val::object();
    rect.set("left", place.left);
    rect.set("top", place.top);
    rect.set("width", place.width);
    rect.set("height", place.height);
    return rect;
}

val Point(int x, int y)
{
    val point = val::object();
    point.set("x", x);
    point.set("y", y);
    return point;
}

// The channel whose slider or level label this is, or -1.
int ChannelOf(const design::Control& control)
{
    for (int c = 0; c < picker::kChannelCount; ++c) {
        const auto& channel = design::kChannels[static_cast<std::size_t>(c)];
        if (control.name == channel.slider || control.name == channel.level)
            return c;
    }
    return -1;
}

val Control(const design::Control& control)
{
    val plan = val::object();
    plan.set("kind", val(KindName(control.kind)));
    plan.set("name", Str(control.name));
    plan.set("index", control.index);
    plan.set("container", Str(control.container));
    const design::Rect place = design::Pixels(control.place);
    plan.set("rect", Rect(place));
    if (control.kind == design::Kind::Line) {
        plan.set("from", Point(place.left, place.top));
        plan.set("to", Point(place.left + place.width, place.top + place.height));
    }
    plan.set("caption", val(control.shownCaption()));
    // No points of its own: it takes its window's font.
    if (control.font.ownSize())
        plan.set("fontPixels", design::FontPixels(control.font.points));
    plan.set("fontWeight", control.font.weight);
    plan.set("back", control.back);
    plan.set("textColour", control.text);
    plan.set("opaque", control.opaque);
    plan.set("centred", control.align == design::Align::Centre);
    plan.set("severalLines", control.severalLines);
    plan.set("border", control.border);
    if (control.tab >= 0)
        plan.set("tab", control.tab);
    plan.set("picture", Str(control.picture));
    plan.set("handler", Str(control.handler));
    plan.set("accessibleName", val(control.shownAccessibleName()));
    plan.set("accessibleDescription", Str(control.accessibleDescription));
    const int channel = ChannelOf(control);
    if (channel >= 0)
        plan.set("channel", channel);
    if (control.kind == design::Kind::ScrollBar) {
        plan.set("minimum", 0);
        plan.set("maximum", picker::kLevelCount - 1);
    }
    if (control.kind == design::Kind::TextBox) {
        plan.set("maxLength", control.severalLines ? ui::kSeveralLineTextLimit : ui::kOneLineTextLimit);
        if (control.severalLines)
            plan.set("paragraphLength", ui::kParagraphTextLimit);
    }
    return plan;
}

val Window(const design::Window& window)
{
    val plan = val::object();
    plan.set("name", Str(window.name));
    plan.set("caption", Str(window.caption));
    const design::Rect client = design::Pixels(design::ClientArea(window));
    plan.set("width", client.width);
    plan.set("height", client.height);
    plan.set("fontPixels", design::FontPixels(window.fontPoints));
    plan.set("back", window.back);
    val controls = val::array();
    for (const design::Control& control : window.controls)
        controls.call<void>("push", Control(control));
    plan.set("controls", controls);
    return plan;
}

val MenuEntry(const design::MenuEntry& entry)
{
    val plan = val::object();
    plan.set("name", Str(entry.name));
    plan.set("caption", Str(entry.caption));
    plan.set("handler", Str(entry.handler));
    return plan;
}

} // namespace

val DesignForPage()
{
    val menu = val::array();
    for (const design::MenuEntry& entry : design::kMenu) {
        if (!entry.under.empty())
            continue;
        val item = MenuEntry(entry);
        if (entry.handler.empty()) {
            val entries = val::array();
            for (const design::MenuEntry& sub : design::kMenu) {
                if (sub.under == entry.name)
                    entries.call<void>("push", MenuEntry(sub));
            }
            item.set("entries", entries);
        }
        menu.call<void>("push", item);
    }

    // Each information window with the handler of the menu entry that shows it.
    val infoWindows = val::array();
    for (int which = 0; which < design::kInfoWindowCount; ++which) {
        val window = Window(design::InfoWindow(which));
        for (const design::MenuEntry& entry : design::kMenu) {
            if (entry.opens == which)
                window.set("handler", Str(entry.handler));
        }
        infoWindows.call<void>("push", window);
    }

    val design = val::object();
    design.set("mainWindow", Window(design::kForm1));
    design.set("menu", menu);
    design.set("infoWindows", infoWindows);
    return design;
}
