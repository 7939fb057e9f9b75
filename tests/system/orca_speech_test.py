#!/usr/bin/python3
"""What a blind user hears: the real program driven with the real screen
reader's own keys, and what Orca speaks checked line by line.

Usage: orca_speech_test.py PROGRAM

Needs nothing running: it runs itself again inside a private session bus
(dbus-run-session) and starts, each by its id, a private Xvfb, the
accessibility bus, a window manager (openbox), speech-dispatcher and Orca,
then PROGRAM. speech-dispatcher's generic output module, given a command of
ours, appends each utterance it is handed to a file instead of sounding it:
what Orca sends to be spoken, one line per utterance, exactly as a
synthesiser would get it. Orca runs with its own settings in a private
directory, its key echo off so that only what the program makes it say is
heard. Every wait waits for a condition, with a generous hang guard only.

With HUEWELL_ORCA_EXPLORE=1 it checks nothing and prints what each step made
Orca say, a few seconds after the step.

Needs Debian's /usr/bin/python3 with python3-gi and gir1.2-atspi-2.0, orca,
speech-dispatcher, openbox, xdotool, Xvfb, dbus-daemon and at-spi2-core.
Skipped when the user already runs Orca.
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import session  # noqa: E402

TITLE = session.design_title()  # the main window's
ABOUT_TITLE = session.design_title("Form3")
EXPLORE = os.environ.get("HUEWELL_ORCA_EXPLORE") == "1"

# Orca's desktop keys, with Num Lock off as on a fresh X server: KP_Enter is
# where-am-I; KP_Page_Up and KP_Right are flat review's next line and next
# item; KP_Divide is its left click on the item under review.
#
# One walk through the program: each step's keys, and every line Orca speaks
# after them, in order. In an expected line, "..." stands for any text.
# Each key that moves the focus is a step of its own: Orca cuts short what it
# was saying when the next key comes, so a step waits for all its speech.
ABOUT = "the About entry's action"  # not a key: see its step
WALK = [
    ("launch", [], [
        f"{TITLE} frame.",
        "Colour box 1 text.", "abcdefghij.", "000000, selected.",
    ]),
    ("Tab to box 2", ["Tab"], ["Colour box 2 text.", "abcdefghij.", "FFFFFF."]),
    ("Shift+Tab back to box 1", ["shift+Tab"], ["Colour box 1 text.", "abcdefghij.", "000000, selected."]),
    ("where-am-I on box 1", ["KP_Enter"], ["Colour box 1 text.", "abcdefghij.", "000000, selected."]),
    ("Tab to box 2", ["Tab"], ["Colour box 2 text.", "abcdefghij.", "FFFFFF."]),
    ("Tab to box 3", ["Tab"], ["Colour box 3 text.", "000000."]),
    ("flat review: the next line", ["KP_Page_Up"], ["Colour box 4 Colour box 5 Colour box 6"]),
    ("flat review: the next item", ["KP_Right"], ["Colour box 5"]),
    ("flat review: the next item", ["KP_Right"], ["Colour box 6"]),
    # Orca's click is both a pointer click, which moves the focus into the box, and the box's
    # Press action, which comes without the focus and so is reported; which Orca speaks first
    # depends on which the program handles first.
    ("Orca's click on box 6", ["KP_Divide"], {
        "notification Colour box 6 selected, FFFFFF.",
        "Colour box 6 text.", "FFFFFF, selected.",
    }),
    ("Tab to box 7", ["Tab"], ["Colour box 7 text.", "000000."]),
    ("Tab to box 8", ["Tab"], ["Colour box 8 text.", "FFFFFF."]),
    ("Tab to box 9", ["Tab"], ["Colour box 9 text.", "000000."]),
    ("Tab to White", ["Tab"], ["White push button."]),
    ("Tab to Black", ["Tab"], ["Black push button."]),
    ("Tab to Grey", ["Tab"], ["Grey push button."]),
    ("Space on Grey", ["space"], ["notification All boxes CCCCCC. Colour box 6 selected."]),
    ("Tab to the red slider", ["Tab"], ["Red scroll bar 4.", "Level CC."]),
    # Orca speaks a new value as its number unless the object carries a "valuetext" attribute, which
    # Qt 6.4 has no way to give: the position comes first, then the report of the level.
    ("a step of the red slider", ["Right"], ["5", "notification Level FF."]),
    ("Tab to the green slider", ["Tab"], ["Green scroll bar 4.", "Level CC."]),
    ("Tab to the blue slider", ["Tab"], ["Blue scroll bar 4.", "Level CC."]),
    ("Tab to Random", ["Tab"], ["Random push button."]),
    ("Space on Random", ["space"], ["notification Boxes recoloured. Colour box 9 selected, ..."]),
    # The menu bar's keyboard mode needs Alt's press and release to reach the program in order,
    # which Qt 6.4's key forwarding to Orca does not keep when Orca answers late; About is chosen
    # here as Orca's fallback does, by the menu entry's action. A later Qt keeps the order when
    # this step passes with the keys ["alt", "Right", "Return"] in place of ABOUT. Orca reads the window's sections
    # top to bottom across its two columns, each after its caption.
    ("About chosen: the About window opens", [ABOUT], [
        f"{ABOUT_TITLE} dialog What this program does. This program will help you pick a combination of"
        " colours ... About the author. ... How to use it. There's a grid of nine boxes ..."
        " About the adverts. ... Licence. ...",
    ]),
]

DESKTOP = None  # the session, once started


# What CTest counts as skipped (SKIP_RETURN_CODE).
SKIPPED = 77


def skip_if_orca_runs():
    """Ends the test as skipped when this user already runs Orca: Orca runs once per user,
    whatever the session, and replacing it would silence the screen reader of whoever is
    running the tests."""
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode == 0:
        print("skipped: Orca is running for this user already, and Orca starts only once per user")
        sys.exit(SKIPPED)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    skip_if_orca_runs()
    session.in_private_session_bus("HUEWELL_ORCA_SESSION", drop=("SPEECHD_ADDRESS",))
    with Desktop(prefix="huewell-orca-") as desktop:
        failed = walk(desktop, sys.argv[1])
    sys.exit(1 if failed else 0)


def wait_until(condition, what):
    DESKTOP.wait_until(condition, what)


class Desktop(session.Session):
    """The private session with the accessibility bus, openbox, speech-dispatcher and Orca."""

    spoken = None

    def set_up(self):
        global DESKTOP
        DESKTOP = self
        os.environ["GSETTINGS_BACKEND"] = "memory"  # Orca's and the toolkits' settings stay in memory
        self.start_accessibility_bus()
        self.start(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL)
        self.start_speech()
        self.start_orca()

    def start_speech(self):
        """speech-dispatcher on a socket of its own, with one output module: the generic module
        running a command that appends the utterance to a file."""
        config = os.path.join(self.dir, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        self.spoken = os.path.join(self.dir, "spoken.txt")
        open(self.spoken, "w").close()
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "capture" "sd_generic" "capture.conf"\n'
                       'DefaultModule capture\n'
                       'LanguageDefaultModule "en" "capture"\n'
                       # the module opens an audio output even though it never plays: ALSA's null device
                       'AudioOutputMethod "alsa"\n'
                       'AudioALSADevice "null"\n')
        with open(os.path.join(config, "modules", "capture.conf"), "w") as conf:
            # $DATA is the utterance, quoted by the module. The module cuts an utterance into
            # chunks after each of the delimiters; none of those here ever occurs in speech.
            conf.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {self.spoken}"\n'
                       'GenericMaxChunkLength 100000\n'
                       'GenericDelimiters "\x01"\n'
                       'AddVoice "en" "MALE1" "en"\n'
                       'GenericLanguage "en" "en" "utf-8"\n')
        socket = os.path.join(self.dir, "speechd.sock")
        self.start(["speech-dispatcher", "--run-single", "--config-dir", config,
                    "--communication-method", "unix_socket", "--socket-path", socket, "--timeout", "0",
                    "--log-dir", self.dir], stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket")
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def start_orca(self):
        prefs = os.path.join(self.dir, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump({"general": {"enableKeyEcho": False},
                       "profiles": {"default": {"profile": ["Default", "default"]}},
                       "pronunciations": {}, "keybindings": {}}, settings)
        log = open(os.path.join(self.dir, "orca.log"), "w")
        orca = self.start(["orca", "--user-prefs", prefs], stdout=log, stderr=subprocess.STDOUT)

        def speaking():
            if orca.poll() is not None:  # for one, Orca refuses to start beside another Orca of this user
                with open(log.name) as said:
                    raise AssertionError(f"Orca ended ({orca.returncode}) before speaking: {said.read().strip()}")
            return "Screen reader on." in self.heard()

        wait_until(speaking, "Orca to start speaking")

    def heard(self):
        with open(self.spoken) as spoken:
            return [line.rstrip("\n") for line in spoken]

    def run_program(self, program):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.start_program([program], env=env)


def press(keys):
    for key in keys:
        if key == ABOUT:
            choose_about()
        else:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def choose_about():
    """Runs the About entry of the program's menu bar through its action, as a screen reader can."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    def walk_tree(accessible):
        yield accessible
        for i in range(accessible.get_child_count()):
            yield from walk_tree(accessible.get_child_at_index(i))

    desktop = Atspi.get_desktop(0)
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    entries = [a for app in apps if app is not None and app.get_name() == "huewell" for a in walk_tree(app)
               if a.get_role_name() == "menu item" and a.get_name() == "About"]
    assert len(entries) == 1, f"{len(entries)} About entries"
    Atspi.Action.do_action(entries[0], 0)


def same(line, want):
    """Whether a line heard is the line expected, where "..." stands for any text."""
    first, *parts = want.split("...")
    if not line.startswith(first):
        return False
    at = len(first)
    for part in parts:
        found = line.find(part, at)
        if found < 0:
            return False
        at = found + len(part)
    return at == len(line) or want.endswith("...")


def matches(heard, expected):
    """Whether the lines heard are the lines expected: in order, or in any order for a set."""
    if isinstance(expected, set):
        return len(heard) == len(expected) and all(any(same(h, w) for h in heard) for w in expected)
    return all(same(h, w) for h, w in zip(heard, expected, strict=True))


def walk(desktop, program):
    mark = len(desktop.heard())
    desktop.run_program(program)
    if EXPLORE:
        for step, keys, _ in WALK:
            print(f"---- {step}: {keys}")
            press(keys)
            time.sleep(3)
            heard = desktop.heard()[mark:]
            print(f"  {heard}")
            mark += len(heard)
        return 0

    def step(name, keys, expected):
        def check():
            nonlocal mark
            press(keys)
            try:
                wait_until(lambda: len(desktop.heard()) - mark >= len(expected), f"Orca to speak after {name}")
            except AssertionError as error:
                # What comes later would be heard out of step.
                raise session.Stop(f"{error}; heard {desktop.heard()[mark:]}") from error
            heard = desktop.heard()[mark:mark + len(expected)]
            mark += len(expected)
            if not matches(heard, expected):
                raise AssertionError(f"\n  expected {expected}\n  heard    {heard}")
            return heard
        return check

    return session.run_each([(name, step(name, keys, expected)) for name, keys, expected in WALK])


if __name__ == "__main__":
    main()
