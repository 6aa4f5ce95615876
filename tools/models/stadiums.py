"""The seventeen stadiums, and the ambient light and fog that go with each."""

import math
import random
from collections import namedtuple

import pitch
from geometry import Surface, Vertex
from gltf import Model
from pictures import WHITE, darker, png, rgb
from pitch import beam, shade
from vectors import lerp

# `light` dims everything but the floodlit pitch.
Hour = namedtuple('Hour', 'zenith horizon grass light ambient')
DAY = Hour(rgb('3f86d8'), rgb('cfe5f5'), rgb('3da653'), 1.0, '#8C8E94')
DUSK = Hour(rgb('27356e'), rgb('f2a877'), rgb('379c4c'), 0.82, '#8C8280')
NIGHT = Hour(rgb('060c1a'), rgb('22406e'), rgb('2aa052'), 0.74, '#7C8290')

# `tiers` holds the rows of seats in each tier; `crowd` is the share of the seats that are taken.
Ground = namedtuple('Ground', 'hour seats tiers roof crowd chequered', defaults=(False,))
RED, BLUE, GREEN, GOLD, VIOLET, TEAL = map(rgb, ('c8323e', '2a62c4', '238f55', 'e0ac2e', '6e43b0', '1f9aa8'))
GROUNDS = (
    Ground(DAY, BLUE, (), False, 0),
    Ground(DAY, GREEN, (8,), False, 0.45),
    Ground(DUSK, RED, (8,), False, 0.55),
    Ground(DAY, BLUE, (12,), True, 0.6),
    Ground(NIGHT, TEAL, (12,), False, 0.65),
    Ground(DAY, RED, (16,), True, 0.7, True),
    Ground(DUSK, GOLD, (16,), True, 0.75),
    Ground(NIGHT, BLUE, (20,), True, 0.8),
    Ground(DAY, VIOLET, (12, 12), False, 0.8, True),
    Ground(DUSK, GREEN, (12, 12), True, 0.85),
    Ground(NIGHT, RED, (16, 12), True, 0.9),
    Ground(DAY, TEAL, (16, 12), True, 0),
    Ground(DAY, GOLD, (16, 16), True, 0.9, True),
    Ground(NIGHT, VIOLET, (16, 16), True, 0.92),
    Ground(DUSK, BLUE, (16, 12, 12), True, 0.95, True),
    Ground(DAY, RED, (16, 12, 16), True, 0.95),
    Ground(NIGHT, BLUE, (16, 16, 16), True, 0.98, True),
)

# The hoardings stand on a rounded rectangle; the stands follow it at growing distances.
STRAIGHT_X, STRAIGHT_Z, CORNER_RADIUS = 51, 32, 7.5
STAND_GAP, ROW_DEPTH, ROW_RISE, SEAT_WIDTH = 3.5, 0.85, 0.52, 0.5
CROWD_SEATS, CROWD_ROWS, SEAT_PIXELS = 32, 8, (6, 12)
CONCRETE, NAVY = rgb('8d97a6'), rgb('13233d')


def _outline(distance):
    """The (x, z) points of a closed ring at that distance behind the hoardings."""
    points = []
    for corner, (sx, sz) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        for step in range(5):
            angle = math.radians(90 * corner + 22.5 * step)
            radius = CORNER_RADIUS + distance
            points.append((sx * STRAIGHT_X + radius * math.cos(angle), sz * STRAIGHT_Z + radius * math.sin(angle)))
    ring = []
    for i, (a, b) in enumerate(zip(points, points[1:] + points[:1])):
        pieces = 4 if i % 5 == 4 else 1
        ring += [lerp(a, b, k / pieces) for k in range(pieces)]
    return ring + ring[:1]


def _band(surface, start, end, colours, tile=1, v=(1, 0)):
    """A strip all the way round between two (distance, height) edges, seen from the pitch. `tile` is metres to a u."""
    lower, upper = _outline(start[0]), _outline(end[0])
    rise, run = end[1] - start[1], end[0] - start[0]
    u = 0
    for i in range(len(lower) - 1):
        (ax, az), (bx, bz) = lower[i], lower[i + 1]
        span = math.dist(lower[i], lower[i + 1])
        middle = ((ax + bx) / 2, (az + bz) / 2)
        along = ((bx - ax) / span, (bz - az) / span)
        repeats = max(1, round(span / tile * 8)) / 8
        u -= repeats

        def vertex(point, height, row):
            offset = (point[0] - middle[0]) * along[0] + (point[1] - middle[1]) * along[1]
            return Vertex((point[0], height, point[1]), (u + (0.5 - offset / span) * repeats, v[row]), (), colours[row])

        surface.face([vertex(lower[i], start[1], 0), vertex(lower[i + 1], start[1], 0),
                      vertex(upper[i + 1], end[1], 1), vertex(upper[i], end[1], 1)],
                     (-along[1] * rise, run, along[0] * rise))


def crowd_picture(ground):
    noise = random.Random(GROUNDS.index(ground))
    shirts = [ground.seats] * 5 + [WHITE, WHITE, NAVY, NAVY, CONCRETE, RED, BLUE, GOLD, rgb('30343c')]
    skins = [rgb(c) for c in ('f3cfb3', 'e8b894', 'd6a074', 'b97f54', '7d4e31')]
    hair = [rgb(c) for c in ('201c1e', '3b281d', '654026', 'b08a4a')]
    # Keys: . the step behind, s seat, h hair, f face, b shirt.
    sitting = '...... ...... ..hh.. .hffh. ..ff.. .bbbb. bbbbbb bbbbbb bbbbbb fbbbbf .ssss. ......'.split()
    cheering = 'f....f b.hh.b b.ff.b b.ff.b bbbbbb .bbbb. .bbbb. .bbbb. .bbbb. .bbbb. .ssss. ......'.split()
    empty = ('...... ' * 4 + '.ssss. ' + 'sssss. ' * 6 + '......').split()
    steps = ('cccccc ' * 5 + '...... ').split() * 2
    seats = {}
    for place in ((column, row) for column in range(CROWD_SEATS) for row in range(CROWD_ROWS)):
        taken = noise.random() < ground.crowd
        figure = steps if place[0] == 0 else empty if not taken else cheering if noise.random() < 0.2 else sitting
        seats[place] = (figure, {'.': darker(lerp(ground.seats, NAVY, 0.6), 0.35), 's': darker(ground.seats, 0.15),
                                 'c': darker(CONCRETE, 0.2), 'h': noise.choice(hair), 'f': noise.choice(skins),
                                 'b': darker(noise.choice(shirts), noise.uniform(0.05, 0.4))})
    width, height = SEAT_PIXELS

    def pixel(x, y):
        figure, colours = seats[x // width, y // height]
        return colours[figure[y % height][x % width]]

    return png(CROWD_SEATS * width, CROWD_ROWS * height, pixel)


LETTERS = {'K': '#..# #.#. ##.. #.#. #..#', 'E': '#### #... ###. #... ####', 'L': '#... #... #... #... ####',
           'O': '.##. #..# #..# #..# .##.', 'A': '.##. #..# #### #..# #..#', 'G': '.### #... #.## #..# .###',
           'P': '###. #..# ###. #... #...', 'Y': '#..# #..# .### ...# ###.', '>': '#... ##.. .##. ##.. #...'}
HOARDINGS = (('KELO', NAVY, rgb('2fd67b')), ('>>>>', rgb('2fd67b'), NAVY), ('GOAL', rgb('f2f6fc'), BLUE),
             ('PLAY', BLUE, rgb('ffc53d')))


def hoarding_picture():
    def pixel(x, y):
        word, ground, ink = HOARDINGS[x // 128]
        column, row = (x % 128 - 16) // 5, (y - 6) // 4
        inked = 0 <= column < 20 and 0 <= row < 5 and (LETTERS[word[column // 5]].split()[row] + '.')[column % 5] == '#'
        return ink if inked else ground

    return png(128 * len(HOARDINGS), 32, pixel)


def _stands(ground, structure, crowd, roof):
    """Returns the distance and height of the top row."""
    light = ground.hour.light

    def wall(start, end, colour, lower=1.0, upper=1.0):
        _band(structure, start, end, (shade(colour, light * lower), shade(colour, light * upper)))

    edge = (STAND_GAP, 0)
    for tier, rows in enumerate(ground.tiers):
        front = (edge[0], edge[1] + (1.5 if tier == 0 else 2.2))
        wall(edge, front, NAVY, 0.7, 1.1)
        if tier > 0:
            rail = (front[0], front[1] + 0.9)
            wall(front, rail, ground.seats, 1.1, 1.2)
            front = rail
        edge = (front[0] + rows * ROW_DEPTH, front[1] + rows * ROW_RISE * (1 + 0.2 * tier))
        back_light = 0.6 if ground.roof and tier == len(ground.tiers) - 1 else 0.85
        _band(crowd, front, edge, (shade(WHITE, light), shade(WHITE, light * back_light)), CROWD_SEATS * SEAT_WIDTH,
              (rows * 3 // 4 / CROWD_ROWS, 0))
    top = (edge[0], edge[1] + (4 if ground.roof else 1.4))
    if ground.roof:
        # The boxes behind the last row, lit from inside, and the roof over the stand: its girders run out to the
        # fascia, which carries the seats' colour and a row of lamps.
        _band(roof, edge, top, (shade(WHITE, light * 0.9), shade(WHITE, light * 0.8)), 8, (1, 0.5))
        lip = (max(STAND_GAP + 2, top[0] - 15), top[1] + 2)
        _band(roof, top, lip, (shade(WHITE, light * 0.7), shade(WHITE, light)), 8, (0.5, 0))
        wall(lip, (lip[0], lip[1] + 0.5), ground.seats, 1.05, 1.05)
        wall((lip[0], lip[1] + 0.5), (lip[0], lip[1] + 1.4), rgb('e8edf4'), 0.95, 1)
        _roof_lights(structure, lip)
    else:
        wall(edge, top, CONCRETE, 0.55, 0.8)
    return top


def _lamp(structure, x, y, z, half_width, half_height):
    across = (z / math.hypot(x, z), -x / math.hypot(x, z))
    structure.face([Vertex((x + across[0] * half_width * u, y + half_height * v, z + across[1] * half_width * u),
                           colour=(1, 1, 0.93, 1)) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))], (-x, 0, -z))


def _roof_lights(structure, lip):
    ring = _outline(lip[0] - 1)
    for a, b in zip(ring, ring[1:]):
        pieces = round(math.dist(a, b) / 6)
        for k in range(pieces):
            x, z = lerp(a, b, (k + 0.5) / pieces)
            _lamp(structure, x, lip[1] - 0.4, z, 0.9, 0.4)


def _masts(ground, structure, distance, height):
    for x, z in _outline(distance + 2)[2::8]:
        beam(structure, (x, 0, z), (x, height, z), 0.4, darker(CONCRETE, 1 - ground.hour.light))
        for row in range(3):
            _lamp(structure, x * 0.99, height + row * 1.2 - 0.6, z * 0.99, 2.8, 0.42)


def _trees(structure, distance, light):
    noise = random.Random(3)
    ring = _outline(distance)
    for a, b in zip(ring, ring[1:]):
        for _ in range(round(math.dist(a, b) / 6)):
            x, z = (c * noise.uniform(1, 1.12) for c in lerp(a, b, noise.random()))
            size, leaves = noise.uniform(3.2, 5.2), lerp(rgb('2b7440'), rgb('5c9a45'), noise.random())
            structure.loft([[Vertex((x + size * r * math.cos(turn), size * y, z + size * r * math.sin(turn)),
                                    colour=shade(leaves, light * (0.5 + 0.25 * y + 0.08 * math.sin(turn))))
                             for turn in (2 * math.pi * i / 6 for i in range(7))]
                            for r, y in ((0.45, 0), (1, 0.8), (0.75, 1.7), (0, 2.2))], None)


SKY_RINGS = ((-3, 0), (4, 0.1), (9, 0.3), (13, 0.55), (20, 0.72), (30, 0.9), (50, 0.97), (90, 1))


def _sky(hour):
    """A dome whose picture runs from the horizon (the picture's foot) to the zenith (its head), four times round."""
    sky = Surface()
    rings = [[Vertex((420 * math.cos(rise) * math.cos(turn), 420 * math.sin(rise),
                      420 * math.cos(rise) * math.sin(turn)), (4 * i / 16, 1 - blend), (), shade(WHITE))
              for i, turn in ((i, 2 * math.pi * i / 16) for i in range(17))]
             for rise, blend in ((math.radians(d), b) for d, b in SKY_RINGS)]
    for lower, upper in zip(rings, rings[1:]):
        for i in range(16):
            sky.face([lower[i], lower[i + 1], upper[i + 1], upper[i]], tuple(-c for c in lower[i].position))
    return sky


def sky_picture(hour, width=256, height=128):
    """The sky from its zenith (top row) to the horizon: soft clouds low down by day and at dusk, stars at night."""
    noise = random.Random(hash(hour.zenith) & 0xFFFF)
    night = hour is NIGHT
    clouds = []
    for _ in range(0 if night else 16):  # Each cloud a cluster of puffs, flat at its foot.
        cx, cy, size = noise.uniform(0, width), noise.uniform(height * 0.6, height * 0.9), noise.uniform(5, 10)
        clouds += [(cx + noise.uniform(-2.5, 2.5) * size, cy - noise.uniform(0, 0.8) * size, size * noise.uniform(0.8, 1.5))
                   for _ in range(5)]
    stars = {(noise.randrange(width), noise.randrange(int(height * 0.75))): noise.uniform(0.4, 1)
             for _ in range(140 if night else 0)}
    cloud_ink = lerp(WHITE, hour.horizon, 0.15) if hour is DAY else rgb('f4b48c')

    def pixel(x, y):
        colour = lerp(hour.zenith, hour.horizon, (y / (height - 1)) ** 1.6)
        clear = 1.0
        for cx, cy, r in clouds:
            dx = min(abs(x - cx), width - abs(x - cx))  # The picture goes round, so the clouds wrap too.
            d = (dx * dx + (y - cy) * (y - cy) * 2.2) / (r * r)
            if d < 1:
                clear *= d ** 0.6
        cover = 1 - clear
        colour = lerp(colour, cloud_ink, min(1.0, cover * 1.3) * (0.9 if hour is DAY else 0.7))
        twinkle = stars.get((x, y))
        if twinkle:
            colour = lerp(colour, WHITE, twinkle)
        return colour

    return png(width, height, pixel)


def roof_picture(width=128, height=128):
    """The roof's underside in the picture's lower half, girders running to the fascia across panels that the
    floodlights catch; in its upper half the glazed boxes behind the last row, lit from inside."""
    steel, panel, glass, frame = rgb('3a4a63'), rgb('1c283d'), rgb('f2d79a'), rgb('2a3447')

    def pixel(x, y):
        if y < height // 2:  # The boxes: a band of windows between concrete.
            if y < 10 or y > height // 2 - 10:
                return darker(CONCRETE, 0.35)
            window = (x % 32) < 28 and 14 < y < height // 2 - 14
            return lerp(glass, rgb('c98a55'), (y % 20) / 40) if window else frame
        v = y - height // 2
        if x % 32 < 5:  # A girder, lit along its edge.
            return lighter_steel if x % 32 < 2 else steel
        if v % 16 < 2:  # Purlins across the girders.
            return darker(steel, 0.1)
        return lerp(panel, rgb('2a3a55'), v / (height // 2))

    lighter_steel = lerp(steel, WHITE, 0.3)
    return png(width, height, pixel)


def stadium(ground, pictures):
    model = Model()
    hour = ground.hour
    structure, crowd, hoardings = Surface(), Surface(), Surface()
    _band(hoardings, (0, pitch.GRASS_Y), (0, 0.95), (shade(WHITE),) * 2, 20)
    _band(structure, (0.1, 0.95), (0.1, pitch.GRASS_Y), (shade(NAVY),) * 2)
    roof = Surface()
    distance, height = _stands(ground, structure, crowd, roof) if ground.tiers else (STAND_GAP, 0)
    if not ground.roof:
        _masts(ground, structure, distance, height + 17)
    if height < 9:
        _trees(structure, distance + 10, hour.light)
    lawn = shade(hour.grass, 0.7 * hour.light)
    _band(structure, (0, -0.08), (380, -0.08), (lawn, lawn))
    nets = pitch.goals(structure)

    def add(name, surface, **material):
        if surface.faces:
            model.node(name, mesh=model.mesh((surface, model.material(name, 'Baked', **material))))

    add('Field 1', pitch.grass(hour.grass, ground.chequered, STRAIGHT_X + CORNER_RADIUS, STRAIGHT_Z + CORNER_RADIUS),
        picture=pictures['grass'], fog=False)
    add('Lines', pitch.lines(), picture=pictures['line'], alpha='BLEND', order=2500, fog=False)
    add('Hoardings', hoardings, picture=pictures['hoardings'])
    add('Crowd', crowd, picture=crowd_picture(ground))
    add('Structure', structure, order=2100)
    add('Roof', roof, picture=pictures['roof'], order=2100)
    add('Sky', _sky(hour), picture=pictures[hour], order=2400, fog=False)
    add('Nets', nets, picture=pictures['net'], alpha='BLEND', two_sided=True)
    return model.glb()


def _settings(component, default, entry, describe):
    """A layout with the default, and a list by stadium id in which entry 0 is never used."""
    rows = ''.join('    <%s %s/>\n' % (entry, describe(ground.hour)) for ground in GROUNDS[:1] + GROUNDS)
    return ('<node name="{0}">\n  <{0}>\n    {1}\n{2}  </{0}>\n</node>\n'.format(component, default, rows)).encode()


def files():
    pictures = dict(grass=pitch.grass_picture(), line=pitch.line_picture(), net=pitch.net_picture(),
                    hoardings=hoarding_picture(), roof=roof_picture())
    pictures.update({hour: sky_picture(hour) for hour in (DAY, DUSK, NIGHT)})
    for number, ground in enumerate(GROUNDS, 1):
        yield 'bundles/stadium%d/stadiummodel.glb' % number, stadium(ground, pictures)
    yield 'assets/Common/CrossOver/AmbientLightManager.xml', _settings(
        'AmbientLightManager', '<eDefaultAmbientLightSetting Color="#808080"/>', 'eStadiumAmbientLightSettings',
        lambda hour: 'Color="%s"' % hour.ambient)
    yield 'assets/Common/CrossOver/FogManager.xml', _settings(
        'FogManager', '<eDefaultFogSetting IsEnable="false"/>', 'eStadiumFogSettings',
        lambda hour: 'IsEnable="true" Color="#%s" StartDistance="40" EndDistance="520"' % bytes(hour.horizon).hex())
