// Prints the windows' design for the scripted tests, so that no script works
// out a place, a size or a title by hand. One line a window and one a
// control, fields separated by spaces, the title last:
//   window FORM WIDTH HEIGHT TITLE
//   control FORM NAME INDEX X Y WIDTH HEIGHT COLOUR
// in logical pixels from the top left of the window's client area (a control
// in a frame is moved by the frame's place), INDEX -1 outside a control
// array, COLOUR the back colour the control first shows as RRGGBB (a
// window-frame reference as the black it paints); and last the highlight's
// colours, behind and on it, as RRGGBB:
//   highlight BACK TEXT

#include "design.h"
#include "mainwindowlayout.h"

#include <cstdio>
#include <string>

namespace {

// A system colour shows as black, as where the desktop has none.
std::string Shown(picker::ColourValue colour)
{
    return picker::HexCodeOf(picker::IsSystemColour(colour) ? design::kBlack : colour);
}

void Print(const design::Window& window)
{
    const std::string form(window.name);
    const design::Rect client = design::Pixels(design::ClientArea(window));
    std::printf("window %s %d %d %.*s\n", form.c_str(), client.width, client.height,
        static_cast<int>(window.caption.size()), window.caption.data());
    for (const design::Control& control : window.controls) {
        layout::Rect place = layout::PlaceOf(control);
        if (!control.container.empty()) {
            const layout::Rect frame = layout::PlaceOf(*design::Find(window.controls, control.container));
            place = place.movedBy(frame.x, frame.y);
        }
        std::printf("control %s %.*s %d %d %d %d %d %s\n", form.c_str(),
            static_cast<int>(control.name.size()), control.name.data(), control.index, place.x, place.y,
            place.w, place.h, Shown(control.back).c_str());
    }
}

} // namespace

int main()
{
    Print(design::kForm1);
    for (int which = 0; which < design::kInfoWindowCount; ++which)
        Print(design::InfoWindow(which));
    std::printf("highlight %s %s\n", Shown(design::kHighlight).c_str(), Shown(design::kHighlightText).c_str());
    return 0;
}
