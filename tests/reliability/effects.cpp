/*
 * Works out what each Event does to the Model, whether an event still makes sense in the model's
 * current state, and how many Random commands it runs. Apply dispatches on the action. Clicks are
 * resolved through HitOf, slider keys through PositionAfterKey, and a MenuKeys event is stepped
 * key by key through MenuAfterAlt and MenuAfterKey. Those two form a pure state machine whose
 * MenuStep reports whether Exit ran or a window opened. The draws given to Apply must hold
 * kDrawsPerRandom values for each Random the event runs, which RandomCommands counts. The model's
 * lingering menu entry carries the bar's current entry from Open and CancelMenu into the next
 * MenuKeys.
 */
#include "effects.h"

namespace reliability {

namespace {

// Indexed by kExitEntry, kAboutEntry and kAdvertsEntry in Describe, so the order must follow those
// constants.
const char* const kEntryNames[] = {"Exit", "About", "Adverts"};

// Both left parts lower the level by one and both right parts raise it by one; Apply adds this
// once per click.
int PartDelta(Part part)
{
    return part == Part::LeftArrow || part == Part::TroughLeft ? -1 : 1;
}

// Remainder that stays in [0, count) for negative values too: Wrapped(-1, 3) is (-1 + 3) % 3 = 2,
// so moving left from entry 0 lands on entry 2; count must be positive.
int Wrapped(int value, int count)
{
    return (value % count + count) % count;
}

} // namespace

std::string Describe(const MenuState& state)
{
    switch (state.mode) {
    case MenuState::Off:
        return "the menu bar out of keyboard mode";
    case MenuState::Bar:
        // MenuAfterAlt takes any non-negative lingering value as the entry, so an entry outside
        // the bar is described rather than used as an index.
        if (state.entry < 0 || state.entry >= kMenuBarEntries)
            return "the menu bar in keyboard mode with no entry current";
        return std::string("the menu bar in keyboard mode on ") + kEntryNames[state.entry];
    case MenuState::Open:
        // The item is zero-based; it is printed one-based so that it reads like WindowName's
        // "Adverts entry N".
        return "the Adverts menu open on its entry " + std::to_string(state.item + 1);
    }
    return "?";
}

MenuState MenuAfterAlt(int lingering)
{
    // After choosing About (lingering 1) a lone Alt starts on About; with -1 it starts on Exit.
    // Either way the menu is not open and reopen is clear.
    return {MenuState::Bar, lingering >= 0 ? lingering : kExitEntry, 0, false};
}

MenuStep MenuAfterKey(const MenuState& state, Key key)
{
    // The step starts as an unchanged copy of the state with no exit and window -1, so any key not
    // handled below leaves everything as it was.
    MenuStep step {state};
    MenuState& next = step.state;
    // Opening always lands on item 0 and sets reopen, which makes later moves along the bar open
    // Adverts again.
    auto openAdverts = [&] { next = {MenuState::Open, kAdvertsEntry, 0, true}; };
    // Moves from the incoming state.entry but reads reopen from next, so the Open case can set
    // reopen before calling this. From the open menu (entry 2), Left gives About (1) and Right
    // wraps to Exit (0).
    auto along = [&](int delta) {
        next.mode = MenuState::Bar;
        next.entry = Wrapped(state.entry + delta, kMenuBarEntries);
        if (next.reopen && next.entry == kAdvertsEntry)
            openAdverts();
    };
    switch (state.mode) {
    case MenuState::Off:
        // Out of keyboard mode no key does anything; the loop in Apply stops before reaching this.
        break;
    case MenuState::Bar:
        switch (key) {
        case Key::Left:
        case Key::Right:
            along(key == Key::Left ? -1 : 1);
            break;
        case Key::Up:
        case Key::Down:
        case Key::Space:
        case Key::Return:
            // On Exit or About, Up and Down do nothing, and only Space or Return run the entry.
            if (state.entry == kAdvertsEntry) {
                openAdverts();
            } else if (key == Key::Space || key == Key::Return) {
                // Running an entry resets to the default state, whose mode is Off, so keyboard
                // mode ends.
                next = {};
                if (state.entry == kExitEntry)
                    step.exit = true;
                else
                    step.window = 0; // About
            }
            break;
        case Key::Escape:
            next = {};
            break;
        default:
            break;
        }
        break;
    case MenuState::Open:
        switch (key) {
        case Key::Up:
        case Key::Down:
            // Wraps within the three items: Up from item 0 gives item 2.
            next.item = Wrapped(state.item + (key == Key::Up ? -1 : 1), kAdvertsItems);
            break;
        case Key::Return:
            next = {};
            // Items are zero-based and windows 1 to 3 are the adverts, so item 0 opens window 1.
            step.window = 1 + state.item;
            break;
        case Key::Space:
            // Space does not run the item; it restarts the menu on item 0 whatever item was
            // current.
            openAdverts();
            break;
        case Key::Escape:
            // Escape leaves the menu but stays on Adverts in keyboard mode, and clears reopen.
            next = {MenuState::Bar, kAdvertsEntry, 0, false};
            break;
        case Key::Left:
        case Key::Right:
            // With three entries a move of one from Adverts never lands on Adverts, so the flag
            // takes effect only later. Right gives Exit, Right again About, and a third Right
            // opens Adverts on item 0.
            next.reopen = true;
            along(key == Key::Left ? -1 : 1);
            break;
        default:
            break;
        }
        break;
    }
    return step;
}
// Results are not clamped: Left at level 0 gives -1 and Right at 5 gives 6, and moveSlider
// receives them as they are. End's 5 is the top level.
int PositionAfterKey(Key key, int position)
{
    switch (key) {
    case Key::Left:
    case Key::Up:
    case Key::PageUp:
        return position - 1;
    case Key::Right:
    case Key::Down:
    case Key::PageDown:
        return position + 1;
    case Key::Home:
        return 0;
    case Key::End:
        return 5;
    case Key::Space:
    case Key::Return:
    case Key::Escape:
    case Key::AltLetter:
        // The non-slider keys leave the level where it is.
        break;
    }
    return position;
}

bool Applicable(const Event& e, const Model& model)
{
    switch (e.action) {
    case Action::Click:
        // A point click on an overlap of boxes (Edge) or on a slider never applies;
        // Generator::click re-rolls such points.
        if (e.target == Target::Point) {
            const Hit hit = HitAt(e.x, e.y);
            return hit.kind != Hit::Edge && hit.kind != Hit::Slider;
        }
        return true;
    case Action::SliderClick: {
        // Reads the slider's current level, so the answer changes as earlier events move it.
        const int position = model.picker().sliders.at[e.index];
        // A trough side applies only where it exists: at level 0 there is no trough left of the
        // thumb and at 5 none right of it. Double clicks on a trough never apply.
        if (e.part == Part::TroughLeft)
            return position > 0 && e.clicks == 1;
        if (e.part == Part::TroughRight)
            return position < 5 && e.clicks == 1;
        return true;
    }
    case Action::Key:
        // Return, Escape and AltLetter follow Space in Key, so they apply with any focus; Apply
        // does nothing for them.
        if (e.key > Key::Space)
            return true;
        // Space needs a focused button to click, and the other keys need a focused slider.
        return e.key == Key::Space ? FocusIsButton(model.focus()) : FocusIsSlider(model.focus());
    case Action::Type:
    case Action::Paste:
        return FocusIsBox(model.focus());
    case Action::Close:
        return model.isOpen(e.index);
    case Action::Own:
        // Only a silent owner's paste by Ctrl+V or Shift+Insert needs a focused box; a middle
        // click or the edit menu names its own box by index.
        return e.owner != Owner::Silent || e.via == Via::MiddleClick || e.via == Via::ContextMenu
            || FocusIsBox(model.focus());
    case Action::TextDrag:
    case Action::MenuKeys:
    case Action::ThumbDrag:
    case Action::Tab:
    case Action::Backtab:
    case Action::Open:
    case Action::CancelMenu:
    case Action::Resize:
        return true;
    }
    return false;
}

int RandomCommands(const Event& e, const Model& model)
{
    // HitOf gives Nothing for any event but a click, so only left-button clicks on the Random
    // button count here, once per click (a double click counts 2).
    const Hit hit = HitOf(e);
    if (hit.kind == Hit::Button && e.button == Button::Left)
        return static_cast<Command>(hit.index) == Command::Random ? e.clicks : 0;
    if (e.action == Action::Key && e.key == Key::Space)
        return CommandAtFocus(model.focus()) == Command::Random ? 1 : 0;
    return 0;
}

void Apply(const Event& e, Model& model, const std::vector<double>& draws)
{
    // Counts the draws taken so far, so a double click on Random runs the first kDrawsPerRandom
    // values and then the next kDrawsPerRandom.
    std::size_t used = 0;
    auto run = [&](Command command) {
        if (command == Command::Random) {
            model.command(command, std::span<const double>(draws).subspan(used, kDrawsPerRandom));
            used += kDrawsPerRandom;
        } else {
            model.command(command);
        }
    };

    switch (e.action) {
    case Action::Click: {
        const Hit hit = HitOf(e);
        if (e.button != Button::Left) {
            // Only the left button clicks; the others merely give the focus
            // to a control that takes it on a click.
            if (hit.kind == Hit::Box)
                model.setFocus(FocusOfBox(hit.index));
            else if (hit.kind == Hit::Button)
                model.setFocus(FocusOfCommand(static_cast<Command>(hit.index)));
            break;
        }
        // Each click repeats the effect, so a double click on a button runs its command twice.
        for (int click = 0; click < e.clicks; ++click) {
            switch (hit.kind) {
            case Hit::Box:
                model.select(hit.index);
                model.setFocus(FocusOfBox(hit.index));
                break;
            case Hit::Value:
                // The second click of a double click selects the hex code's
                // text, and the keyboard comes to it for Ctrl+C; a single
                // click never moves the keyboard.
                if (click == 0)
                    model.select(hit.index);
                else
                    model.focusHexCode();
                break;
            case Hit::Button:
                // The command runs before the focus moves to its button.
                run(static_cast<Command>(hit.index));
                model.setFocus(FocusOfCommand(static_cast<Command>(hit.index)));
                break;
            default:
                break;
            }
        }
        break;
    }
    case Action::SliderClick:
        // A right click moves nothing, yet the focus still goes to the slider. A left double click
        // on the right arrow at level 3 asks for 4 and then for 5.
        for (int click = 0; click < e.clicks && e.button == Button::Left; ++click)
            model.moveSlider(e.index, model.picker().sliders.at[e.index] + PartDelta(e.part));
        model.setFocus(FocusOfSlider(e.index));
        break;
    case Action::ThumbDrag:
        // The level may overshoot to -1 or 6 and is passed on unchanged.
        model.moveSlider(e.index, e.level);
        model.setFocus(FocusOfSlider(e.index));
        break;
    case Action::Key:
        if (e.key > Key::Space) {
            break;
        } else if (e.key == Key::Space) {
            run(CommandAtFocus(model.focus()));
        } else {
            // The channel is the focus's offset from the first slider's focus, so the slider foci
            // must follow one another in channel order; Applicable ensures a slider has the focus.
            const int channel = model.focus() - FocusOfSlider(0);
            model.moveSlider(channel, PositionAfterKey(e.key, model.picker().sliders.at[channel]));
        }
        break;
    case Action::Tab:
        model.tab(true);
        break;
    case Action::Backtab:
        model.tab(false);
        break;
    case Action::Open:
        model.open(e.index);
        // About is chosen on the bar itself; an advert from the Adverts
        // menu, whose closing leaves no entry current.
        model.setLingeringMenuEntry(e.index == 0 ? kAboutEntry : -1);
        break;
    case Action::Close:
        model.close(e.index);
        break;
    case Action::Own:
        // A middle click or the edit menu gives the box the focus, like any click on it.
        if (e.owner == Owner::Silent && (e.via == Via::MiddleClick || e.via == Via::ContextMenu))
            model.setFocus(FocusOfBox(e.index));
        break;
    case Action::TextDrag:
        // The boxes start no drag: a press, moves and a release in a box
        // are the click that selected it. Released in another box, the
        // press still belongs to the first one.
        model.select(e.index);
        model.setFocus(FocusOfBox(e.index));
        break;
    case Action::MenuKeys: {
        // The lingering entry is read once and cleared at once, so only the first MenuKeys after
        // choosing About starts on About.
        MenuState state = MenuAfterAlt(model.lingeringMenuEntry());
        model.setLingeringMenuEntry(-1);
        for (const Key key : e.keys) {
            const MenuStep step = MenuAfterKey(state, key);
            state = step.state;
            if (step.exit)
                model.quit();
            else if (step.window >= 0)
                model.open(step.window);
            // Once keyboard mode ends (Escape, Exit or a window opened) the rest of the keys are
            // dropped.
            if (state.mode == MenuState::Off)
                break;
        }
        break;
    }
    case Action::CancelMenu:
        // Leaving the Adverts menu with Escape and then the bar leaves no entry current for the
        // next lone Alt.
        model.setLingeringMenuEntry(-1);
        break;
    case Action::Type:
    case Action::Paste:
    case Action::Resize:
        break; // the picker sees none of these
    }
}
} // namespace reliability
