#!/usr/bin/python3
"""The real program as a screen reader meets it: read over AT-SPI, from
outside the program's process.

Usage: screen_reader_test.py PROGRAM

Needs nothing running: it runs itself again inside a private session bus
(dbus-run-session), starts a private Xvfb and the accessibility bus, then
PROGRAM on them, and ends the program through its own Exit entry so that a
sanitizer build checks for leaks at the exit. Every wait waits on a
condition, with a generous hang guard only.

Needs Debian's /usr/bin/python3 with python3-gi and gir1.2-atspi-2.0, Xvfb,
dbus-daemon and at-spi2-core.
"""

import os
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402 (after the version is pinned)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import session  # noqa: E402

# PyGObject flags libatspi 2.46's action getters as deprecated; they are the only ones it has.
warnings.filterwarnings("ignore", category=DeprecationWarning, message="Atspi.Action")

EVENT_TYPES = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:state-changed",
    "object:text-changed",
    "object:text-caret-moved",
    "focus:",
]
# What a change of what the window shows raises; nothing else may come with it.
NAME = "object:property-change:accessible-name"
DESCRIPTION = "object:property-change:accessible-description"
VALUE = "object:property-change:accessible-value"
SELECTED = "object:state-changed:selected"
CHANGE_EVENTS = {NAME, DESCRIPTION, VALUE, SELECTED}
SELECTED_SUFFIX = ", selected"  # a selected box or hex code says so in its description
CHANNELS = ("Red", "Green", "Blue")
BUTTONS = ("White", "Black", "Grey", "Random", "Reset")
DESKTOP = None  # the session, once started


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    session.in_private_session_bus("HUEWELL_ATSPI_SESSION")
    with Desktop(prefix="huewell-atspi-") as desktop:
        failed = run_checks(desktop, sys.argv[1])
    sys.exit(1 if failed else 0)


# --- the headless desktop ---------------------------------------------------

class Desktop(session.Session):
    """The private session with the accessibility bus, on which the program is then started."""

    def set_up(self):
        global DESKTOP
        DESKTOP = self
        self.start_accessibility_bus()
        wait_until(lambda: session_has_name("org.a11y.Bus"), "org.a11y.Bus on the session bus", pump=False)
        Atspi.init()  # finds the accessibility bus through org.a11y.Bus


def session_has_name(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(condition, what, pump=True, program_may_end=False):
    DESKTOP.wait_until(condition, what, between=pump_events if pump else None, program_may_end=program_may_end,
                       pause=0.01)


# --- what the program says over the bus ----------------------------------------

class EventLog:
    def __init__(self):
        self.events = []
        self._listener = Atspi.EventListener.new(self._on_event)
        for event_type in EVENT_TYPES:
            self._listener.register(event_type)

    def _on_event(self, event):
        # The source's object path names it: libatspi gives one path per object.
        self.events.append((event.type, path_of(event.source), event.detail1))

    def mark(self):
        pump_events()
        return len(self.events)

    def since(self, mark, types=None):
        return [e for e in self.events[mark:] if types is None or e[0] in types]

    def wait_for(self, mark, wanted, what):
        """Waits until every (type, path, detail1) in wanted came after mark."""
        def arrived():
            seen = self.events[mark:]
            return all(seen.count(w) >= wanted.count(w) for w in wanted)
        wait_until(arrived, what)


def path_of(accessible):
    return accessible.path if accessible is not None else None


def states_of(accessible):
    return {Atspi.StateType(s).value_nick for s in accessible.get_state_set().get_states()}


def action_names(accessible):
    return [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]


def do_named_action(accessible, name):
    names = action_names(accessible)
    assert name in names, f"{accessible.get_name()!r} has no {name!r} action, only {names}"
    return accessible.do_action(names.index(name))


def walk(accessible):
    yield accessible
    for i in range(accessible.get_child_count()):
        yield from walk(accessible.get_child_at_index(i))


# --- the checks ---------------------------------------------------------------

class Checks:
    """Each check starts where the one before it left the program."""

    def __init__(self, desktop, program):
        self.log = EventLog()  # before the program starts, so Qt knows from the start who listens
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = desktop.start_program([program], env)
        root = Atspi.get_desktop(0)
        self.app = None

        def app_with_window():
            for i in range(root.get_child_count()):
                child = root.get_child_at_index(i)
                if child is not None and child.get_name() == "huewell" and child.get_child_count() > 0:
                    self.app = child
                    return True
            return False

        wait_until(app_with_window, "huewell on the accessibility bus")
        wait_until(lambda: len(self.all_named("push button", "Reset")) == 1, "the main window's controls")
        self.everything = list(walk(self.app))
        self.boxes = [self.only("text", f"Colour box {n}") for n in range(1, 10)]
        self.hex = [self.described(f"Hex code of colour box {n}") for n in range(1, 10)]
        self.sliders = [self.only("scroll bar", name) for name in CHANNELS]
        self.levels = [self.described(f"{name} level") for name in CHANNELS]
        self.buttons = {name: self.only("push button", name) for name in BUTTONS}

    def all_named(self, role, name):
        return [a for a in walk(self.app) if a.get_role_name() == role and a.get_name() == name]

    def only(self, role, name):
        found = [a for a in self.everything if a.get_role_name() == role and a.get_name() == name]
        assert len(found) == 1, f"{len(found)} objects of role {role!r} named {name!r}"
        return found[0]

    def described(self, description):
        found = [a for a in self.everything if a.get_description().removesuffix(SELECTED_SUFFIX) == description]
        assert len(found) == 1, f"{len(found)} objects described as {description!r}"
        return found[0]

    # What the window shows, as the tools read it.
    def codes(self):
        return [box.get_description().removesuffix(SELECTED_SUFFIX) for box in self.boxes]

    def descriptions(self):
        return [a.get_description() for a in self.boxes + self.hex + self.sliders]

    def report(self):
        """The notification that carries the last report, and what it said; None before the first."""
        found = [a for a in walk(self.app) if a.get_role_name() == "notification"]
        assert len(found) <= 1, f"{len(found)} notifications"
        return (found[0], found[0].get_name()) if found else (None, None)

    def captions(self):
        return [label.get_name() for label in self.hex]

    def positions(self):
        return [slider.get_current_value() for slider in self.sliders]

    def level_texts(self):
        return [level.get_name() for level in self.levels]

    def selected(self):
        return [n for n, box in enumerate(self.boxes, 1) if "selected" in states_of(box)], \
               [n for n, label in enumerate(self.hex, 1) if "selected" in states_of(label)]

    def focused(self):
        return [a.path for a in walk(self.app) if "focused" in states_of(a)]

    def expect_changes(self, mark, wanted, what):
        """Waits for wanted, then checks that no other change came since mark."""
        self.log.wait_for(mark, wanted, what)
        pump_events()
        got = sorted(self.log.since(mark, CHANGE_EVENTS))
        assert got == sorted(wanted), f"{what}:\n  expected {sorted(wanted)}\n  got      {got}"

    def reading(self):
        return {"codes": self.codes(), "captions": self.captions(), "positions": self.positions(),
                "levels": self.level_texts(), "selected": self.selected(), "descriptions": self.descriptions(),
                "report": self.report()[1]}

    def changes_between(self, before, after):
        """The change events that going from one reading of the window to the next must raise."""
        wanted = []
        for key, objects, kind in (("descriptions", self.boxes + self.hex + self.sliders, DESCRIPTION),
                                   ("captions", self.hex, NAME),
                                   ("positions", self.sliders, VALUE), ("levels", self.levels, NAME)):
            for accessible, old, new in zip(objects, before[key], after[key]):
                if old != new:
                    wanted.append((kind, accessible.path, 0))
        for objects, old, new in zip((self.boxes, self.hex), before["selected"], after["selected"]):
            for n, accessible in enumerate(objects, 1):
                if (n in old) != (n in new):
                    wanted.append((SELECTED, accessible.path, int(n in new)))
        return wanted

    def check_every_control_reads_as_it_shows(self):
        print(f"  {'role':<12} {'name':<36} {'description':<26} states")
        for a in self.everything:
            print(f"  {a.get_role_name():<12} {a.get_name()!r:<36} {a.get_description()!r:<26} "
                  f"{' '.join(sorted(states_of(a)))}")
        start = ["000000" if n % 2 else "FFFFFF" for n in range(1, 10)]  # odd boxes black, even white
        for n, box in enumerate(self.boxes, 1):
            named = [a for a in self.everything if a.get_name() == f"Colour box {n}"]
            assert named == [box], f"colour box {n} is shown {len(named)} times"
            assert box.get_child_count() == 0, f"box {n} shows the editor's parts"
            assert {"Text", "EditableText", "Action"} <= set(box.get_interfaces()), box.get_interfaces()
            states = states_of(box)
            assert {"editable", "focusable", "selectable"} <= states, states
            assert ("multi-line" in states) == (n <= 2), f"box {n}: {states}"
            label = self.hex[n - 1]
            assert label.get_role_name() == "label", label.get_role_name()
            assert "selectable" in states_of(label), states_of(label)
        assert self.codes() == start, self.codes()
        assert self.captions() == start, self.captions()
        assert self.selected() == ([1], [1]), self.selected()
        selected_said = [n for n, d in enumerate(self.descriptions()) if d.endswith(SELECTED_SUFFIX)]
        assert selected_said == [0, 9], f"described as selected: {self.descriptions()}"
        scroll_bars = sorted(a.get_name() for a in self.everything if a.get_role_name() == "scroll bar")
        assert scroll_bars == sorted(CHANNELS), f"scroll bars shown: {scroll_bars}"
        assert self.positions() == [0, 0, 0], self.positions()
        assert self.level_texts() == ["00", "00", "00"], self.level_texts()

    def check_boxes_and_hex_codes_offer_press(self):
        for n in range(9):
            assert action_names(self.boxes[n]) == ["Press", "SetFocus"], action_names(self.boxes[n])
            assert action_names(self.hex[n]) == ["Press"], action_names(self.hex[n])

    def check_the_editor_speaks_as_its_box(self):
        # A click on the bare window above the banner activates it, and the focus it keeps (in box 1's
        # editor) is told as box 1's; so are the focus moving to box 2 and typing there. The window
        # stays active for the checks after this one, which see that a Press leaves the focus alone.
        frame = self.app.get_child_at_index(0)
        menu_bar = [a for a in walk(frame) if a.get_role_name() == "menu bar"][0]
        below = menu_bar.get_extents(Atspi.CoordType.SCREEN)
        mark = self.log.mark()
        banner_x, banner_y, banner_width, _ = session.design_place("Image1")
        Atspi.generate_mouse_event(below.x + banner_x + banner_width // 2, below.y + below.height + banner_y // 2,
                                   "b1c")
        self.log.wait_for(mark, [("object:state-changed:focused", self.boxes[0].path, 1)], "focus in box 1")
        box = self.boxes[1]
        mark = self.log.mark()
        assert box.grab_focus()
        self.log.wait_for(mark, [("object:state-changed:focused", box.path, 1)], "focus in box 2")
        assert "focused" in states_of(box)
        before = box.get_text(0, -1)
        for key in "hi":
            Atspi.generate_keyboard_event(ord(key), None, Atspi.KeySynthType.SYM)
        self.log.wait_for(mark, [("object:text-changed:insert", box.path, 0),
                                 ("object:text-changed:insert", box.path, 1)], "typing in box 2")
        assert box.get_text(0, -1) == "hi" + before
        assert not self.log.since(mark, CHANGE_EVENTS), self.log.since(mark, CHANGE_EVENTS)

    def check_press_on_box_6_selects_it(self):
        focused = self.focused()
        assert focused == [self.boxes[1].path], "box 2 should have the focus from the check before"
        mark = self.log.mark()
        assert do_named_action(self.boxes[5], "Press")
        self.log.wait_for(mark, [(SELECTED, self.boxes[5].path, 1)], "box 6 selected")
        wait_until(lambda: self.report()[0] is not None, "the first report")
        report = self.report()[0]
        self.expect_changes(mark, [
            (SELECTED, self.boxes[0].path, 0), (SELECTED, self.hex[0].path, 0),
            (SELECTED, self.boxes[5].path, 1), (SELECTED, self.hex[5].path, 1),
            *[(DESCRIPTION, a.path, 0) for a in (self.boxes[0], self.hex[0], self.boxes[5], self.hex[5])],
            *[(VALUE, slider.path, 0) for slider in self.sliders],
            *[(DESCRIPTION, slider.path, 0) for slider in self.sliders],  # its level
            *[(NAME, level.path, 0) for level in self.levels],
            (NAME, report.path, 0),
        ], "box 6 (white) selected after box 1 (black)")
        assert self.report()[1] == "Colour box 6 selected, FFFFFF.", self.report()
        assert self.selected() == ([6], [6]), self.selected()
        assert self.positions() == [5, 5, 5], self.positions()
        assert self.level_texts() == ["FF", "FF", "FF"], self.level_texts()
        assert self.codes()[5] == "FFFFFF"
        assert self.focused() == focused, "the focus moved"

    def check_press_on_the_selected_box_changes_nothing(self):
        mark = self.log.mark()
        assert do_named_action(self.boxes[5], "Press")
        # A later change shows that nothing came before it: one sender's signals keep their order.
        assert do_named_action(self.hex[0], "Press")
        self.expect_changes(mark, [
            (SELECTED, self.boxes[5].path, 0), (SELECTED, self.hex[5].path, 0),
            (SELECTED, self.boxes[0].path, 1), (SELECTED, self.hex[0].path, 1),
            *[(DESCRIPTION, a.path, 0) for a in (self.boxes[0], self.hex[0], self.boxes[5], self.hex[5])],
            *[(VALUE, slider.path, 0) for slider in self.sliders],
            *[(DESCRIPTION, slider.path, 0) for slider in self.sliders],  # its level
            *[(NAME, level.path, 0) for level in self.levels],
            # Pressing the selected box again is not reported again: only box 1's report is told.
            (NAME, self.report()[0].path, 0),
        ], "box 1 selected again by its hex code")
        assert self.report()[1] == "Colour box 1 selected, 000000.", self.report()
        assert self.selected() == ([1], [1]), self.selected()
        assert self.positions() == [0, 0, 0], self.positions()

    def check_a_slider_recolours_the_selected_box(self):
        red, red_level = self.sliders[0], self.levels[0]
        told = [(VALUE, red.path, 0), (NAME, red_level.path, 0), (DESCRIPTION, red.path, 0),
                (DESCRIPTION, self.boxes[0].path, 0), (NAME, self.hex[0].path, 0)]
        mark = self.log.mark()
        assert red.set_current_value(3.0)
        self.expect_changes(mark, told, "red level 3")
        assert red_level.get_name() == "99" and red.get_description() == "Level 99", red.get_description()
        assert self.codes()[0] == "990000" and self.captions()[0] == "990000"
        # The same position again changes nothing and says nothing.
        mark = self.log.mark()
        red.set_current_value(3.0)
        red.set_current_value(2.0)
        self.expect_changes(mark, told, "red level 2")
        assert self.codes()[0] == "660000" and self.captions()[0] == "660000"

    def press_button(self, name, until):
        """A push button's Press is an animated click: the handler runs a little after the reply."""
        before = self.reading()
        mark = self.log.mark()
        assert do_named_action(self.buttons[name], "Press")
        self.log.wait_for(mark, until, f"{name} to run")
        after = self.reading()  # answered after every event of the handler was sent
        # and one report of the command's result, each time
        self.expect_changes(mark, self.changes_between(before, after) + [(NAME, self.report()[0].path, 0)], name)
        return before, after

    def check_white_describes_every_box_as_ffffff(self):
        # Box 1 (660000) and the odd boxes (000000) change; the even ones stay silent.
        _, after = self.press_button("White", [(DESCRIPTION, self.boxes[0].path, 0)])
        assert after["codes"] == ["FFFFFF"] * 9, after["codes"]
        assert after["report"] == "All boxes FFFFFF. Colour box 1 selected.", after["report"]
        assert after["captions"] == ["FFFFFF"] * 9, after["captions"]
        assert after["selected"] == ([1], [1])

    def check_random_tells_each_box_once_and_only_if_it_changed(self):
        # Random ends with box 9 selected; each box, slider and level is told at most once, with its
        # end state, and only when that differs from what it read before.
        _, after = self.press_button("Random", [(SELECTED, self.boxes[8].path, 1)])
        assert after["selected"] == ([9], [9]), after["selected"]
        assert after["captions"] == after["codes"], after
        assert after["report"] == f"Boxes recoloured. Colour box 9 selected, {after['codes'][8]}.", after["report"]

    def check_events_come_from_shown_objects_only(self):
        pump_events()
        shown = {a.path for a in walk(self.app)}
        strays = {(t, p) for t, p, _ in self.log.events if p not in shown and p is not None}
        assert not strays, f"events from objects not in the tree: {sorted(strays)}"

    def check_exit_ends_the_program_cleanly(self):
        exit_entry = [a for a in walk(self.app) if a.get_role_name() == "menu item" and a.get_name() == "Exit"]
        assert len(exit_entry) == 1, exit_entry
        try:
            do_named_action(exit_entry[0], "Press")
        except GLib.Error:
            pass  # the program may be gone before its answer is
        wait_until(lambda: self.process.poll() is not None, "the program to end", program_may_end=True)
        assert self.process.returncode == 0, f"the program ended with {self.process.returncode}"


def run_checks(desktop, program):
    checks = Checks(desktop, program)
    names = [n for n in Checks.__dict__ if n.startswith("check_")]
    return session.run_each([(name, getattr(checks, name)) for name in names])


if __name__ == "__main__":
    main()
