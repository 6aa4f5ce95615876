"""The bodies of field players and keepers, mapped onto the 256 x 256 kit atlas."""

import math

from geometry import Surface, Vertex
from skeleton import ARM_X, LEG_X, SIDES, skinned_model, weights
from vectors import add

# Areas of the atlas in pixels from its top left: x, y, width, height.
SHORTS = (4, 4, 120, 120)
SOCKS = (130, 2, 60, 60)
BOOTS = (130, 66, 60, 60)
GLOVES = (194, 66, 60, 60)
SKIN = (194, 2, 60, 60)
SLEEVE = (88, 130, 36, 76)
COLLAR = (92, 222, 28, 24)
SHIRT_FRONT = (2, 195, 76, 60)
# The keeper's number is stamped 18 pixels further left, so his back lies there too.
SHIRT_BACK = {False: (39, 129, 36, 62), True: (21, 129, 36, 62)}

SHIRT_HALF_WIDTH, SHIRT_TOP, SHIRT_HEM = 0.195, 1.535, 0.93

# height, half width, depth in front, depth behind, bones
TORSO = (
    (SHIRT_HEM, 0.186, 0.122, 0.132, weights(root=1)),
    (1.10, 0.157, 0.108, 0.100, weights(Upperbody=0.8, root=0.2)),
    (1.28, 0.176, 0.128, 0.112, weights(chest=0.8, Upperbody=0.2)),
    (1.40, 0.190, 0.120, 0.116, weights(chest=1)),
    (1.476, 0.170, 0.072, 0.088, weights(chest=1)),
)


def _uv(area, u, v):
    return ((area[0] + u * area[2]) / 256, (area[1] + v * area[3]) / 256)


def _squared(value, power=0.8):
    """Pushes a circle's coordinate outwards, for a section between an ellipse and a box."""
    return math.copysign(abs(value) ** power, value) if abs(value) > 1e-9 else 0


def _neckline(angle, inset=0.0, rise=0.0):
    dip = max(0, math.cos(angle)) ** 3
    return ((0.08 - inset) * math.sin(angle), 1.528 - 0.05 * dip + rise,
            -0.008 + (0.070 + 0.022 * dip - inset) * math.cos(angle))


def _torso(surface, keeper):
    for area, start in ((SHIRT_FRONT, -90), (SHIRT_BACK[keeper], 90)):
        # Both panels run against x. That mirrors the back, where the units digit is stamped left of the tens.
        def vertex(p, bones):
            return Vertex(p, _uv(area, 0.5 - p[0] / SHIRT_HALF_WIDTH / 2,
                                 (SHIRT_TOP - p[1]) / (SHIRT_TOP - SHIRT_HEM)), bones)

        angles = [math.radians(start + 30 * i) for i in range(7)]
        rings = []
        for y, half, front, back, bones in TORSO:
            ring = []
            for a in angles:
                sag = 0.028 * max(0, math.cos(a)) ** 3 if y > 1.45 else 0
                depth = (front + sag * 1.2 if math.cos(a) > 0 else back) * _squared(math.cos(a))
                ring.append(vertex((half * _squared(math.sin(a)), y - sag, depth), bones))
            rings.append(ring)
        rings.append([vertex(_neckline(a), weights(chest=1)) for a in angles])
        surface.loft(rings, 'shirt', inside=(0, 1.25, 0))
    angles = [math.radians(30 * i) for i in range(13)]
    surface.loft([[Vertex(_neckline(a, inset, rise), _uv(COLLAR, 0.5, v), weights(chest=1)) for a in angles]
                  for inset, rise, v in ((-0.008, -0.006, 1), (0.014, 0.014, 0))], 'collar', inside=(0, 1.42, 0))


def _rings(area, sections, sign, sides=6):
    """From sections of (x, y, z, half width, half depth, v, bones). u is 0 in front and 0.25 on the outer side."""
    rings = []
    for x, y, z, rx, rz, v, bones in sections:
        angles = [2 * math.pi * i / sides for i in range(sides + 1)]
        rings.append([Vertex((sign * (x + rx * math.sin(a)), y, z + rz * math.cos(a)), _uv(area, i / sides, v), bones)
                      for i, a in enumerate(angles)])
    return rings


def _tube(surface, area, sections, group, sign=1, sides=6):
    rings = _rings(area, sections, sign, sides)
    surface.loft(rings, group)
    return rings


def _bones(side, **shares):
    return tuple((name if name in ('root', 'chest') else side + name, share) for name, share in shares.items())


def _sleeve(surface, side, sign, sections):
    """Its top ring slants into the armpit, and a cone carries the slope of the shoulder out to it."""
    cap = (ARM_X - 0.008, 1.425, -0.003, 0.06, 0.068, 0.2, _bones(side, uparm=0.75, shoulder=0.25))
    rings = _rings(SLEEVE, [cap] + sections, sign)
    rings[0] = [v._replace(position=add(v.position, (0, 0.5 * (sign * v.position[0] - cap[0]), 0))) for v in rings[0]]
    surface.loft(rings, 'shirt')
    top = Vertex((sign * 0.135, 1.499, -0.008), _uv(SLEEVE, 0.5, 0), _bones(side, chest=0.7, shoulder=0.3))
    surface.fan(rings[0], top, (sign * 0.17, 1.42, 0), 'shirt')


def _arm(surface, side, sign, keeper):
    x = ARM_X
    upper, elbow, lower = _bones(side, uparm=1), _bones(side, uparm=0.5, forearm=0.5), _bones(side, forearm=1)
    wrist, hand = _bones(side, forearm=0.6, hand=0.4), _bones(side, hand=1)
    if keeper:
        _sleeve(surface, side, sign, [(x, 1.29, 0, 0.056, 0.058, 0.4, upper), (x, 1.16, 0, 0.047, 0.047, 0.6, elbow),
                                      (x, 1.07, 0, 0.048, 0.048, 0.75, lower), (x, 0.93, 0, 0.034, 0.034, 1, wrist)])
    else:
        _sleeve(surface, side, sign, [(x, 1.36, 0, 0.066, 0.066, 0.5, upper), (x, 1.265, 0, 0.059, 0.06, 1, upper)])
        _tube(surface, SKIN, [(x, 1.30, 0, 0.050, 0.052, 0.3, upper), (x, 1.16, 0, 0.041, 0.041, 0.6, elbow),
                              (x, 1.08, 0, 0.045, 0.045, 0.6, lower), (x, 0.92, 0, 0.026, 0.029, 0.6, wrist)],
              side + 'arm', sign)
    area, size, group = (GLOVES, 1.35, side + 'glove') if keeper else (SKIN, 1, side + 'arm')
    cuff = (x, 0.945, 0, 0.038, 0.04, 0, wrist) if keeper else (x, 0.92, 0, 0.026, 0.029, 0.6, wrist)
    rings = _tube(surface, area, [cuff, (x + 0.002, 0.845, 0.002, 0.023 * size, 0.047 * size, 0.6, hand),
                                  (x - 0.014, 0.79 - 0.02 * size, 0.004, 0.015 * size, 0.033 * size, 1, hand)],
                  group, sign)
    surface.face(rings[-1][:-1], (0, -1, 0), group)
    thumb = Vertex((sign * (x - 0.026), 0.825, 0.066 * size), _uv(area, 0.6, 0.7), hand)
    root = [rings[0][0], rings[1][0], rings[1][5], rings[0][5], rings[0][0]]
    surface.fan(root, thumb, (sign * x, 0.87, 0.01), group)


def _leg(surface, side, sign):
    x = LEG_X
    thigh, knee, calf = _bones(side, thigh=1), _bones(side, thigh=0.55, calf=0.45), _bones(side, calf=1)
    _tube(surface, SHORTS, [(0.062, 1.0, -0.004, 0.092, 0.098, 0, _bones(side, root=1)),
                            (0.084, 0.86, -0.006, 0.100, 0.116, 0.4, _bones(side, root=0.35, thigh=0.65)),
                            (x + 0.004, 0.665, 0.004, 0.090, 0.096, 1, thigh)], side + 'shorts', sign, sides=8)
    _tube(surface, SKIN, [(x, 0.71, 0.004, 0.078, 0.081, 0.3, thigh), (x, 0.525, 0.008, 0.059, 0.06, 0.6, knee),
                          (x, 0.44, 0, 0.054, 0.054, 0.6, calf)], side + 'leg', sign)
    _tube(surface, SOCKS, [(x, 0.455, 0, 0.059, 0.06, 0, calf), (x, 0.345, -0.01, 0.063, 0.067, 0.3, calf),
                           (x, 0.17, -0.004, 0.04, 0.042, 0.75, calf),
                           (x, 0.06, 0, 0.038, 0.044, 1, _bones(side, calf=0.3, foot=0.7))], side + 'sock', sign)


def _boot(surface, side, sign):
    """u runs from heel to toe, v from the laces down to the sole."""
    rings = []
    for z, half, top, u in ((-0.062, 0.03, 0.092, 0), (0.035, 0.048, 0.108, 0.35), (0.13, 0.05, 0.056, 0.72),
                            (0.2, 0.026, 0.03, 1)):
        outline = ((0.5, 1, 0), (1, 0.45, 0.5), (0.85, 0, 1), (-0.85, 0, 1), (-1, 0.45, 0.5), (-0.5, 1, 0), (0.5, 1, 0))
        rings.append([Vertex((sign * (LEG_X + half * across), top * up, z), _uv(BOOTS, u, v), _bones(side, foot=1))
                      for across, up, v in outline])
    surface.loft(rings, side + 'boot')
    surface.face(rings[0][:-1], (0, 0, -1), side + 'boot')
    surface.face(rings[-1][:-1], (0, 0, 1), side + 'boot')


def body(keeper):
    surface = Surface()
    _torso(surface, keeper)
    _tube(surface, SKIN, [(0, 1.62, -0.004, 0.06, 0.058, 0, weights(head=0.7, neck=0.3)),
                          (0, 1.53, -0.008, 0.062, 0.061, 0.35, weights(neck=0.5, chest=0.5)),
                          (0, 1.46, 0, 0.085, 0.084, 0.6, weights(chest=1))], 'neck', sides=8)
    for side, sign in SIDES:
        _arm(surface, side, sign, keeper)
        _leg(surface, side, sign)
        _boot(surface, side, sign)
    return surface


def files():
    for keeper in (False, True):
        yield 'bundles/model_body_0_0/body_0000_%d.glb' % keeper, skinned_model('body', body(keeper))
