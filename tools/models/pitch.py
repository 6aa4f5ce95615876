"""The grass, its lines and the goals. Everything is unlit, with its light painted into the vertex colours."""

import math
import random

from geometry import Surface, Vertex
from pictures import png
from vectors import add, clamp, cross, lerp, scale, sub, unit

HALF_LENGTH, HALF_WIDTH = 52.45, 34
GOAL_HALF_WIDTH, GOAL_HEIGHT, GOAL_DEPTH = 3.72, 2.5, 2.1
# The grass and the lines lie just under y = 0, where the shadows are.
GRASS_Y, LINE_Y = -0.03, -0.015
STRIPE = HALF_LENGTH / 10
UP = (0, 1, 0)


def shade(colour, light=1.0, alpha=1):
    """A vertex colour from one of 0..255."""
    return (*(round(clamp(c / 255 * light), 3) for c in colour), alpha)


def beam(surface, start, end, radius, colour, sides=4):
    along = unit(sub(end, start))
    across = unit(cross(along, (0.3, 0.1, 1) if abs(along[1]) > 0.9 else UP))
    around = [add(scale(across, math.cos(a)), scale(cross(along, across), math.sin(a)))
              for a in (2 * math.pi * i / sides for i in range(sides + 1))]
    surface.loft([[Vertex(add(point, scale(out, radius)), colour=shade(colour, 0.87 + 0.13 * (out[1] + out[2])))
                   for out in around] for point in (start, end)], None)


def grass_picture():
    noise = random.Random(1)
    return png(64, 64, lambda x, y: (255 - noise.uniform(0, 30),) * 3)


def grass(colour, chequered, half_length, half_width):
    """Mown in stripes, and a little darker towards the corners."""
    surface = Surface()
    xs = [-half_length] + [STRIPE * i for i in range(-11, 12)] + [half_length]
    zs = [-half_width] + [HALF_WIDTH * i / 4 for i in range(-4, 5)] + [half_width]
    for i, (x0, x1) in enumerate(zip(xs, xs[1:])):
        for k, (z0, z1) in enumerate(zip(zs, zs[1:])):
            light = 1 - 0.11 * (i % 2) - 0.05 * (k % 2) * chequered
            surface.face([Vertex((x, GRASS_Y, z), (x / 3, z / 3), (),
                                 shade(colour, light * (1.06 - 0.1 * (x / 60) ** 2 - 0.1 * (z / 42) ** 2)))
                          for x, z in ((x0, z0), (x1, z0), (x1, z1), (x0, z1))], UP)
    return surface


def line_picture():
    """A line with clear margins: the texture's filter smooths an edge that bare triangles would leave jagged."""
    return png(32, 32, lambda x, y: (245, 250, 245, 235 if 11 <= x < 21 else 0))


def _line(surface, points, half=0.25):
    def across(a, b):
        return unit((b[1] - a[1], 0, a[0] - b[0]))

    edges = []
    for i, (x, z) in enumerate(points):
        out = across(points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)])
        edges.append([Vertex(add((x, LINE_Y, z), scale(out, half * side)), (0.5 + side / 2, 0.5)) for side in (-1, 1)])
    for (a, b), (c, d) in zip(edges, edges[1:]):
        surface.face([a, b, d, c], UP)


def _arc(x, z, radius, start, end, steps):
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + radius * math.cos(a), z + radius * math.sin(a)) for a in angles]


def _straight(surface, a, b):
    steps = math.ceil(math.dist(a, b) / 12)
    _line(surface, [lerp(a, b, i / steps) for i in range(steps + 1)])


def lines():
    surface = Surface()
    _straight(surface, (0, -HALF_WIDTH), (0, HALF_WIDTH))
    _line(surface, _arc(0, 0, 9.15, 0, 360, 48))
    _line(surface, [(-0.12, 0), (0.12, 0)], half=0.42)
    for sign in (-1, 1):
        end = sign * HALF_LENGTH
        _straight(surface, (-HALF_LENGTH, sign * HALF_WIDTH), (HALF_LENGTH, sign * HALF_WIDTH))
        _straight(surface, (end, -HALF_WIDTH), (end, HALF_WIDTH))
        for depth, half in ((16.5, 20.16), (5.5, 9.16)):
            box = [(end, -half), (end - sign * depth, -half), (end - sign * depth, half), (end, half)]
            for a, b in zip(box, box[1:]):
                _straight(surface, a, b)
        spot, inwards = end - sign * 11, 90 + sign * 90
        _line(surface, [(spot - 0.12, 0), (spot + 0.12, 0)], half=0.42)
        _line(surface, _arc(spot, 0, 9.15, inwards - 53, inwards + 53, 14))
        for side in (-1, 1):
            middle = math.degrees(math.atan2(-side, -sign))
            _line(surface, _arc(end, side * HALF_WIDTH, 1, middle - 45, middle + 45, 4))
    return surface


def net_picture():
    return png(16, 16, lambda x, y: (240, 244, 250, 215 if x < 2 or y < 2 else 0))


def goals(frames):
    """Adds the posts and corner flags to `frames`, and returns the nets."""
    nets = Surface()
    white, half, top = (255, 255, 255), GOAL_HALF_WIDTH, GOAL_HEIGHT
    for sign in (-1, 1):
        front, back = sign * HALF_LENGTH, sign * (HALF_LENGTH + GOAL_DEPTH)
        outline = [(front, top), (front + sign * GOAL_DEPTH * 0.8, top - 0.15), (back, 0)]
        beam(frames, (front, top, -half - 0.06), (front, top, half + 0.06), 0.065, white, 6)
        beam(frames, (back, 0.02, -half), (back, 0.02, half), 0.03, white)
        for z in (-half, half):
            beam(frames, (front, GRASS_Y, z), (front, top, z), 0.065, white, 6)
            for a, b in zip(outline, outline[1:] + [(front, 0)]):
                beam(frames, (*a, z), (*b, z), 0.025, (205, 212, 222))
            nets.face([Vertex((x, y, z), (x * 6, y * 6)) for x, y in outline + [(front, 0)]], (0, 0, z))
            corner = math.copysign(HALF_WIDTH, z)
            beam(frames, (front, 0, corner), (front, 1.6, corner), 0.025, white)
            flag = [Vertex((front + x, y, corner + x / 2), colour=shade((255, 197, 61)))
                    for x, y in ((0, 1.6), (0.45, 1.4), (0, 1.25))]
            for facing in (-1, 1):
                frames.face(flag, (0, 0, facing))
        for a, b in zip(outline, outline[1:]):
            span = math.dist(a, b) * 6
            nets.face([Vertex((*p, z), (z * 6, v)) for p, z, v in ((a, -half, 0), (a, half, 0), (b, half, span),
                                                                   (b, -half, span))],
                      (sign, 1, 0))
    return nets
