#!/usr/bin/python3
"""Times a desktop program from its exec to the first click it acts on, on the X server of DISPLAY.

  first_click.py reference TITLE X Y RX RY RW RH FILE -- COMMAND ...
  first_click.py measure   TITLE X Y RX RY RW RH FILE -- COMMAND ...

Both start COMMAND and wait for its window titled TITLE; (X, Y) is the control to click and
(RX, RY, RW, RH) the region where the program shows that it took the click (the menu that
opens, the page that changes), in the window's pixels. The region is read from the screen, so a
pop-up window over it counts too. The pointer is kept on the control from the start, as a user's
would be.

reference: waits until the region has stayed the same for 2 s (the program drawn and at rest),
keeps that picture in FILE, clicks, and checks that the region then changes.
measure: waits until the region shows the reference picture (the control is on the screen; a few
pixels may differ), clicks once, and waits until much of the region changed. Prints "drawn D clicked C acted A" in
milliseconds after the exec. A click sent while the program is still busy waits in the X server's
queue, as a user's would; the time is when the program answered it. Without an answer within 5 s
it clicks again (said in the output), in case the click came before the control could take it.
The program is ended (SIGTERM, then SIGKILL) before the script exits.
"""
import os
import signal
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import xtest

POLL_S = 0.002


def now_ms(start_ns):
    return (time.monotonic_ns() - start_ns) / 1e6


def find_window(d, title):
    """The viewable top-level window whose name is title, or None."""
    for w in d.screen().root.query_tree().children:
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
            prop = w.get_full_property(d.intern_atom("_NET_WM_NAME"), 0)
            names = [prop.value.decode("utf-8", "replace") if prop else None, w.get_wm_name()]
            if title in names:
                return w
        except Exception:  # the window went away while it was read
            continue
    return None


class Screen:
    def __init__(self, d, window, x, y, region):
        self.d = d
        self.root = d.screen().root
        origin = window.translate_coords(self.root, 0, 0)
        self.ox, self.oy = -origin.x, -origin.y
        self.x, self.y = self.ox + x, self.oy + y
        rx, ry, rw, rh = region
        self.region = (self.ox + rx, self.oy + ry, rw, rh)
        self.row_bytes = 4 * rw

    def same(self, picture, reference):
        return not more_differ_than(SAME_BYTES, picture, reference, self.row_bytes)

    def answered(self, picture, reference):
        return more_differ_than(ANSWERED_BYTES, picture, reference, self.row_bytes)

    def keep_pointer(self):
        p = self.root.query_pointer()
        if (p.root_x, p.root_y) != (self.x, self.y):
            xtest.fake_input(self.d, X.MotionNotify, x=self.x, y=self.y)
            self.d.sync()

    def picture(self):
        x, y, w, h = self.region
        return self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data

    def click(self):
        xtest.fake_input(self.d, X.MotionNotify, x=self.x, y=self.y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()


# Two pictures of the region are the same picture when at most this many bytes differ (a few
# pixels of a glyph's edge beside the pointer vary from run to run), and the program has answered
# when more than ANSWERED_BYTES differ (a menu or page covers thousands of pixels).
SAME_BYTES = 64
ANSWERED_BYTES = 1024


def more_differ_than(limit, a, b, row_bytes):
    """True when more than limit bytes of the two pictures differ (counted row by row, so a
    picture that differs everywhere is told at once)."""
    if a == b:
        return False
    if len(a) != len(b):
        return True
    n = 0
    for at in range(0, len(a), row_bytes):
        row_a, row_b = a[at:at + row_bytes], b[at:at + row_bytes]
        if row_a != row_b:
            n += sum(1 for p, q in zip(row_a, row_b) if p != q)
            if n > limit:
                return True
    return False


def until(deadline_s, what, test, on_timeout=None):
    end = time.monotonic() + deadline_s
    while time.monotonic() < end:
        got = test()
        if got:
            return got
        time.sleep(POLL_S)
    if on_timeout:
        on_timeout()
    sys.exit(f"first_click: {what} within {deadline_s:.0f} s")


def end_program(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def main():
    args = sys.argv[1:]
    if len(args) < 11 or args[0] not in ("reference", "measure") or args[9] != "--":
        sys.exit(__doc__)
    mode, title = args[0], args[1]
    x, y, rx, ry, rw, rh = (int(a) for a in args[2:8])
    path, command = args[8], args[10:]
    d = display.Display()
    start_ns = time.monotonic_ns()
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = until(60, f"no window titled {title!r}", lambda: find_window(d, title))
        screen = Screen(d, window, x, y, (rx, ry, rw, rh))
        screen.keep_pointer()
        if mode == "reference":
            last, steady_since = None, time.monotonic()
            while time.monotonic() - steady_since < 2:
                screen.keep_pointer()
                picture = screen.picture()
                if picture != last:
                    last, steady_since = picture, time.monotonic()
                time.sleep(0.02)
            with open(path, "wb") as f:
                f.write(last)
            screen.click()
            clicked = now_ms(start_ns)
            until(10, "the region did not change after the click",
                  lambda: screen.answered(screen.picture(), last))
            print(f"reference taken; the program answered {now_ms(start_ns) - clicked:.0f} ms after the click")
            return
        with open(path, "rb") as f:
            reference = f.read()

        def drawn():
            screen.keep_pointer()
            return screen.same(screen.picture(), reference)

        def keep_what_was_seen():
            with open(path + ".seen", "wb") as f:
                f.write(screen.picture())

        until(30, f"the region never showed the reference picture ({path}.seen has what it showed)",
              drawn, keep_what_was_seen)
        drawn_ms = now_ms(start_ns)
        clicks = 0
        while True:
            screen.click()
            clicks += 1
            clicked_ms = now_ms(start_ns) if clicks == 1 else clicked_ms
            end = time.monotonic() + 5
            answered = False
            while time.monotonic() < end and not answered:
                answered = screen.answered(screen.picture(), reference)
                if not answered:
                    time.sleep(POLL_S)
            if answered:
                break
            if clicks == 3:
                sys.exit("first_click: three clicks and no answer")
        acted_ms = now_ms(start_ns)
        extra = f" ({clicks} clicks)" if clicks > 1 else ""
        print(f"drawn {drawn_ms:.0f} clicked {clicked_ms:.0f} acted {acted_ms:.0f}{extra}")
    finally:
        end_program(proc)


if __name__ == "__main__":
    main()
