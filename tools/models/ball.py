"""The ball, and the soft shadow that lies under it and under the footballers."""

import itertools
import math

from geometry import Surface, Vertex
from gltf import Model
from pictures import png
from vectors import clamp, dot, lerp, scale, unit

RADIUS = 0.11
LIGHT, DARK = (1, 1, 1, 1), (0.09, 0.11, 0.2, 1)


def _panels():
    """A truncated icosahedron: a dark pentagon at each corner and a light hexagon on each face."""
    golden = (1 + math.sqrt(5)) / 2
    corners = [unit(p[i:] + p[:i]) for p in itertools.product((0,), (-1, 1), (-golden, golden)) for i in range(3)]
    near = {a: [b for b in corners if 0.4 < dot(a, b) < 0.5] for a in corners}
    for a in corners:
        ring = [near[a][0]]
        while len(ring) < 5:
            ring.append(next(b for b in near[a] if b not in ring and b in near[ring[-1]]))
        yield a, [lerp(a, b, 1 / 3) for b in ring], DARK
    for a, b, c in itertools.combinations(corners, 3):
        if b in near[a] and c in near[a] and c in near[b]:
            rim = [lerp(p, q, t) for p, q in ((a, b), (b, c), (c, a)) for t in (1 / 3, 2 / 3)]
            yield lerp(lerp(a, b, 0.5), c, 1 / 3), rim, LIGHT


def ball():
    surface = Surface()
    for middle, rim, colour in _panels():
        points = [Vertex(scale(unit(p), RADIUS), colour=colour) for p in [middle] + rim + rim[:1]]
        surface.fan(points[1:], points[0], (0, 0, 0), 'ball')
    model = Model()
    model.node('BallMesh', mesh=model.mesh((surface, model.material('ball', 'SelfLit', colour=(0.55, 0.55, 0.55, 1)))))
    return model.glb()


def _shadow(x, y):
    inside = clamp((1 - math.hypot(x - 15.5, y - 15.5) / 15.5) * 1.25)
    return (0, 8, 4, 125 * inside * inside * (3 - 2 * inside))


def files():
    yield 'assets/Common/Ball/ball.glb', ball()
    yield 'assets/Common/Player/Texture/shadow.png', png(32, 32, _shadow)
