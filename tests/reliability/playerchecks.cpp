// The player's checks: the window held against the model, the invariants,
// the layout and its painted pixels, and the menu bar against its keyboard
// model.
#include "label.h"
#include "mainwindow.h"
#include "mainwindowlayout.h"
#include "player.h"
#include "scrollbar.h"
#include "textbox.h"
#include "textlimits.h"
#include "warningwatch.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace reliability {

namespace {

// Prints the value as &H and eight upper-case hex digits; the cast to unsigned makes a negative
// reference print its bit pattern, so -1 reads &HFFFFFFFF.
std::string Hex(ColourValue colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "&H%08X", static_cast<unsigned>(colour));
    return text;
}

std::string Str(const QString& text)
{
    return text.toStdString();
}

// The colour a box should paint: a reference as the standard scheme draws
// the window frame, black; an RGB value as it stands (red in the low byte).
QColor Painted(ColourValue colour)
{
    if (colour < 0)
        return Qt::black;
    // For an RGB value the bytes run red, green, blue from the low end: 0x123456 paints red 0x56,
    // green 0x34, blue 0x12.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// How far down a box its text reaches, in the box's pixels.
int TextBottom(const ui::TextBox* box)
{
    // A multi-line editor reports where its last character ends: the cursor rectangle at the
    // document's end, mapped from the viewport into the box, plus one so the result is the first
    // row clear of text; any other editor takes the fixed height below.
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box->editor())) {
        QTextCursor end(lines->document());
        end.movePosition(QTextCursor::End);
        return lines->viewport()->mapTo(box, lines->cursorRect(end).bottomLeft()).y() + 1;
    }
    return 26; // one line at the top, the largest font's height and margins
}

// Keeps a picture of a window that painted wrong, for whoever reads the failure.
std::string Saved(const QImage& shot)
{
    // The name carries the process id, so a later failure in the same run overwrites the earlier
    // picture.
    const QString path = QDir::temp().filePath(
        QStringLiteral("huewell-paint-%1.png").arg(QCoreApplication::applicationPid()));
    return shot.save(path) ? " (picture in " + Str(path) + ")" : std::string();
}

} // namespace

// Reads the menu state from the live widgets and compares it with the model: an open popup means
// Open on the Adverts entry with its active item, keyboard focus on the bar means Bar with its
// active entry, and anything else means Off. In Bar mode the grabbed bar is also compared with the
// picture taken at rest, entry by entry.
std::optional<Failure> Player::checkMenu(const MenuState& want, const std::string& after) const
{
    MenuState seen;
    const QWidget* popup = QApplication::activePopupWidget();
    // Only the Adverts menu may be the open popup; any other one fails before the states are
    // compared.
    if (popup && popup != m_adverts)
        return Failure {"menu", after + ": a popup other than the Adverts menu is open"};
    if (popup) {
        seen.mode = MenuState::Open;
        seen.entry = kAdvertsEntry;
        // With no active item, indexOf finds nothing and the item is -1.
        seen.item = static_cast<int>(m_adverts->actions().indexOf(m_adverts->activeAction()));
    } else if (QApplication::focusWidget() == m_menuBar) {
        seen.mode = MenuState::Bar;
        seen.entry = static_cast<int>(m_menuBar->actions().indexOf(m_menuBar->activeAction()));
    } else if (m_menuBar->activeAction()) {
        return Failure {"menu",
            after + ": an entry of the menu bar is current, but the bar has no keyboard; "
                + m_menuBarWatch->recent()};
    }
    // The entry counts only when the menu is not Off, and the item only when the menu is Open.
    if (seen.mode != want.mode || (want.mode != MenuState::Off && seen.entry != want.entry)
        || (want.mode == MenuState::Open && seen.item != want.item))
        return Failure {"menu",
            after + ": " + Describe(seen) + ", the model has " + Describe(want) + "; "
                + m_menuBarWatch->recent()};
    if (want.mode != MenuState::Bar)
        return std::nullopt;
    // The user must see where Space or Return will go: the current entry
    // looks different from the resting bar, and the others as they were.
    const QImage now = m_menuBar->grab().toImage();
    if (now.size() != m_restingMenuBar.size())
        return std::nullopt; // the window was resized since; nothing to compare with
    // Action geometry is in device-independent pixels and the grabbed image in device pixels, so
    // each area is scaled: at a ratio of 2, an entry at 10,0 of 40x20 compares the image's 20,0 of
    // 80x40.
    const qreal ratio = now.devicePixelRatio();
    for (int entry = 0; entry < kMenuBarEntries; ++entry) {
        const QRect area = m_menuBar->actionGeometry(m_menuBar->actions().at(entry));
        const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
        const bool same = now.copy(pixels) == m_restingMenuBar.copy(pixels);
        // One test catches both faults: the current entry must differ from rest, and every other
        // entry must match it.
        if (same == (entry == want.entry))
            return Failure {"menu highlight",
                after + ": entry " + std::to_string(entry + 1) + " of the menu bar looks "
                    + (same ? "as it does at rest, though it is current"
                            : "different, though it is not current")
                    + Saved(now)};
    }
    return std::nullopt;
}

// Maps the window's focus widget to the model's tab stop, searching boxes, then sliders, then
// command buttons; a widget inside a box's editor counts as that box, and no focus or a focus
// elsewhere gives -1.
int Player::focusStop() const
{
    const QWidget* focus = m_window->focusWidget();
    if (!focus)
        return -1;
    for (int i = 0; i < kBoxCount; ++i)
        if (focus == m_boxes[i]->editor() || m_boxes[i]->editor()->isAncestorOf(focus))
            return FocusOfBox(i);
    for (int c = 0; c < kChannelCount; ++c)
        if (focus == m_sliders[c])
            return FocusOfSlider(c);
    for (int b = 0; b < kCommandCount; ++b)
        if (focus == m_buttons[b])
            return FocusOfCommand(static_cast<Command>(b));
    return -1;
}

// Reads the shown state into the same shape as the model's picker state, so checkAll can compare
// the two field by field and hand it to the invariants.
PickerState Player::observe() const
{
    PickerState s;
    for (int i = 0; i < kBoxCount; ++i) {
        s.box[i] = m_boxes[i]->backColour();
        s.caption[i] = Str(m_values[i]->text());
        s.opaque[i] = m_values[i]->isOpaque();
        s.valueBack[i] = m_values[i]->backColour();
    }
    for (int c = 0; c < kChannelCount; ++c) {
        s.sliders.at[c] = m_sliders[c]->value();
        s.levelCaption[c] = Str(m_levels[c]->text());
    }
    s.selected = m_window->picker().selectedBox();
    return s;
}

// Walks the layout table in step with m_placed, which holds the widget for the same index, and
// returns at the first control that is missing, stands elsewhere, sits in the wrong container or
// is hidden.
std::optional<Failure> Player::checkLayout() const
{
    for (std::size_t k = 0; k < layout::kControls.size(); ++k) {
        const layout::Placed& placed = layout::kControls[k];
        const QWidget* widget = m_placed[k];
        const std::string name
            = std::string(placed.name) + (placed.index >= 0 ? "(" + std::to_string(placed.index) + ")" : "");
        if (!widget)
            return Failure {"layout", name + " is gone"};
        const layout::Rect want = placed.rect;
        const QRect got = widget->geometry();
        if (got != QRect(want.x, want.y, want.w, want.h))
            return Failure {"layout",
                name + " stands at " + std::to_string(got.x()) + "," + std::to_string(got.y()) + " "
                    + std::to_string(got.width()) + "x" + std::to_string(got.height()) + ", the layout has "
                    + std::to_string(want.x) + "," + std::to_string(want.y) + " " + std::to_string(want.w)
                    + "x" + std::to_string(want.h)};
        if (widget->parentWidget()->objectName() != QLatin1String(placed.container))
            return Failure {"layout", name + " is not in " + placed.container};
        // A hidden main window hides its children too, so visibility is only required while the
        // window shows.
        if (!widget->isVisible() && m_window->isVisible())
            return Failure {"layout", name + " is hidden"};
    }
    return std::nullopt;
}

// Collects every mismatch between the window and the model instead of stopping at the first, then
// folds them into one failure that keeps the first one's category and joins all details with
// semicolons.
std::optional<Failure> Player::checkAll(bool midDrag) const
{
    std::vector<Failure> found;
    auto note = [&](const char* category, std::string detail) {
        found.push_back({category, std::move(detail)});
    };
    auto combined = [&]() -> std::optional<Failure> {
        if (found.empty())
            return std::nullopt;
        Failure all = found.front();
        for (std::size_t k = 1; k < found.size(); ++k)
            all.detail += "; " + found[k].detail;
        return all;
    };

    // Once the model has run Exit, only open windows and warnings are checked; the rest is
    // skipped.
    if (m_model.ended()) {
        // Exit closes every window, and the program ends.
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                note("windows",
                    "after Exit, window " + Str(top->windowTitle()) + " (" + Str(top->objectName())
                        + ") is still open");
        for (const QString& warning : TakeUnexpectedWarnings())
            note("qt warning", Str(warning));
        return combined();
    }
    if (!m_dragStarted.empty())
        note("drag", m_dragStarted);
    // Only boxes whose editor is a QLineEdit are held to the one-line limit; multi-line editors
    // are skipped.
    for (int i = 0; i < kBoxCount; ++i)
        if (const auto* line = qobject_cast<const QLineEdit*>(m_boxes[i]->editor()))
            if (line->text().size() > design::kOneLineTextLimit)
                note("box text",
                    "box " + std::to_string(i) + " holds " + std::to_string(line->text().size())
                        + " characters, more than the " + std::to_string(design::kOneLineTextLimit)
                        + " a one-line box takes");

    const PickerState seen = observe();
    for (std::string& broken : BrokenInvariants(seen))
        note("invariant", std::move(broken));

    const PickerState& want = m_model.picker();
    if (seen.selected != want.selected)
        note("selection",
            "box " + std::to_string(seen.selected) + " is selected, the model has box "
                + std::to_string(want.selected));
    for (int i = 0; i < kBoxCount; ++i) {
        const std::string which = std::to_string(i);
        if (seen.box[i] != want.box[i])
            note("box colour",
                "box " + which + " holds " + Hex(seen.box[i]) + ", the model " + Hex(want.box[i]));
        if (seen.caption[i] != want.caption[i])
            note("hex code",
                "value label " + which + " reads \"" + seen.caption[i] + "\", the model \"" + want.caption[i]
                    + "\"");
        // A transparent label's back colour is ignored; it must match only when the model has the
        // label opaque.
        if (seen.opaque[i] != want.opaque[i] || (want.opaque[i] && seen.valueBack[i] != want.valueBack[i]))
            note("highlight",
                "value label " + which + (seen.opaque[i] ? " opaque " : " transparent ")
                    + Hex(seen.valueBack[i]) + ", the model " + (want.opaque[i] ? "opaque " : "transparent ")
                    + Hex(want.valueBack[i]));
    }
    for (int c = 0; c < kChannelCount; ++c) {
        if (seen.sliders.at[c] != want.sliders.at[c])
            note("slider",
                std::string("the ") + kChannelNames[c] + " slider stands at "
                    + std::to_string(seen.sliders.at[c]) + ", the model "
                    + std::to_string(want.sliders.at[c]));
        if (seen.levelCaption[c] != want.levelCaption[c])
            note("level label",
                std::string("the ") + kChannelNames[c] + " level reads \"" + seen.levelCaption[c]
                    + "\", the model \"" + want.levelCaption[c] + "\"");
        const ui::ScrollBar* bar = m_sliders[c];
        // While the thumb is held down its position may run ahead of the value, so only a released
        // thumb must agree with it.
        if (!bar->isSliderDown() && bar->sliderPosition() != bar->value())
            note("slider thumb",
                std::string("the ") + kChannelNames[c] + " thumb shows "
                    + std::to_string(bar->sliderPosition()) + " for the position "
                    + std::to_string(bar->value()));
    }

    // A press gives the slider the focus before the drag ends and the model hears of it.
    const int focus = focusStop();
    // The focus is not compared while a drag is under way; with m_owners set, the menu bar's
    // recent events join the message.
    if (focus != m_model.focus() && !midDrag)
        note("focus",
            "the focus is on tab stop " + std::to_string(focus) + " ("
                + Str(m_window->focusWidget() ? m_window->focusWidget()->objectName()
                                              : QStringLiteral("nothing"))
                + "), the model has " + std::to_string(m_model.focus())
                + (m_owners ? "; " + m_menuBarWatch->recent() : std::string()));

    // Each visible top-level window counts one; only the main window and each information window
    // the model has open may show.
    int visible = 0;
    for (const QWidget* top : QApplication::topLevelWidgets())
        visible += top->isVisible();
    if (visible != 1 + m_model.openCount())
        note("windows",
            std::to_string(visible) + " windows are open, the model has "
                + std::to_string(1 + m_model.openCount()));
    for (int w = 0; w < kInfoWindowCount; ++w)
        if ((m_window->infoWindows().window(InfoWindowAt(w)) != nullptr) != m_model.isOpen(w))
            note("windows",
                std::string("information window ") + EntryShowing(w).toStdString()
                    + (m_model.isOpen(w) ? " should be open" : " should be closed"));
    if (!m_window->isVisible() || m_window->size() != m_size)
        note("layout", "the main window is hidden or has changed its size");

    for (const QString& warning : TakeUnexpectedWarnings())
        note("qt warning", Str(warning));

    // The layout is only checked on an otherwise clean state, so its failure is never merged with
    // others.
    if (found.empty())
        return checkLayout();
    return combined();
}

// Grabs the client area and checks that each box paints the model's colour below its text, and
// that each value label's bottom-left corner shows its expected background; the first wrong box or
// label fails with a saved picture.
std::optional<Failure> Player::checkPaint() const
{
    // Converting to RGB32 gives every pixel full alpha, so the colours read back can equal the
    // opaque colours Painted builds.
    const QImage shot = m_client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    // Layout coordinates are scaled by the device pixel ratio, so one device pixel is sampled per
    // layout pixel.
    auto pixel = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * ratio); };
    const PickerState& want = m_model.picker();
    for (int i = 0; i < kBoxCount; ++i) {
        // Below whatever text the user put in, the box shows its colour.
        const layout::Rect r = layout::Box(i);
        const QColor colour = Painted(want.box[i]);
        // Sampling starts two pixels under the text and never above the inset: a one-line box at y
        // 100 starts at 128, and the two-pixel inset on every side means a box 100 wide samples 96
        // columns.
        const int top = std::max(r.y + 2, r.y + TextBottom(m_boxes[i]) + 2);
        int matching = 0, total = 0;
        for (int y = top; y < r.y + r.h - 2; ++y)
            for (int x = r.x + 2; x < r.x + r.w - 2; ++x, ++total)
                matching += pixel(x, y) == colour;
        // A single stray pixel fails the box.
        if (matching < total)
            return Failure {"paint",
                "box " + std::to_string(i) + " paints " + std::to_string(matching) + " of "
                    + std::to_string(total) + " pixels below its text in " + Str(colour.name())
                    + Saved(shot)};
        // The bottom left corner of a value label lies clear of its centred text.
        const layout::Rect label = layout::Value(i);
        // A transparent label is expected to show white behind it.
        const QColor back = want.opaque[i] ? Painted(want.valueBack[i]) : QColor(Qt::white);
        const QColor got = pixel(label.x + 1, label.y + label.h - 2);
        if (got != back)
            return Failure {"paint",
                "value label " + std::to_string(i) + " paints " + Str(got.name()) + " behind its text, want "
                    + Str(back.name()) + Saved(shot)};
    }
    return std::nullopt;
}

} // namespace reliability
