#!/usr/bin/env python3
"""Lays screen shots side by side on contact sheets, to look at many screens at once.

    tools/contact_sheet.py build/sheets/ref build/shots/*.png

writes build/sheets/ref-01.png, -02.png, ... with COLUMNS x ROWS shots each, every one numbered in its corner, and
prints which file each number is. It needs only the SDL2 and SDL2_image libraries that the game itself loads.
"""

import argparse
import ctypes
import ctypes.util
import sys
from pathlib import Path


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int)]


def load_libraries():
    def find(name, fallback):
        return ctypes.CDLL(ctypes.util.find_library(name) or fallback)

    sdl = find("SDL2-2.0", "libSDL2-2.0.so.0")
    image = find("SDL2_image-2.0", "libSDL2_image-2.0.so.0")
    surface = ctypes.POINTER(Surface)
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = surface
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_uint32]
    sdl.SDL_ConvertSurfaceFormat.restype = surface
    sdl.SDL_ConvertSurfaceFormat.argtypes = [surface, ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_SoftStretchLinear.argtypes = [surface, ctypes.POINTER(Rect), surface, ctypes.POINTER(Rect)]
    sdl.SDL_FillRect.argtypes = [surface, ctypes.POINTER(Rect), ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [surface]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    image.IMG_Load.restype = surface
    image.IMG_Load.argtypes = [ctypes.c_char_p]
    image.IMG_SavePNG.argtypes = [surface, ctypes.c_char_p]
    return sdl, image


ARGB8888 = 0x16362004
# Digits drawn from three-by-five blocks, row by row.
DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111"]


class Sheets:
    def __init__(self, sdl, width, columns, rows, aspect):
        self.sdl = sdl
        self.columns, self.rows = columns, rows
        self.gap = 8
        self.cell_w = (width - self.gap * (columns + 1)) // columns
        self.cell_h = round(self.cell_w / aspect)
        self.width = width
        self.height = self.gap + rows * (self.cell_h + self.gap)

    def new(self):
        sheet = self.sdl.SDL_CreateRGBSurfaceWithFormat(0, self.width, self.height, 32, ARGB8888)
        self.sdl.SDL_FillRect(sheet, None, 0xFF303030)
        return sheet

    def shrink(self, picture, width, height):
        # Halving first keeps the linear stretch from skipping rows.
        while picture.contents.w >= 2 * width and picture.contents.h >= 2 * height:
            smaller = self.sdl.SDL_CreateRGBSurfaceWithFormat(0, picture.contents.w // 2, picture.contents.h // 2, 32,
                                                              ARGB8888)
            self.sdl.SDL_SoftStretchLinear(picture, None, smaller, None)
            self.sdl.SDL_FreeSurface(picture)
            picture = smaller
        return picture

    def place(self, sheet, picture, index, number):
        column, row = index % self.columns, index // self.columns
        x = self.gap + column * (self.cell_w + self.gap)
        y = self.gap + row * (self.cell_h + self.gap)
        scale = min(self.cell_w / picture.contents.w, self.cell_h / picture.contents.h)
        w, h = round(picture.contents.w * scale), round(picture.contents.h * scale)
        picture = self.shrink(picture, w, h)
        target = Rect(x + (self.cell_w - w) // 2, y + (self.cell_h - h) // 2, w, h)
        if self.sdl.SDL_SoftStretchLinear(picture, None, sheet, ctypes.byref(target)) != 0:
            raise RuntimeError(self.sdl.SDL_GetError().decode())
        self.sdl.SDL_FreeSurface(picture)
        self.number(sheet, x, y, number)

    def number(self, sheet, x, y, number):
        block = 4
        text = str(number)
        plate = Rect(x, y, (len(text) * 4 + 1) * block, 7 * block)
        self.sdl.SDL_FillRect(sheet, ctypes.byref(plate), 0xFFFF00FF)
        for place, digit in enumerate(text):
            for bit, lit in enumerate(DIGITS[int(digit)]):
                if lit == "1":
                    dot = Rect(x + (1 + place * 4 + bit % 3) * block, y + (1 + bit // 3) * block, block, block)
                    self.sdl.SDL_FillRect(sheet, ctypes.byref(dot), 0xFF000000)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("prefix", help="the sheets are PREFIX-01.png, PREFIX-02.png, ...")
    parser.add_argument("pictures", nargs="+")
    parser.add_argument("--columns", type=int, default=3)
    parser.add_argument("--rows", type=int, default=3)
    parser.add_argument("--width", type=int, default=1600, help="of a sheet, in pixels")
    arguments = parser.parse_args()

    sdl, image = load_libraries()
    loaded = []
    for name in arguments.pictures:
        picture = image.IMG_Load(name.encode())
        if not picture:
            print(f"contact_sheet: cannot read {name}", file=sys.stderr)
            return 1
        converted = sdl.SDL_ConvertSurfaceFormat(picture, ARGB8888, 0)
        sdl.SDL_FreeSurface(picture)
        loaded.append((name, converted))
    widest = max(picture.contents.w / picture.contents.h for _, picture in loaded)
    sheets = Sheets(sdl, arguments.width, arguments.columns, arguments.rows, widest)
    per_sheet = arguments.columns * arguments.rows
    Path(arguments.prefix).parent.mkdir(parents=True, exist_ok=True)
    for first in range(0, len(loaded), per_sheet):
        sheet = sheets.new()
        out = f"{arguments.prefix}-{first // per_sheet + 1:02}.png"
        print(out)
        for index, (name, picture) in enumerate(loaded[first:first + per_sheet]):
            sheets.place(sheet, picture, index, first + index + 1)
            print(f"  {first + index + 1} {name}")
        if image.IMG_SavePNG(sheet, out.encode()) != 0:
            print(f"contact_sheet: cannot write {out}", file=sys.stderr)
            return 1
        sdl.SDL_FreeSurface(sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
