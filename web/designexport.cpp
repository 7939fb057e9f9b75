/*
 * Builds the one JSON string the page parses to lay out its windows: DesignForPage walks the menu
 * table, the information windows and the main window, and turns each piece into an object through
 * MenuEntry, Window and Control. Json gathers its text in one string, puts a comma before every
 * member after the first, and adds its closing bracket only when str() is called, so reading the
 * text never ends the builder. A nested value is copied in as finished text, so a child must be
 * complete before it goes to value or push; later changes to it are not seen.
 */
#include "designexport.h"

#include "colourcode.h"
#include "design.h"

#include <string>
#include <string_view>

namespace {

// A JSON value written as text: the design crosses into the page as one
// string that the page parses, which is many times quicker on a page's first
// run than building its objects field by field through embind.
class Json {
public:
    // Object and Array differ only in the brackets; the opening one is the whole text at first.
    static Json Object() { return Json('{', '}'); }
    static Json Array() { return Json('[', ']'); }

    Json& text(std::string_view key, std::string_view value)
    {
        Key(key);
        Quote(value);
        return *this;
    }
    Json& number(std::string_view key, long long value)
    {
        Key(key);
        m_text += std::to_string(value);
        return *this;
    }
    Json& flag(std::string_view key, bool value)
    {
        Key(key);
        m_text += value ? "true" : "false";
        return *this;
    }
    Json& value(std::string_view key, const Json& value)
    {
        Key(key);
        m_text += value.str();
        return *this;
    }
    Json& push(const Json& value)
    {
        Separate();
        m_text += value.str();
        return *this;
    }
    std::string str() const { return m_text + m_close; }

private:
    Json(char open, char close)
        : m_text(1, open)
        , m_close(close)
    {
    }

    // The text holds just the opening bracket until the first member, so a size above one means a
    // member is already there: "{" gets no comma, "{"x":1" does.
    void Separate()
    {
        if (m_text.size() > 1)
            m_text += ',';
    }
    void Key(std::string_view key)
    {
        Separate();
        Quote(key);
        m_text += ':';
    }
    void Quote(std::string_view value)
    {
        m_text += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                m_text += "\\u00";
                m_text += kHex[(c >> 4) & 0xf];
                m_text += kHex[c & 0xf];
            } else {
                m_text += c; // UTF-8 passes as it is
            }
        }
        m_text += '"';
    }

    std::string m_text;
    char m_close;
};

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
    // A value outside the listed kinds gets an empty name.
    return "";
}

// Places, sizes and fonts go over in CSS pixels, converted here as the
// desktop converts them: the page does no arithmetic of its own on the design.
Json Rect(const design::Rect& place)
{
    return Json::Object()
        .number("left", place.left)
        .number("top", place.top)
        .number("width", place.width)
        .number("height", place.height);
}

Json Point(int x, int y)
{
    return Json::Object().number("x", x).number("y", y);
}

Json Control(const design::Control& control)
{
    Json plan = Json::Object();
    plan.text("kind", KindName(control.kind))
        .text("name", control.name)
        .number("index", control.index)
        .text("container", control.container);
    // The place is converted to pixels once, and both the rectangle and a line's ends come from
    // it. A line at left 10, top 20, width 30, height 0 runs from (10,20) to (40,20).
    const design::Rect place = design::Pixels(control.place);
    plan.value("rect", Rect(place));
    if (control.kind == design::Kind::Line) {
        plan.value("from", Point(place.left, place.top));
        plan.value("to", Point(place.left + place.width, place.top + place.height));
    }
    plan.text("caption", control.shownCaption());
    // No size of its own: it takes its window's font.
    if (control.font.ownSize())
        plan.number("fontPixels", design::FontPixels(control.font.points));
    plan.number("fontWeight", control.font.weight)
        .number("back", control.back)
        .number("textColour", control.text)
        .flag("opaque", control.opaque)
        .flag("centred", control.align == design::Align::Centre)
        .flag("severalLines", control.severalLines)
        .flag("border", control.border);
    // A negative tab leaves the field out.
    if (control.tab >= 0)
        plan.number("tab", control.tab);
    plan.text("picture", control.picture)
        .text("handler", control.handler)
        .text("accessibleName", control.shownAccessibleName())
        .text("accessibleDescription", control.accessibleDescription);
    // Only a control whose name ChannelOf maps to a channel gets one.
    if (const auto channel = design::ChannelOf(control.name))
        plan.number("channel", static_cast<int>(*channel));
    if (control.command)
        plan.number("command", static_cast<int>(*control.command));
    // The slider runs from 0 to one less than the number of levels.
    if (control.kind == design::Kind::ScrollBar)
        plan.number("minimum", 0).number("maximum", picker::kLevelCount - 1);
    if (control.kind == design::Kind::TextBox) {
        // The box's limit depends on whether it takes several lines; only several-line boxes also
        // get a paragraph limit.
        plan.number("maxLength", control.severalLines ? design::kSeveralLineTextLimit : design::kOneLineTextLimit);
        if (control.severalLines)
            plan.number("paragraphLength", design::kParagraphTextLimit);
    }
    return plan;
}

Json Window(const design::Window& window)
{
    // The client area, not the outer frame, is converted, and only its size goes over.
    const design::Rect client = design::Pixels(design::ClientArea(window));
    Json plan = Json::Object();
    plan.text("name", window.name)
        .text("caption", window.caption)
        .number("width", client.width)
        .number("height", client.height)
        .number("fontPixels", design::FontPixels(window.fontPoints))
        .number("back", window.back);
    Json controls = Json::Array();
    for (const design::Control& control : window.controls)
        controls.push(Control(control));
    plan.value("controls", controls);
    return plan;
}

const char* ActionName(design::MenuAction action)
{
    switch (action) {
    case design::MenuAction::OpenSubmenu:
        return "openSubmenu";
    case design::MenuAction::ShowWindow:
        return "showWindow";
    case design::MenuAction::EndProgram:
        return "endProgram";
    }
    return "";
}

// An entry with what choosing it does: the window it shows goes by its
// place among the information windows.
Json MenuEntry(const design::MenuEntry& entry)
{
    Json plan = Json::Object();
    plan.text("name", entry.name).text("caption", entry.caption).text("action", ActionName(entry.action));
    // Only an entry that shows a window carries that window's number.
    if (entry.action == design::MenuAction::ShowWindow)
        plan.number("window", static_cast<int>(entry.window));
    return plan;
}

// The highlight's colours as CSS colours, each under the custom property
// the style sheet paints with.
Json Highlight()
{
    // The highlight colours are turned into hex codes directly, with no system-colour check.
    const auto css = [](design::ColourValue colour) { return "#" + picker::HexCodeOf(colour); };
    return Json::Object()
        .text("--highlight", css(design::kHighlight))
        .text("--highlight-text", css(design::kHighlightText));
}

} // namespace

std::string DesignForPage()
{
    Json menu = Json::Array();
    // Top-level entries are the ones with no parent, in table order. Each submenu collects the
    // entries whose parent names it, one level deep.
    for (const design::MenuEntry& entry : design::kMenu) {
        if (!entry.under.empty())
            continue;
        Json item = MenuEntry(entry);
        if (entry.action == design::MenuAction::OpenSubmenu) {
            Json entries = Json::Array();
            for (const design::MenuEntry& sub : design::kMenu) {
                if (sub.under == entry.name)
                    entries.push(MenuEntry(sub));
            }
            item.value("entries", entries);
        }
        menu.push(item);
    }

    Json infoWindows = Json::Array();
    // Information windows go over in index order, so an entry's window number is its place in this
    // array.
    for (int which = 0; which < design::kInfoWindowCount; ++which)
        infoWindows.push(Window(design::InfoWindow(which)));

    // The fields are written in this order: mainWindow, menu, infoWindows, highlight.
    return Json::Object()
        .value("mainWindow", Window(design::kForm1))
        .value("menu", menu)
        .value("infoWindows", infoWindows)
        .value("highlight", Highlight())
        .str();
}
