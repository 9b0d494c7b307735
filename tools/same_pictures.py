#!/usr/bin/env python3
"""Draws every scene offscreen with two builds of the game and says which pictures differ, pixel by pixel.

    python3 tools/same_pictures.py --before OLD/morravel --after build/morravel [--after-seconds 2] [--keep DIR]

Each scene is drawn by `--scene NAME --screenshot F --after S` with both games; the PNGs are decoded here
(8-bit RGB or RGBA, not interlaced: what the game writes), so two encoders that compress alike or not give
the same verdict on the same pixels.
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

from footprint import CASES


def pixels(path):
    """(width, height, bytes of rows from the top, 4 bytes a pixel) of a PNG file."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path} is not a PNG file')
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f'{path}: only 8-bit RGB or RGBA without interlacing is read here')
    raw = zlib.decompress(b''.join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if channels == 4 else
                    b''.join(bytes(line[i:i + 3]) + b'\xff' for i in range(0, stride, 3)))
        previous = line
    return width, height, b''.join(rows)


def shoot(binary, args, path, seconds):
    run = subprocess.run([binary, *args, '--screenshot', path, '--after', str(seconds)], capture_output=True,
                         text=True, timeout=300)
    if run.returncode != 0:
        raise SystemExit(f'{binary} {" ".join(args)} failed:\n{run.stderr}')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--before', required=True)
    parser.add_argument('--after', required=True)
    parser.add_argument('--after-seconds', type=float, default=2.0, help='seconds played before each picture')
    parser.add_argument('--keep', help='a folder to keep the pictures in')
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix='morravel-pictures-')
    os.makedirs(work, exist_ok=True)
    differ = 0
    for name, game_args in CASES:
        shots = []
        for label, binary in (('before', args.before), ('after', args.after)):
            path = os.path.join(work, f'{name.replace(" ", "_")}.{label}.png')
            shoot(binary, game_args, path, args.after_seconds)
            shots.append(pixels(path))
        (w0, h0, p0), (w1, h1, p1) = shots
        if (w0, h0) != (w1, h1):
            verdict = f'sizes differ: {w0}x{h0} and {w1}x{h1}'
        else:
            changed = sum(1 for i in range(0, len(p0), 4) if p0[i:i + 4] != p1[i:i + 4])
            verdict = 'same' if changed == 0 else f'{changed} pixels differ'
        differ += verdict != 'same'
        print(f'{name:18} {verdict}', flush=True)
    print(f'{len(CASES) - differ} of {len(CASES)} scenes show the same picture' + (f' (kept in {work})' if args.keep else ''))
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main())
