#!/usr/bin/env -S python3 -B
"""Writes the match cut scenes, and the boards and effects they show, into a folder's assets/."""

import argparse
import pathlib

import patterns
import prefabs
import setpieces


def scenes():
    for move in patterns.patterns() + setpieces.set_pieces() + setpieces.celebrations() + setpieces.results():
        scene = move.build()
        yield f'assets/Scenes/{scene.label}.xml', scene.xml()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder', type=pathlib.Path)
    folder = parser.parse_args().folder
    for name, text in list(scenes()) + list(prefabs.files()):
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


if __name__ == '__main__':
    main()
