#!/usr/bin/env python3
"""How soon the windowed game shows its window and its first picture.

Each launch starts the game on a fresh store in a new virtual X server and times, from just before the
program is started, the moment its window is mapped (an X MapNotify seen on the root window) and the moment
the screen first shows anything but black (the server's -fbdir screen file, read over and over), then the
moment it first shows more than one colour, the scene's first frame drawn over the backdrop. Several
games given with --game are launched in turn, interleaved, so a busy machine slows them alike; the medians
of each are printed.

    python3 tools/first_picture.py --game build/morravel [--game OTHER] [--runs 5] [--args "--scene Menu"]
                                   [--audio-driver dummy | --audio-driver ""]
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import shlex
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

from virtual_display import NoDisplay, VirtualDisplay

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapWatcher:
    """Notes the time of the first window mapped on the display, from the X server's own events."""

    def __init__(self, display_name):
        self._x = ctypes.CDLL(ctypes.util.find_library('X11'))
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        for name in ('XSelectInput', 'XPending', 'XNextEvent', 'XConnectionNumber', 'XCloseDisplay', 'XSync'):
            getattr(self._x, name).argtypes = [ctypes.c_void_p] + {
                'XSelectInput': [ctypes.c_ulong, ctypes.c_long], 'XNextEvent': [ctypes.c_void_p],
                'XSync': [ctypes.c_int]}.get(name, [])
        self._display = self._x.XOpenDisplay(display_name.encode())
        if not self._display:
            raise NoDisplay('cannot connect to ' + display_name)
        self._x.XSelectInput(self._display, self._x.XDefaultRootWindow(self._display), SUBSTRUCTURE_NOTIFY_MASK)
        self._x.XSync(self._display, 0)
        self.mapped_at = None
        self._stop = False
        self._thread = threading.Thread(target=self._watch, daemon=True)
        self._thread.start()

    def _watch(self):
        fd = self._x.XConnectionNumber(self._display)
        event = ctypes.create_string_buffer(192)  # an XEvent
        while not self._stop and self.mapped_at is None:
            if self._x.XPending(self._display) == 0:
                select.select([fd], [], [], 0.05)
                continue
            self._x.XNextEvent(self._display, event)
            if struct.unpack_from('i', event.raw)[0] == MAP_NOTIFY:
                self.mapped_at = time.monotonic()

    def close(self):
        self._stop = True
        self._thread.join()
        self._x.XCloseDisplay(self._display)


def screen_pixels(display):
    """The screen's pixel bytes (blue, green, red, pad), without the file's header."""
    with open(display.framebuffer, 'rb') as f:
        data = f.read()
    fields = struct.unpack('>25I', data[:100])
    start = fields[0] + 12 * fields[19]
    return data[start:start + fields[12] * display.height]


def shows_a_picture(pixels):
    # Black pixels, pad byte included, are all zero bytes.
    return bool(pixels.strip(b'\0'))


def shows_a_scene(pixels):
    # More than one colour: the first frame is drawn, not just the backdrop.
    return pixels.count(pixels[:4]) * 4 != len(pixels)


def launch(binary, args, width, height, timeout, audio_driver):
    """One launch: seconds to the window, to the first picture and to the first frame of the scene."""
    with tempfile.TemporaryDirectory(prefix='morravel-first-picture-') as work:
        display = VirtualDisplay(width, height, work)
        try:
            if shows_a_picture(screen_pixels(display)):
                raise SystemExit('the empty virtual screen is not black; cannot tell the first picture')
            watcher = MapWatcher(display.name)
            env = dict(os.environ, DISPLAY=display.name)
            env.pop('SDL_AUDIODRIVER', None)
            if audio_driver:
                env['SDL_AUDIODRIVER'] = audio_driver
            env.pop('WAYLAND_DISPLAY', None)
            env.pop('SDL_VIDEODRIVER', None)
            start = time.monotonic()
            game = subprocess.Popen([binary, '--prefs', os.path.join(work, 'prefs.sqlite'), '--size',
                                     f'{width}x{height}', *args], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, env=env)
            picture_at = scene_at = None
            try:
                while scene_at is None and time.monotonic() - start < timeout:
                    if game.poll() is not None:
                        raise SystemExit(f'{binary} ended with {game.returncode} before its first frame')
                    pixels = screen_pixels(display)
                    now = time.monotonic()
                    if picture_at is None and shows_a_picture(pixels):
                        picture_at = now
                    if picture_at is not None and shows_a_scene(pixels):
                        scene_at = now
                    else:
                        time.sleep(0.001)
            finally:
                game.terminate()
                game.wait(timeout=30)
                watcher.close()
            if scene_at is None:
                raise SystemExit(f'{binary} drew no frame within {timeout} s')
            mapped = watcher.mapped_at - start if watcher.mapped_at else float('nan')
            return mapped, picture_at - start, scene_at - start
        finally:
            display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--game', action='append', required=True, help='a game binary; repeat to compare')
    parser.add_argument('--runs', type=int, default=5, help='launches of each game')
    parser.add_argument('--args', default='', help="the game's arguments, as one shell-quoted string")
    parser.add_argument('--size', default='720x1280')
    parser.add_argument('--timeout', type=float, default=20.0)
    parser.add_argument('--audio-driver', default='dummy',
                        help="SDL's audio driver for the game; empty: SDL's own search, as a player's start")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split('x'))
    extra = shlex.split(args.args)
    results = {g: [] for g in args.game}
    try:
        for run in range(args.runs):
            for binary in args.game:
                mapped, picture, scene = launch(binary, extra, width, height, args.timeout, args.audio_driver)
                results[binary].append((mapped, picture, scene))
                print(f'run {run + 1} {binary}: window {mapped * 1000:.0f} ms, first picture {picture * 1000:.0f} ms, '
                      f'scene drawn {scene * 1000:.0f} ms', flush=True)
    except NoDisplay as e:
        print(f'first_picture: {e}', file=sys.stderr)
        return 77
    print()
    print(f'medians of {args.runs} interleaved launches ({args.size}{", " + args.args if args.args else ""}):')
    for binary, runs in results.items():
        mapped = statistics.median(r[0] for r in runs)
        picture = statistics.median(r[1] for r in runs)
        after = statistics.median(r[1] - r[0] for r in runs)
        scene = statistics.median(r[2] for r in runs)
        print(f'  {binary}: window mapped {mapped * 1000:.0f} ms, first picture {picture * 1000:.0f} ms '
              f'(range {min(r[1] for r in runs) * 1000:.0f}-{max(r[1] for r in runs) * 1000:.0f} ms), '
              f'{after * 1000:.0f} ms after the mapping; scene drawn {scene * 1000:.0f} ms')
    return 0


if __name__ == '__main__':
    sys.exit(main())
