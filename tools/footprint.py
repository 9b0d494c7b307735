#!/usr/bin/env python3
"""How much memory the windowed game holds, scene by scene, and which libraries it has loaded.

Each case starts the game on a fresh store in a window on a virtual X server, opening the scene directly
(--scene, or the boot of either game), lets it play for a few seconds, then reads /proc: the resident set
(VmRSS, and its peak VmHWM), how much of it is libraries' files and how much the process's own memory, and
the shared libraries mapped (/proc/PID/maps). Several games given with --game are measured in turn, case by
case, so a busy machine slows them alike.

    python3 tools/footprint.py --game build/morravel [--game OTHER] [--settle 3] [--case Boot ...] [--libs]
                               [--bare build/tests/morravel_bare_window]

With --bare, the game's window with nothing in it is measured first, and each case also shows the game's own
share: its resident set less the bare window's.
"""
import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from virtual_display import NoDisplay, VirtualDisplay, WindowedGame

# name, the game's arguments
CASES = [('Boot', []), ('LinesBoot', ['--boot', 'lines'])] + [
    (scene, ['--scene', scene]) for scene in [
        'Menu', 'Level1', 'Level2', 'Level3', 'Level4', 'Tutorial', 'ColorTutorial', 'Multiplayer', 'Hotseat',
        'Level1_1', 'Level1_2', 'Level1_3', 'Level2_1', 'Level2_2', 'Level2_3', 'Level3_1', 'Level3_2',
        'BoardTutorial', 'MainMenu', 'EndLess GameMode']]
# The GL driver and what it loads: the same for any program that draws with it here.
GL_DRIVER = re.compile(r'/(libGL|libGLX|libGLdispatch|libEGL|libglapi|libgbm|swrast_dri|libgallium|libLLVM|'
                       r'libdrm|libz3|libicu|libxml2|libedit|libsensors|libelf|libpciaccess)[^/]*$')


def kib(text):
    return int(text.split()[0])


def read_memory(pid):
    """The figures of one running process, in KiB, and its libraries' paths."""
    status = {}
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            key, _, value = line.partition(':')
            if key in ('VmRSS', 'VmHWM', 'RssAnon', 'RssFile', 'RssShmem'):
                status[key] = kib(value)
    driver = libraries = 0
    path = None
    paths = set()
    with open(f'/proc/{pid}/smaps') as f:
        for line in f:
            fields = line.split()
            if re.match(r'^[0-9a-f]+-[0-9a-f]+$', fields[0]):
                path = fields[5] if len(fields) > 5 else None
                if path and '.so' in os.path.basename(path):
                    paths.add(path)
            elif fields[0] == 'Rss:' and path and path in paths:
                if GL_DRIVER.search(path):
                    driver += int(fields[1])
                else:
                    libraries += int(fields[1])
    status['DriverFiles'] = driver
    status['LibraryFiles'] = libraries
    return status, sorted(paths)


def measure(binary, display, work, case, settle):
    name, args = case
    case_dir = tempfile.mkdtemp(prefix='case-', dir=work)
    game = WindowedGame(binary, display, case_dir, args)
    try:
        time.sleep(settle)
        if game.process.poll() is not None:
            raise SystemExit(f'{binary} ended in {name}:\n{game.log()}')
        return read_memory(game.process.pid)
    finally:
        game.quit()


def measure_bare(binary, display, settle):
    env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER='dummy')
    env.pop('WAYLAND_DISPLAY', None)
    bare = subprocess.Popen([binary], env=env)
    try:
        time.sleep(settle)
        if bare.poll() is not None:
            raise SystemExit(f'{binary} ended with {bare.returncode}')
        return read_memory(bare.pid)
    finally:
        bare.send_signal(signal.SIGTERM)
        bare.wait(timeout=30)


def mib(value):
    return f'{value / 1024:6.1f}'


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--game', action='append', required=True, help='a game binary; repeat to compare')
    parser.add_argument('--size', default='720x1280')
    parser.add_argument('--settle', type=float, default=3.0, help='seconds the scene plays before reading')
    parser.add_argument('--case', action='append', choices=[c[0] for c in CASES], help='only these cases')
    parser.add_argument('--libs', action='store_true', help='list the libraries each game has mapped')
    parser.add_argument('--bare', help='the bare window (morravel_bare_window), whose footprint is the baseline')
    args = parser.parse_args()
    cases = [c for c in CASES if not args.case or c[0] in args.case]
    width, height = (int(v) for v in args.size.split('x'))
    worst = {g: (0, '') for g in args.game}
    libraries = {g: set() for g in args.game}
    with tempfile.TemporaryDirectory(prefix='morravel-footprint-') as work:
        try:
            display = VirtualDisplay(width, height, work)
        except NoDisplay as e:
            print(f'footprint: {e}', file=sys.stderr)
            return 77
        try:
            base = 0
            if args.bare:
                m, paths = measure_bare(args.bare, display, args.settle)
                base = m['VmRSS']
                print(f'bare window: {mib(m["VmRSS"]).strip()} MiB resident ({mib(m["RssAnon"]).strip()} anonymous, '
                      f'{mib(m["DriverFiles"]).strip()} of GL driver files), {len(paths)} shared libraries\n')
            print(f'{"case":18} {"game":40} {"RSS":>6} {"peak":>6} {"anon":>6} {"libs":>6} {"GL":>6} {"count":>5}'
                  + (f' {"own":>6}' if base else '') + '  (MiB)')
            for case in cases:
                for binary in args.game:
                    m, paths = measure(binary, display, work, case, args.settle)
                    libraries[binary] |= set(paths)
                    if m['VmRSS'] > worst[binary][0]:
                        worst[binary] = (m['VmRSS'], case[0])
                    print(f'{case[0]:18} {binary[-40:]:40} {mib(m["VmRSS"])} {mib(m["VmHWM"])} {mib(m["RssAnon"])} '
                          f'{mib(m["LibraryFiles"])} {mib(m["DriverFiles"])} {len(paths):5}'
                          + (f' {mib(m["VmRSS"] - base)}' if base else ''), flush=True)
        finally:
            display.close()
    print()
    for binary in args.game:
        rss, case = worst[binary]
        own = f', own share {(rss - base) / 1024:.1f} MiB' if base else ''
        print(f'{binary}: most resident {rss / 1024:.1f} MiB ({case}{own}); {len(libraries[binary])} shared libraries')
        if args.libs:
            for path in sorted(libraries[binary]):
                print('    ' + path)
    return 0


if __name__ == '__main__':
    sys.exit(main())
