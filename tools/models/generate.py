#!/usr/bin/env -S python3 -B
"""Writes the footballers, kits, motions, ball, stadiums and pictures into a folder's assets/ and bundles/."""

import argparse
import pathlib

import ball
import bodies
import faces
import heads
import kits
import motions
import posters
import stadiums


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder', type=pathlib.Path)
    folder = parser.parse_args().folder
    for module in (bodies, heads, faces, kits, motions, ball, stadiums, posters):
        for name, contents in module.files():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_bytes(contents)


if __name__ == '__main__':
    main()
