"""Turns a few key poses into a clip of bone rotations.

A pose is a dict of channels, each a tuple of degrees (or, for `move`, of metres):

  hips, spine, head   forward lean, turn to the right, lean to the right
  la, ra              left and right arm: swing forward, raise outwards, twist outwards, bend the elbow
  ll, rl              left and right leg: swing forward, spread outwards, twist outwards, bend the knee, point the toes
  move                to the right, up, forward. Up is the clearance: at 0 the lowest part of the body is on the ground.
"""

import math
from collections import namedtuple

from skeleton import ARM_X, BONES
from vectors import about, add, clamp, compose, dot, inverse, length, rotate, scale, sub, unit

FRAMES_PER_SECOND = 30
FLAT = None  # In place of the toes' angle: the sole stays level.
REST = dict(hips=(0, 0, 0), spine=(0, 0, 0), head=(0, 0, 0), la=(0, 0, 0, 0), ra=(0, 0, 0, 0),
            ll=(0, 0, 0, 0, FLAT), rl=(0, 0, 0, 0, FLAT), move=(0, 0, 0))
UPPER_ARM, FOREARM = 0.275, 0.25

# The spheres that can touch the ground: bone, offset from it, radius.
CONTACTS = [('root', (0, -0.04, 0), 0.13), ('chest', (0, 0.08, 0), 0.13), ('head', (0, 0.1, 0), 0.11)] + [
    (side + bone, offset, radius) for side in ('L_', 'R_') for bone, offset, radius in (
        ('foot', (0, -0.085, -0.055), 0), ('foot', (0, -0.085, 0.18), 0), ('calf', (0, 0, 0), 0.055),
        ('thigh', (0, 0, 0), 0.09), ('uparm', (0, 0, 0), 0.06))]

Clip = namedtuple('Clip', 'times root_positions rotations loop')


def pose(base=REST, **channels):
    return {**base, **channels}


def mirror(p):
    def flipped(turn):
        return (turn[0], -turn[1], -turn[2])

    return dict(hips=flipped(p['hips']), spine=flipped(p['spine']), head=flipped(p['head']), la=p['ra'], ra=p['la'],
                ll=p['rl'], rl=p['ll'], move=(-p['move'][0], *p['move'][1:]))


def reach(out, height, forward, elbow=(1, -0.6, -0.4)):
    """The arm whose wrist lies there on the upright body, with the elbow pushed (outwards, up, forward)."""
    target = sub((out, height, forward), (ARM_X, 1.435, 0))
    distance = min(length(target), UPPER_ARM + FOREARM - 0.002)
    along = unit(target)
    aside = unit(sub(elbow, scale(along, dot(elbow, along))))
    cosine = (UPPER_ARM ** 2 + distance ** 2 - FOREARM ** 2) / (2 * UPPER_ARM * distance)
    upper = add(scale(along, cosine), scale(aside, math.sqrt(1 - cosine ** 2)))
    lower = unit(sub(scale(along, distance), scale(upper, UPPER_ARM)))
    swing, raised = math.degrees(math.atan2(upper[2], -upper[1])), math.degrees(math.asin(upper[0]))
    x, y, z = rotate(inverse(compose(about(0, -swing), about(2, raised))), lower)
    return (swing + 360 * (swing < -120), raised, math.degrees(math.atan2(x, z)), math.degrees(math.acos(-y)))


def _turn(angles, share=1.0):
    lean, turn, side = (angle * share for angle in angles)
    return compose(about(1, turn), about(0, lean), about(2, -side))


def _limb(swing, out, twist, sign):
    return compose(about(0, -swing), about(2, sign * out), about(1, sign * twist))


def _rotations(p):
    bones = {'root': _turn(p['hips']), 'Upperbody': _turn(p['spine'], 0.5), 'chest': _turn(p['spine'], 0.5),
             'neck': _turn(p['head'], 0.4), 'head': _turn(p['head'], 0.6)}
    for side, sign, arm, leg in (('L_', -1, p['la'], p['ll']), ('R_', 1, p['ra'], p['rl'])):
        upper = _limb(*arm[:3], sign)
        # The shoulder rises with the arm, which keeps the sleeve from pinching.
        shrug = about(2, sign * 22 * clamp((rotate(upper, (0, -1, 0))[1] + 0.7) / 1.7))
        bones.update({side + 'shoulder': shrug, side + 'uparm': compose(inverse(shrug), upper),
                      side + 'forearm': about(0, -arm[3]), side + 'thigh': _limb(*leg[:3], sign),
                      side + 'calf': about(0, leg[3]), side + 'foot': about(0, leg[4])})
    return bones


def _grounded_height(rotations):
    """The root's height at which the body just touches the ground."""
    placed = {'root': ((0, 0, 0), rotations['root'])}

    def place(bone):
        if bone not in placed:
            parent, rest = BONES[bone]
            origin, turn = place(parent)
            placed[bone] = (add(origin, rotate(turn, sub(rest, BONES[parent][1]))), compose(turn, rotations[bone]))
        return placed[bone]

    return max(radius - place(bone)[0][1] - rotate(place(bone)[1], offset)[1] for bone, offset, radius in CONTACTS)


def _resolved(p):
    """The pose with level soles worked out, and with the root's height in place of the clearance."""
    p = dict(p)
    for leg in ('ll', 'rl'):
        swing, _, _, knee, toes = p[leg]
        p[leg] = (*p[leg][:4], swing - knee - p['hips'][0] if toes is FLAT else toes)
    x, clearance, z = p['move']
    p['move'] = (x, _grounded_height(_rotations(p)) + clearance, z)
    return p


def _curve(times, values, loop):
    """A smooth function of time through the values that never overshoots them."""
    slopes = [(values[i + 1] - values[i]) / (times[i + 1] - times[i]) for i in range(len(times) - 1)]
    around = zip([slopes[-1] if loop else 0] + slopes, slopes + [slopes[0] if loop else 0])
    tangents = [2 * a * b / (a + b) if a * b > 0 else 0 for a, b in around]

    def at(time):
        i = max(i for i in range(len(slopes)) if times[i] <= time)
        span = times[i + 1] - times[i]
        t = (time - times[i]) / span
        return (values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t) +
                span * t * (1 - t) * (tangents[i] * (1 - t) - tangents[i + 1] * t))

    return at


def bake(keys, loop):
    """`keys` is {seconds: pose}. A loop ends on the pose that it begins with."""
    times, poses = list(keys), [_resolved(p) for p in keys.values()]
    curves = {channel: [_curve(times, values, loop) for values in zip(*(p[channel] for p in poses))]
              for channel in REST}
    count = min(max(round(times[-1] * FRAMES_PER_SECOND), 1), 48)
    frames = [times[-1] * i / count for i in range(count + 1)]
    clip = Clip(frames, [], {}, loop)
    for time in frames:
        p = {channel: [curve(time) for curve in group] for channel, group in curves.items()}
        rotations = _rotations(p)
        x, height, z = p['move']
        clip.root_positions.append((x, max(height, _grounded_height(rotations)), z))
        for bone, rotation in rotations.items():
            clip.rotations.setdefault(bone, []).append(rotation)
    return clip
