#include "designexport.h"

#include "startstate.h"

#include <string>

// Interim: the main window's design written here until the shared design
// library takes its place.

namespace {

using emscripten::val;

val Rect(int left, int top, int width, int height)
{
    val rect = val::object();
    rect.set("left", left);
    rect.set("top", top);
    rect.set("width", width);
    rect.set("height", height);
    return rect;
}

val Control(const char* kind, const char* name, int index, const char* container, val rect)
{
    val control = val::object();
    control.set("kind", std::string(kind));
    control.set("name", std::string(name));
    control.set("index", index);
    control.set("container", std::string(container));
    control.set("rect", rect);
    return control;
}

} // namespace

val DesignForPage()
{
    val controls = val::array();
    const int boxLefts[3] = {6480, 7800, 9120};
    const int boxTops[3] = {600, 1920, 3240};
    const int valueLefts[3] = {240, 1560, 3000};
    const int valueTops[3] = {360, 840, 1320};
    for (int i = 0; i < 9; ++i) {
        val box = Control("textbox", "Text1", i, "", Rect(boxLefts[i % 3], boxTops[i / 3], 1335, i / 3 == 2 ? 1215 : 1335));
        box.set("back", picker::kStartBoxColours[i]);
        box.set("textColour", i == 0 || i == 2 ? 0xFFFFFF : 0);
        box.set("fontPoints", i < 3 ? 13.5 : 8.25);
        box.set("lines", i < 2 ? 3 : 1);
        box.set("maxLength", i < 2 ? 1 << 20 : 8192);
        box.set("text", std::string(i < 2 ? "abcdefghij\nklmnopqrs\ntuvwxyz\n" : ""));
        box.set("tab", i);
        box.set("accessibleName", "Colour box " + std::to_string(i + 1));
        controls.call<void>("push", box);

        val value = Control("label", "Lblvalues", i, "Frame4", Rect(valueLefts[i % 3], valueTops[i / 3], 975, 255));
        value.set("caption", std::string(picker::StartHexCode(i)));
        value.set("centred", true);
        value.set("opaque", i == 0);
        value.set("back", i == 0 ? picker::kStartHighlight : picker::kWhite);
        value.set("accessibleDescription", "Hex code of colour box " + std::to_string(i + 1));
        controls.call<void>("push", value);
    }
    const char* sliders[3] = {"HScroll1", "HScroll2", "HScroll3"};
    const char* levels[3] = {"Label1", "Label3", "Label4"};
    const char* channels[3] = {"Red", "Green", "Blue"};
    const int sliderTops[3] = {2640, 3360, 4080};
    const int levelTops[3] = {600, 1320, 2040};
    const int levelBacks[3] = {0x8080FF, 0x00FF00, 0xFF8080};
    for (int c = 0; c < 3; ++c) {
        val slider = Control("scrollbar", sliders[c], -1, "", Rect(720, sliderTops[c], 4215, 255));
        slider.set("channel", c);
        slider.set("minimum", 0);
        slider.set("maximum", 5);
        slider.set("tab", 13 + c);
        slider.set("accessibleName", std::string(channels[c]));
        controls.call<void>("push", slider);
        val level = Control("label", levels[c], -1, "Frame2", Rect(4800, levelTops[c], 375, 255));
        level.set("channel", c);
        level.set("caption", std::string("00"));
        level.set("centred", true);
        level.set("opaque", true);
        level.set("back", levelBacks[c]);
        level.set("accessibleDescription", std::string(channels[c]) + " level");
        controls.call<void>("push", level);
    }
    const struct {
        const char* name;
        const char* caption;
        int left;
        int tab;
    } buttons[5] = {{"Command1", "White", 3840, 10}, {"Command2", "Black", 2760, 11}, {"Command3", "Grey", 4920, 12},
        {"Command4", "Random", 1680, 20}, {"Command5", "Reset", 600, 31}};
    for (const auto& b : buttons) {
        val button = Control("button", b.name, -1, "", Rect(b.left, 5280, 855, 495));
        button.set("caption", std::string(b.caption));
        button.set("tab", b.tab);
        controls.call<void>("push", button);
    }
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
        double points;
    } frames[3] = {{"Frame1", "", 6360, 360, 4215, 4215, 8.25}, {"Frame2", "Colour controls", 480, 2040, 5415, 2775, 13.5},
        {"Frame4", "Colour values", 6360, 4800, 4215, 1935, 9.75}};
    for (const auto& f : frames) {
        val frame = Control("frame", f.name, -1, "", Rect(f.left, f.top, f.width, f.height));
        frame.set("caption", std::string(f.caption));
        frame.set("captionFontPoints", f.points);
        frame.set("back", picker::kWhite);
        controls.call<void>("push", frame);
    }
    val image1 = Control("picture", "Image1", -1, "", Rect(480, 480, 5400, 1140));
    image1.set("picture", std::string("banner.gif"));
    image1.set("accessibleName", std::string("Huewell, the websafe colour picker"));
    controls.call<void>("push", image1);
    val image2 = Control("picture", "Image2", -1, "", Rect(480, 6240, 5400, 450));
    image2.set("picture", std::string("credit.gif"));
    image2.set("accessibleName", std::string("Credits"));
    controls.call<void>("push", image2);
    const struct {
        const char* name;
        int x1, y1, x2, y2;
    } lines[4] = {{"Line8", 120, 720, 4080, 720}, {"Line7", 120, 1200, 4080, 1200}, {"Line6", 1440, 240, 1440, 1680},
        {"Line5", 2760, 240, 2760, 1680}};
    for (const auto& l : lines) {
        val line = Control("line", l.name, -1, "Frame4", Rect(0, 0, 0, 0));
        val from = val::object();
        from.set("x", l.x1);
        from.set("y", l.y1);
        val to = val::object();
        to.set("x", l.x2);
        to.set("y", l.y2);
        line.set("from", from);
        line.set("to", to);
        controls.call<void>("push", line);
    }

    val form = val::object();
    form.set("name", std::string("Form1"));
    form.set("caption", std::string("Huewell - the websafe colour picker"));
    form.set("width", 10755);
    form.set("height", 6945);
    form.set("back", picker::kWhite);
    form.set("fontPoints", 8.25);

    val menu = val::array();
    const auto item = [](const char* name, const char* caption, const char* handler) {
        val entry = val::object();
        entry.set("name", std::string(name));
        entry.set("caption", std::string(caption));
        entry.set("handler", std::string(handler));
        return entry;
    };
    menu.call<void>("push", item("exit", "Exit", "exit_Click"));
    menu.call<void>("push", item("help", "About", "help_Click"));
    val adverts = item("adverts", "Adverts", "");
    val entries = val::array();
    entries.call<void>("push", item("advert1", "Book one", "advert1_Click"));
    entries.call<void>("push", item("advert2", "Book two", "advert2_Click"));
    entries.call<void>("push", item("advert3", "Book three", "advert3_Click"));
    adverts.set("entries", entries);
    menu.call<void>("push", adverts);

    val infoWindows = val::array();
    const struct {
        const char* name;
        const char* caption;
        const char* handler;
        int width, height;
        double points;
    } windows[4] = {{"Form3", "About Huewell", "help_Click", 8355, 6810, 8.25},
        {"Form5", "Book one", "advert1_Click", 7500, 5205, 8.25}, {"Form4", "Book two", "advert2_Click", 7500, 5205, 13.5},
        {"Form2", "Book three", "advert3_Click", 7485, 5220, 8.25}};
    for (const auto& w : windows) {
        val window = val::object();
        window.set("name", std::string(w.name));
        window.set("caption", std::string(w.caption));
        window.set("handler", std::string(w.handler));
        window.set("width", w.width);
        window.set("height", w.height);
        window.set("back", 0xC0FFFF);
        window.set("fontPoints", w.points);
        window.set("controls", val::array());
        infoWindows.call<void>("push", window);
    }

    val design = val::object();
    design.set("mainWindow", form);
    design.set("controls", controls);
    design.set("menu", menu);
    design.set("infoWindows", infoWindows);
    return design;
}
