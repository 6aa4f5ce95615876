"""Vectors and quaternions as tuples, in the game's space: left-handed, x right, y up, z forward."""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    size = length(a)
    return scale(a, 1 / size) if size > 1e-12 else (0.0, 1.0, 0.0)


def mean(points):
    return tuple(sum(axis) / len(points) for axis in zip(*points))


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def about(axis, degrees):
    """The rotation about axis 0 (x), 1 (y) or 2 (z)."""
    half = math.radians(degrees) / 2
    rotation = [0.0, 0.0, 0.0, math.cos(half)]
    rotation[axis] = math.sin(half)
    return tuple(rotation)


def compose(first, *others):
    """The product of rotations; the last one is applied first."""
    x, y, z, w = first
    for a, b, c, d in others:
        x, y, z, w = (w * a + x * d + y * c - z * b, w * b - x * c + y * d + z * a,
                      w * c + x * b - y * a + z * d, w * d - x * a - y * b - z * c)
    return (x, y, z, w)


def inverse(q):
    return (-q[0], -q[1], -q[2], q[3])


def rotate(q, v):
    t = scale(cross(q, v), 2)
    return add(add(v, scale(t, q[3])), cross(q, t))
