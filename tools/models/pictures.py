"""Colours, SVG drawings and PNG files."""

import struct
import zlib

from vectors import clamp, lerp

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def rgb(code):
    return tuple(bytes.fromhex(code))


def darker(colour, amount):
    return lerp(colour, BLACK, amount)


def lighter(colour, amount):
    return lerp(colour, WHITE, amount)


def _hex(colour):
    return '#%02x%02x%02x' % tuple(round(clamp(c, 0, 255)) for c in colour)


def png(width, height, pixel):
    """The PNG whose pixel(x, y), counted from the top left, is RGB or RGBA."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(round(clamp(c, 0, 255)) for c in (*pixel(x, y), 255)[:4])

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(rows))) + chunk(b'IEND', b''))


class Drawing:
    """An SVG picture, drawn in units that `origin` and `zoom` map to pixels.

    A path is a list of points; an entry of four numbers is a curve: its control point, then its end.
    """

    def __init__(self, width, height, origin=(0, 0), zoom=(1, 1)):
        self.width, self.height = width, height
        self.origin, self.zoom = origin, zoom
        self.shapes = []

    def _at(self, x, y):
        return '%.2f %.2f' % (self.origin[0] + x * self.zoom[0], self.origin[1] + y * self.zoom[1])

    def _path(self, points):
        steps = ['M' + self._at(*points[0])]
        for p in points[1:]:
            steps.append('L' + self._at(*p) if len(p) == 2 else 'Q%s %s' % (self._at(*p[:2]), self._at(*p[2:])))
        return ''.join(steps)

    def fill(self, points, colour, opacity=1):
        self.shapes.append('<path d="%sZ" fill="%s" opacity="%.3f"/>' % (self._path(points), _hex(colour), opacity))

    def stroke(self, points, colour, pixels, opacity=1):
        self.shapes.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" '
                           'stroke-linejoin="round" opacity="%.3f"/>' %
                           (self._path(points), _hex(colour), pixels, opacity))

    def rect(self, x, y, width, height, colour, opacity=1):
        self.fill([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], colour, opacity)

    def ellipse(self, x, y, rx, ry, colour, opacity=1):
        self.shapes.append('<ellipse cx="%s" cy="%s" rx="%.2f" ry="%.2f" fill="%s" opacity="%.3f"/>' %
                           (*self._at(x, y).split(), abs(rx * self.zoom[0]), abs(ry * self.zoom[1]), _hex(colour),
                            opacity))

    def blob(self, x, y, rx, ry, colour, opacity, steps=6):
        """An ellipse that fades towards its edge."""
        for step in range(steps):
            size = 1 - 0.7 * step / steps
            self.ellipse(x, y, rx * size, ry * size, colour, opacity / steps)

    def ground(self, colour):
        self.shapes.append('<rect width="%d" height="%d" fill="%s"/>' % (self.width, self.height, _hex(colour)))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">\n%s\n</svg>\n' %
                (self.width, self.height, '\n'.join(self.shapes))).encode()


def mirrored(points):
    """The path flipped about x = 0."""
    return [tuple(-value if i % 2 == 0 else value for i, value in enumerate(p)) for p in points]
