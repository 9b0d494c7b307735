#!/usr/bin/env python3
"""Whether two builds of the game draw the same pictures: every scene of the build, offscreen, at a few
moments after it opens (an intro, its popups, at rest), compared pixel by pixel.

    python3 tools/same_pictures.py --before OLD/morravel --after build/morravel [--size 720x1280] [--scene NAME ...]

Prints one line a scene and moment, and exits 1 when any picture differs, naming how many pixels do and
the box that holds them.
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SCENES = ['Boot', 'Menu', 'Level1', 'Level2', 'Level3', 'Level4', 'Tutorial', 'ColorTutorial', 'Multiplayer',
          'Hotseat', 'Level1_1', 'Level1_2', 'Level1_3', 'Level2_1', 'Level2_2', 'Level2_3', 'Level3_1',
          'Level3_2', 'BoardTutorial', 'LinesBoot', 'MainMenu', 'EndLess GameMode']
MOMENTS = ['0.1', '1', '2.5', '5']


def pixels(path):
    """The rows of an 8-bit RGB or RGBA PNG as bytes of RGBA, top row first."""
    with open(path, 'rb') as f:
        data = f.read()
    at, chunks, width, height, kind = 8, [], 0, 0, 0
    while at < len(data):
        length, name = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if name == b'IHDR':
            width, height, depth, kind = struct.unpack('>IIBB', body[:10])
            if depth != 8 or kind not in (2, 6):
                raise ValueError(f'{path}: only 8-bit RGB or RGBA is read')
        elif name == b'IDAT':
            chunks.append(body)
        at += 12 + length
    channels = 4 if kind == 6 else 3
    raw, stride = zlib.decompress(b''.join(chunks)), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1:
                row[i] = (row[i] + left) & 255
            elif kind_of_filter == 2:
                row[i] = (row[i] + up) & 255
            elif kind_of_filter == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row) if channels == 4 else
                    b''.join(bytes(row[i:i + 3]) + b'\xff' for i in range(0, stride, 3)))
        previous = row
    return width, height, rows


def difference(a, b):
    """Pixels that differ and the box (x0, y0, x1, y1) that holds them, or (0, None)."""
    wa, ha, ra = pixels(a)
    wb, hb, rb = pixels(b)
    if (wa, ha) != (wb, hb):
        return -1, None
    count, box = 0, None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            if ra[y][4 * x:4 * x + 4] != rb[y][4 * x:4 * x + 4]:
                count += 1
                box = (x, y, x, y) if not box else (min(box[0], x), min(box[1], y), max(box[2], x),
                                                    max(box[3], y))
    return count, box


def shoot(binary, scene, moment, size, path):
    args = [binary, '--screenshot', path, '--after', moment, '--size', size]
    if scene == 'LinesBoot':
        args += ['--boot', 'lines']
    elif scene != 'Boot':
        args += ['--scene', scene]
    run = subprocess.run(args, capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise RuntimeError(f'{" ".join(args)} ended with {run.returncode}:\n{run.stderr}')


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--before', required=True)
    parser.add_argument('--after', required=True)
    parser.add_argument('--size', default='720x1280')
    parser.add_argument('--scene', action='append', choices=SCENES)
    args = parser.parse_args()
    differ = 0
    with tempfile.TemporaryDirectory(prefix='morravel-pictures-') as work:
        for scene in args.scene or SCENES:
            for moment in MOMENTS:
                shots = [os.path.join(work, f'{side}.png') for side in ('before', 'after')]
                for binary, path in zip((args.before, args.after), shots):
                    shoot(binary, scene, moment, args.size, path)
                with open(shots[0], 'rb') as a, open(shots[1], 'rb') as b:
                    same = a.read() == b.read()
                count, box = (0, None) if same else difference(*shots)
                if count:
                    differ += 1
                    said = 'a different size' if count < 0 else f'{count} pixels differ within {box}'
                    print(f'DIFFERS {scene} at {moment} s: {said}', flush=True)
                else:
                    print(f'same    {scene} at {moment} s', flush=True)
    print(f'{differ} picture(s) differ' if differ else 'every picture is the same')
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
