"""The game in a real window on a virtual X server, played with real pointer events.

A VirtualDisplay is an Xvfb server on a free display number whose screen is also a file (its -fbdir), so a
picture of the window needs no other program. A WindowedGame runs the game there with a preference file of
its own, presses and drags in it through xdotool as a player's mouse would, and quits it as closing the
window does. screen_points() asks a headless run of the same size where a script's objects show, so presses
are aimed from the scene's own layout. Used by tests/window and tools/idle_cpu.py.
"""
import os
import re
import select
import shutil
import signal
import sqlite3
import struct
import subprocess
import time


class NoDisplay(Exception):
    """The X server could not start here."""


class Failure(Exception):
    """The game did not do what was asked of it."""


def screen_points(binary, script, width, height, args=()):
    """Runs `script` headless on a width x height screen; returns the points its print-point lines name,
    in order, as (name, (x, y)) in screen pixels with the origin at the bottom left."""
    run = subprocess.run([binary, '--headless', '--quiet', '--size', f'{width}x{height}', *args, '--script',
                          script], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise Failure(f'the headless rehearsal {script} failed:\n{run.stderr}')
    points = []
    for line in run.stdout.splitlines():
        found = re.fullmatch(r'(.+) point=\(([-\d.e]+), ([-\d.e]+)\)', line)
        if found:
            points.append((found.group(1).strip('"'), (float(found.group(2)), float(found.group(3)))))
    return points


class VirtualDisplay:
    def __init__(self, width, height, workdir):
        if not shutil.which('Xvfb'):
            raise NoDisplay('Xvfb is not installed (scripts/setup.sh installs it)')
        self.width, self.height = width, height
        self.framebuffer = os.path.join(workdir, 'Xvfb_screen0')
        self._log = open(os.path.join(workdir, 'xvfb.log'), 'w+')
        ready, told = os.pipe()
        # -displayfd: the server takes the first free display number and writes it here once it listens.
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(told), '-screen', '0', f'{width}x{height}x24', '-nolisten', 'tcp',
             '-fbdir', workdir], pass_fds=[told], stdout=subprocess.DEVNULL, stderr=self._log)
        os.close(told)
        number = b''
        deadline = time.monotonic() + 15
        while not number.endswith(b'\n') and time.monotonic() < deadline:
            if select.select([ready], [], [], 0.2)[0]:
                chunk = os.read(ready, 16)
                if not chunk:
                    break
                number += chunk
        os.close(ready)
        if not number.strip().isdigit():
            self._log.seek(0)
            said = self._log.read().strip()
            self.close()
            raise NoDisplay('Xvfb did not start: ' + (said or 'it gave no display number'))
        self.name = ':' + number.decode().strip()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._log.close()

    def colours(self):
        """How many distinct colours the screen shows now."""
        with open(self.framebuffer, 'rb') as f:
            data = f.read()
        # The file is an XWD image: a header of big-endian 32-bit fields, a colour map, then the pixels.
        fields = struct.unpack('>25I', data[:100])
        header_size, bits_per_pixel, bytes_per_line = fields[0], fields[11], fields[12]
        colour_count = fields[19]
        if bits_per_pixel != 32:
            raise Failure(f'the screen file has {bits_per_pixel} bits a pixel, not 32')
        start = header_size + 12 * colour_count
        pixels = data[start:start + bytes_per_line * self.height]
        return len({p[0] & 0xFFFFFF for p in struct.iter_unpack('<I', pixels)})


class WindowedGame:
    def __init__(self, binary, display, workdir, args=(), env=None):
        if not shutil.which('xdotool'):
            raise Failure('xdotool is not installed (scripts/setup.sh installs it)')
        self.display = display
        self.prefs_path = os.path.join(workdir, 'prefs.sqlite')
        self.log_path = os.path.join(workdir, 'game.log')
        self._log = open(self.log_path, 'w')
        environment = dict(os.environ if env is None else env, DISPLAY=display.name, SDL_AUDIODRIVER='dummy')
        environment.pop('WAYLAND_DISPLAY', None)
        environment.pop('SDL_VIDEODRIVER', None)
        self.process = subprocess.Popen(
            [binary, '--prefs', self.prefs_path, '--size', f'{display.width}x{display.height}', *args],
            stdout=subprocess.DEVNULL, stderr=self._log, env=environment)
        try:
            self.window = self._find_window()
        except Failure:
            self.quit()
            raise

    def _xdotool(self, *words):
        run = subprocess.run(['xdotool', *words], capture_output=True, text=True, timeout=30,
                             env=dict(os.environ, DISPLAY=self.display.name))
        return run.returncode, run.stdout

    def _find_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f'the game ended with {self.process.returncode} before its window showed:\n'
                              + self.log())
            code, out = self._xdotool('search', '--onlyvisible', '--pid', str(self.process.pid))
            if code == 0 and out.split():
                return out.split()[0]
            time.sleep(0.1)
        raise Failure('the game\'s window did not show within 30 s')

    def log(self):
        with open(self.log_path) as f:
            return f.read()

    def pref(self, key):
        """The stored value of `key`, or None while there is none (or the file is not there yet)."""
        if not os.path.exists(self.prefs_path):
            return None
        try:
            with sqlite3.connect(f'file:{self.prefs_path}?mode=ro', uri=True, timeout=5) as db:
                row = db.execute('SELECT value FROM prefs WHERE key = ?', (key,)).fetchone()
        except sqlite3.Error:
            return None  # the game is still creating the file
        return row[0] if row else None

    def wait_for(self, what, test, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f'the game ended with {self.process.returncode} while waiting for {what}:\n'
                              + self.log())
            if test():
                return
            time.sleep(0.05)
        raise Failure(f'{what} did not happen within {seconds} s')

    def wait_for_pref(self, key, value, seconds=10):
        self.wait_for(f'{key} = {value}', lambda: self.pref(key) == value, seconds)

    def _at(self, point):
        # Screen pixels count rows from the bottom; the window's from the top.
        x, y = point
        return str(round(x)), str(self.display.height - 1 - round(y))

    def tap(self, point, hold=0.08):
        self._xdotool('mousemove', '--window', self.window, *self._at(point), 'mousedown', '1',
                      'sleep', str(hold), 'mouseup', '1')

    def drag(self, start, end, steps=12, step_seconds=0.03):
        words = ['mousemove', '--window', self.window, *self._at(start), 'mousedown', '1']
        for i in range(1, steps + 1):
            t = i / steps
            at = (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
            words += ['sleep', str(step_seconds), 'mousemove', '--window', self.window, *self._at(at)]
        words += ['sleep', str(step_seconds), 'mouseup', '1']
        self._xdotool(*words)

    def stroke(self, path, step_seconds=0.005):
        """Presses at the first point, moves through the others with `step_seconds` between them, as a
        quick hand's stream of pointer motion does, and lets go at the last."""
        words = ['mousemove', '--window', self.window, *self._at(path[0]), 'mousedown', '1']
        for at in path[1:]:
            words += ['sleep', str(step_seconds), 'mousemove', '--window', self.window, *self._at(at)]
        words += ['mouseup', '1']
        self._xdotool(*words)

    def until_logged(self, line, act, tries=8, seconds=0.6):
        """Does `act` until the game logs `line`: a press can come before the scene is ready for it."""
        seen = self.log().count(line)
        for _ in range(tries):
            act()
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                if self.log().count(line) > seen:
                    return
                time.sleep(0.05)
        raise Failure(f'the game never logged "{line}"')

    def cpu_seconds(self):
        """Processor time the game has used so far, user and system."""
        with open(f'/proc/{self.process.pid}/stat') as f:
            fields = f.read().rsplit(')', 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')

    def quit(self, seconds=60):
        """Ends the game as closing its window does (SDL turns the signal into the same quit event);
        returns its exit code."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=seconds)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                self._log.close()
                raise Failure(f'the game did not quit within {seconds} s')
        self._log.close()
        return self.process.returncode
