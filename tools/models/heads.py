"""Heads and hair. All heads share one skull above the eyes, so that any hair fits any head."""

import math
import random
from collections import namedtuple

from geometry import Surface, Vertex
from skeleton import skinned_model, weights
from vectors import add, clamp, lerp, scale, sub, unit

ON_HEAD = weights(head=1)
CENTRE = (0, 1.70, 0)
CROWN = (0, 1.817, -0.006)
# Degrees from the nose; closer together on the face.
HALF_TURN = (0, 22, 50, 84, 116, 148, 180)
ANGLES = [-a for a in reversed(HALF_TURN[1:])] + list(HALF_TURN)

# The face picture covers 0.2 m across and 0.28 m upwards from this height.
FACE_WIDTH, FACE_BOTTOM, FACE_HEIGHT = 0.2, 1.54, 0.28

# height, half width, depth in front, depth behind
SKULL = ((1.660, 0.082, 0.098, 0.088), (1.708, 0.084, 0.099, 0.100), (1.757, 0.081, 0.094, 0.098),
         (1.796, 0.058, 0.064, 0.073))

Shape = namedtuple('Shape', 'chin_y chin_half jaw_half cheek_half nose_length nose_half')
SHAPES = (
    Shape(1.556, 0.030, 0.060, 0.075, 0.022, 0.017),  # oval
    Shape(1.556, 0.038, 0.069, 0.079, 0.021, 0.018),  # square
    Shape(1.550, 0.024, 0.053, 0.071, 0.026, 0.015),  # long
    Shape(1.561, 0.033, 0.065, 0.081, 0.018, 0.020),  # round
    Shape(1.554, 0.022, 0.055, 0.076, 0.021, 0.016),  # pointed
    Shape(1.552, 0.035, 0.066, 0.076, 0.024, 0.021),  # heavy
)


def _on_section(section, degrees):
    y, half, front, back = section
    angle = math.radians(degrees)
    depth = math.cos(angle)
    return (half * math.sin(angle), y, front * depth ** 0.72 if depth > 0 else back * depth)


def _face_vertex(position, across=None):
    across = position[0] if across is None else across
    return Vertex(position, (0.5 - across / FACE_WIDTH, 1 - (position[1] - FACE_BOTTOM) / FACE_HEIGHT), ON_HEAD)


def _head_ring(section, tilt=0.0):
    """The face is projected from the front; behind the ears the picture's plain edge is stretched round."""
    ring = []
    for degrees in ANGLES:
        x, y, z = _on_section(section, degrees)
        position = (x, y + tilt * (1 - math.cos(math.radians(degrees))) / 2, z)
        ring.append(_face_vertex(position, math.copysign(0.098, degrees) if abs(degrees) > 90 else x))
    return ring


def _nose(surface, shape):
    bridge, tip = _face_vertex((0, 1.700, 0.098)), _face_vertex((0, 1.645, 0.099 + shape.nose_length))
    base = _face_vertex((0, 1.632, 0.099))
    for sign in (-1, 1):
        wing = _face_vertex((sign * shape.nose_half, 1.638, 0.095))
        surface.face([bridge, wing, tip], (sign, 0.3, 1), 'nose')
        surface.face([wing, base, tip], (0, -1, 0.5), 'nose')


def _ears(surface):
    for sign in (-1, 1):
        def point(x, y, z):
            return Vertex((sign * x, y, z), (0.02, 0.03), ON_HEAD)

        rim = [point(0.081, 1.694, 0.008), point(0.098, 1.703, -0.014), point(0.099, 1.674, -0.019),
               point(0.087, 1.644, -0.004), point(0.078, 1.65, 0.008)]
        surface.face(rim, (sign, 0, 1), 'ear')
        surface.fan(rim[:4], point(0.074, 1.672, -0.022), (sign * 0.082, 1.672, -0.004), 'ear')


def head(shape):
    surface = Surface()
    rings = [_head_ring((shape.chin_y, shape.chin_half, 0.084, 0.0), 0.03),
             _head_ring((shape.chin_y + 0.022, shape.jaw_half, 0.096, 0.045), 0.04),
             _head_ring((1.618, shape.cheek_half, 0.100, 0.068), 0.018)] + [_head_ring(s) for s in SKULL]
    surface.loft(rings, 'head', inside=(0, 1.68, 0.01))
    surface.fan(rings[-1], _face_vertex(CROWN), CENTRE, 'head')
    _nose(surface, shape)
    _ears(surface)
    return surface


def _skull_point(degrees, y):
    sections = ((1.56, 0.072, 0.09, 0.075),) + SKULL
    lower, upper = next(((a, b) for a, b in zip(sections, sections[1:]) if y <= b[0]), sections[-2:])
    return _on_section(lerp(lower, upper, (y - lower[0]) / (upper[0] - lower[0])), degrees)


# `line` is the hairline's height at each angle of HALF_TURN. `sides` and `top` are thicknesses; `quiff` lifts the
# front, `ridge` the middle, `sweep` one side; `rough` is the random unevenness; `edge` the thickness at the hairline.
Style = namedtuple('Style', 'line sides top quiff ridge sweep rough edge extra',
                   defaults=(0, 0, 0, 0, 0.0035, None))
SHORT = (1.760, 1.762, 1.752, 1.690, 1.690, 1.630, 1.618)
HIGH = (1.764, 1.765, 1.758, 1.715, 1.705, 1.665, 1.655)
LONG = (1.764, 1.756, 1.722, 1.625, 1.585, 1.565, 1.560)
STYLES = (
    Style(SHORT, 0.008, 0.016, quiff=0.008, rough=0.002),  # short crop
    Style(SHORT, 0.006, 0.006),  # buzz cut
    Style(SHORT, 0.008, 0.018, quiff=0.024, sweep=0.016),  # side parting
    Style(SHORT, 0.007, 0.016, quiff=0.008, rough=0.004, extra='spikes'),
    Style(SHORT, 0.036, 0.046, rough=0.004, edge=0.004),  # afro
    Style(LONG, 0.019, 0.015, sweep=0.005, rough=0.002, edge=0.016),  # shoulder length
    Style(HIGH, 0.004, 0.008, extra='knot'),
    Style(HIGH, 0.003, 0.012, ridge=0.02, rough=0.003),  # crest
    Style((1.730, 1.737, 1.728, 1.688, 1.68, 1.625, 1.612), 0.014, 0.018, rough=0.003, edge=0.011),  # fringe
    Style(HIGH, 0.004, 0.034, quiff=0.012, rough=0.007),  # curly top
    Style(SHORT, 0.006, 0.009, extra='tail'),
    Style((1.776, 1.787, 1.770, 1.692, 1.69, 1.635, 1.625), 0.006, 0.005),  # receding
)


def _hair_rings(style, noise):
    rings = [[] for _ in range(len(SKULL) + 1)]
    bumps = {}
    for i, degrees in enumerate(ANGLES):
        line = style.line[HALF_TURN.index(abs(degrees))]
        front = clamp(math.cos(math.radians(degrees)))
        for row, ring in enumerate(rings):
            # Rows keep to the skull's own where they can, so that thin hair never dips into it.
            y = line if row == 0 else max(SKULL[row - 1][0], line + (SKULL[-1][0] - line) * row * 0.13)
            base = _skull_point(degrees, y)
            height = clamp((y - 1.735) / 0.055)
            thickness = style.sides + (style.top - style.sides) * height
            thickness += style.ridge * clamp(1 - abs(base[0]) / 0.034) * clamp((y - 1.66) / 0.1)
            thickness += style.sweep * height * clamp(0.5 + base[0] / 0.1) * (0.4 + front)
            thickness += bumps.setdefault((row, degrees % 360), noise.uniform(-0.5, 1)) * style.rough * (0.3 + height)
            thickness = style.edge if row == 0 else max(0.005, thickness * clamp(0.45 + (y - line) / 0.04))
            outwards = unit(sub(base, (0, min(y, CENTRE[1]), 0)))
            position = add(base, scale(outwards, thickness))
            position = add(position, scale((0, 0.85, 0.6), style.quiff * front ** 2 * (0, 0.5, 0.9, 1, 0.7)[row]))
            ring.append(Vertex(position, (i / (len(ANGLES) - 1), 0.97 - 0.2 * row), ON_HEAD))
    return rings


def _tuft(surface, sections, tip, group):
    """A closed lock of hair through sections of (centre, radius)."""
    rings = [[Vertex(add(centre, (r * math.cos(a), r * 0.7 * math.sin(a), r * 0.7 * math.sin(a) * lean)),
                     (a / 12, 0.8 - 0.3 * row), ON_HEAD) for a in (2 * math.pi * i / 5 for i in range(6))]
             for row, (centre, r, lean) in enumerate(sections)]
    surface.loft(rings, group)
    surface.fan(rings[-1], Vertex(tip, (0.25, 0.1), ON_HEAD), sections[-1][0], group)


def _spikes(surface, rings, crown):
    ring = rings[-1]
    for i in range(1, len(ring) - 1):
        for base in ([ring[i], ring[i + 1], crown], [ring[i], rings[-2][i], ring[i - 1]])[:2 if 3 < i < 10 else i % 2]:
            middle = lerp(lerp(base[0].position, base[1].position, 0.5), base[2].position, 0.3)
            tip = add(middle, add(scale(unit(sub(middle, CENTRE)), 0.016), (0, 0.02, 0.006)))
            surface.fan(base + base[:1], Vertex(tip, (base[0].uv[0], 0.3), ON_HEAD), middle, 'spike')


def hair(style):
    surface = Surface()
    rings = _hair_rings(style, random.Random(STYLES.index(style)))
    crown = Vertex(add(CROWN, (style.sweep * 0.6, style.top + style.ridge + style.quiff * 0.3, 0)), (0.5, 0.03),
                   ON_HEAD)
    surface.loft(rings, 'hair', inside=CENTRE)
    surface.fan(rings[-1], crown, CENTRE, 'hair')
    if style.extra == 'spikes':
        _spikes(surface, rings, crown)
    elif style.extra == 'knot':
        _tuft(surface, [((0, 1.80, -0.045), 0.018, 1), ((0, 1.835, -0.068), 0.036, 1)], (0, 1.862, -0.088), 'knot')
    elif style.extra == 'tail':
        _tuft(surface, [((0, 1.74, -0.09), 0.016, 0.2), ((0, 1.70, -0.135), 0.03, -1)], (0, 1.56, -0.125), 'tail')
    return surface


def _model(name, surface):
    """A little broader than life and set low on the neck, so that the face still reads on a small card."""
    return skinned_model(name, surface.moved(lambda p: (p[0] * 1.1, p[1] - 0.012, p[2] * 1.03)))


def files():
    for number, shape in enumerate(SHAPES):
        yield 'bundles/model_head_0_%d/head_%04d.glb' % (len(SHAPES) - 1, number), _model('head_mesh', head(shape))
    for number, style in enumerate(STYLES):
        yield 'bundles/model_hair_0_%d/hair_%04d.glb' % (len(STYLES) - 1, number), _model('hair', hair(style))
    yield 'assets/Common/Player/NothingDummy/head_99999.glb', _model('head_mesh', head(SHAPES[0]))
    yield 'assets/Common/Player/NothingDummy/hair_99999.glb', _model('hair', hair(STYLES[0]))
