"""Skin, hair and face pictures. Faces are drawn in millimetres: x from the nose, y up from below the chin."""

import math
import random

from pictures import Drawing, WHITE, darker, lighter, mirrored, png, rgb
from vectors import lerp

SKINS = [rgb(c) for c in ('efc6a8', 'e8b894', 'd6a074', 'b97f54', '935d3b', '6b4229')]
HAIR_COLOURS = [rgb(c) for c in ('201c1e', '3b281d', '654026', 'a0733f', 'd9b464', 'a94a22', '8f9197', 'e8e2d2')]
HAIR_TEXTURES = ('straight', 'wavy', 'curly')
SHADE, INK = rgb('5a2416'), rgb('1d1310')
EYE_X, EYE_Y, BROW_Y, MOUTH_Y = 34, 147, 163, 68
SIZE = 256

# half width, opening, slant of the outer corner, iris
EYES = ((15, 9.0, 0.5, '4a2c18'), (15.5, 7.6, 2, '2a1a12'), (14.5, 9.8, 0, '3f74a3'), (15.5, 8.2, -1, '4f7245'),
        (15.5, 6.8, 2.8, '21150f'), (15, 9.8, 1, '33200f'), (14.5, 8.0, 1, '66808f'), (16, 8.8, 1.6, '7a5426'))
# thickness, arch, rise of the outer end, colour
EYEBROWS = ((7.5, 2, 2, '2a1c15'), (9.5, 1, 3, '1c1513'), (6, 3.5, 1, '2f2018'), (8, 1, 6, '1f1714'),
            (7, 2, 2, '7c5a30'), (8, 2.5, 1, '54341e'))
# half width, lift of the corners, lip thickness
MOUTHS = ((24, 2, 5), (26, 3.5, 4.5), (22, 1, 5), (25, 2, 8), (25, 1, 3.5), (23, 3, 7))
WRINKLES, BEARDS = 4, 6
# skin, wrinkle, eye, eyebrow, mouth, beard
WHOLE_FACES = {1: (1, 1, 2, 4, 1, 1), 2: (4, 2, 5, 1, 3, 4)}


def _layer():
    return Drawing(SIZE, SIZE, origin=(SIZE / 2, SIZE), zoom=(SIZE / 200, -SIZE / 280))


def _both(draw, points, *style):
    draw(points, *style)
    draw(mirrored(points), *style)


def base(face, number):
    skin = SKINS[number]
    face.ground(skin)
    face.rect(-100, 262, 12, 18, lerp(skin, rgb('a04a36'), 0.14))  # the ears
    for sign in (-1, 1):
        face.blob(sign * 33, EYE_Y + 4, 27, 17, SHADE, 0.24)
        face.blob(sign * 50, 108, 24, 20, rgb('d9584a'), 0.13)
        face.blob(sign * 68, 78, 16, 30, SHADE, 0.10)
        face.blob(sign * 14, 116, 7, 24, SHADE, 0.13)
        face.ellipse(sign * 8.5, 96, 4.6, 2.2, darker(SHADE, 0.4), 0.6)
    face.blob(0, 92, 20, 7, SHADE, 0.3)
    face.blob(0, 122, 5, 26, WHITE, 0.12)
    face.blob(0, 195, 46, 20, WHITE, 0.07)
    face.blob(0, 51, 17, 6, SHADE, 0.2)


def wrinkle(face, number):
    if number in (1, 3):
        _both(face.stroke, [(20, 100), (31, 88, 33, 72)], SHADE, 2.2, 0.2)
    if number in (2, 3):
        _both(face.stroke, [(22, 135), (35, 129, 48, 136)], SHADE, 1.6, 0.2)
        for y in (188, 198):
            face.stroke([(-36, y), (0, y + 5, 36, y)], SHADE, 1.5, 0.16)


def eye(face, number):
    half, opening, slant, iris = EYES[number]
    for sign in (-1, 1):
        x = sign * EYE_X
        inner, outer = (x - sign * half, EYE_Y - 1), (x + sign * half, EYE_Y + slant)
        lid = (x - sign * 2, EYE_Y + opening * 1.7, *outer)
        under = (x + sign * 2, EYE_Y - opening * 1.25, *inner)
        face.fill([inner, lid, under], rgb('f4efe8'))
        height = min(7.4, opening * 0.76)
        face.ellipse(x - sign * 0.5, EYE_Y + 1, 7, height, darker(rgb(iris), 0.45))
        face.ellipse(x - sign * 0.5, EYE_Y + 0.6, 5.7, height * 0.82, rgb(iris))
        face.ellipse(x - sign * 0.5, EYE_Y + 1.2, 3.2, min(3.2, height * 0.7), rgb('0c0908'))
        face.ellipse(x - 2.6, EYE_Y + 3, 1.5, 1.5, WHITE, 0.9)
        face.stroke([inner, lid], INK, 2.8)
        face.stroke([outer, under], SHADE, 1.1, 0.55)
        face.stroke([(inner[0], EYE_Y + 5), (x, EYE_Y + opening * 1.7 + 4, outer[0], outer[1] + 4)], SHADE, 1.2, 0.35)


def eyebrow(face, number):
    thickness, arch, rise, colour = EYEBROWS[number]
    _both(face.fill, [(13, BROW_Y - 2), (14, BROW_Y + thickness - 2),
                      (40, BROW_Y + thickness + arch * 1.6 + rise, 57, BROW_Y + rise - 1),
                      (40, BROW_Y + arch * 1.4 + rise * 0.6, 13, BROW_Y - 2)], rgb(colour), 0.94)


def mouth(face, number):
    half, lift, lip = MOUTHS[number]
    left, right = (-half, MOUTH_Y + lift), (half, MOUTH_Y + lift)
    parting = (0, MOUTH_Y - lift - 1, *left)
    face.fill([left, (-7, MOUTH_Y + lip * 0.85), (0, MOUTH_Y + lip * 0.6), (7, MOUTH_Y + lip * 0.85), right, parting],
              rgb('7e3029'), 0.5)
    face.fill([left, (0, MOUTH_Y - lip * 2.6 - lift, *right), parting], rgb('b5534a'), 0.42)
    face.blob(0, MOUTH_Y - lip * 0.7, 10, 2, WHITE, 0.16)
    face.stroke([right, parting], rgb('401612'), 2, 0.9)


def beard(face, number):
    """0 none, 1 stubble, 2 moustache, 3 goatee, 4 full, 5 along the jaw."""
    def jaw(cheek, lip, opacity):
        for soften in (0, 2.5, 5):
            side = [(0, -5), (88, -5), (88, 140), (79 + soften * 0.4, 140),
                    (72, cheek - soften, 38 + soften, cheek - 10 - soften), (30, lip - soften, 0, lip - soften)]
            _both(face.fill, side, INK, 1 - (1 - opacity) ** (1 / 3))

    def moustache(opacity):
        _both(face.fill, [(0, 87), (22, 89, 31, 70), (26, 69), (16, 79, 0, 77)], INK, opacity)

    if number == 1:
        jaw(94, 54, 0.24)
        moustache(0.24)
    if number in (2, 3, 4):
        moustache(0.84)
    if number == 3:
        _both(face.fill, [(0, 5), (26, 8), (35, 40, 31, 70), (26, 69), (26, 46, 7, 46), (6, 56), (0, 56)], INK, 0.8)
    if number == 4:
        jaw(92, 54, 0.86)
    if number == 5:
        jaw(52, 38, 0.78)


LAYERS = (('Base', base, len(SKINS)), ('Wrinkle', wrinkle, WRINKLES), ('Eye', eye, len(EYES)),
          ('Eyebrow', eyebrow, len(EYEBROWS)), ('Mouth', mouth, len(MOUTHS)), ('Beard', beard, BEARDS))


def skin_picture(colour):
    """Darker towards the top, where the bodies map what lies under the chin, a sleeve or the shorts."""
    picture = Drawing(64, 64)
    picture.ground(colour)
    for step in range(10):
        picture.rect(0, 0, 64, 12 + step * 2.4, SHADE, 0.035)
    return picture


def hair_picture(kind, colour):
    picture = Drawing(128, 64)
    noise = random.Random(kind)
    picture.ground(colour)
    for strand in range(260 if kind == 'curly' else 90):
        tone = lighter(colour, 0.16) if strand % 2 else darker(colour, 0.4)
        x, y = noise.uniform(0, 128), noise.uniform(-10, 64)
        if kind == 'curly':
            picture.stroke([(x, y), (x + 1.2, y - 4, x + 2.4, y)], tone, 1, 0.5)
        else:
            bend = 4 if kind == 'wavy' else 0.5
            picture.stroke([(x, y - 16), (x + bend, y - 8, x, y), (x - bend, y + 8, x, y + 16)], tone, 1, 0.42)
    return picture


def _bump(x, y, centre_x, centre_y, rx, ry):
    return math.exp(-((abs(x) - centre_x) / rx) ** 2 - ((y - centre_y) / ry) ** 2)


# How far each expression moves the face at (x, y): outwards and upwards, from -1 to 1.
EXPRESSIONS = {
    'smile_eye': lambda x, y: (0, 0.3 * _bump(x, y, EYE_X, EYE_Y - 9, 20, 7)
                               + 0.3 * _bump(x, y, 30, BROW_Y + 4, 30, 10)),
    'smile_mouth': lambda x, y: (0.8 * _bump(x, y, 32, MOUTH_Y + 5, 16, 20),
                                 0.65 * _bump(x, y, 34, MOUTH_Y + 6, 17, 24) - 0.12 * _bump(x, y, 0, MOUTH_Y - 6, 16,
                                                                                            12)),
    'sad_eye': lambda x, y: (0, 0.7 * _bump(x, y, 12, BROW_Y + 8, 16, 14) - 0.5 * _bump(x, y, 54, BROW_Y - 6, 16, 20)),
    'sad_mouth': lambda x, y: (0, 0.2 * _bump(x, y, 0, MOUTH_Y, 14, 16) - 0.8 * _bump(x, y, 30, MOUTH_Y - 4, 14, 22)),
}


def distortion(move):
    """Red and green say where the shader looks instead, which is against the movement; 128 is no shift."""
    def pixel(column, row):
        x, y = (column + 0.5) / 64 * 200 - 100, (1 - (row + 0.5) / 64) * 280
        outwards, upwards = move(x, y)
        return (128 - 127 * math.copysign(outwards, x) * min(1, abs(x) / 12), 128 - 127 * upwards, 128)

    return png(64, 64, pixel)


def files():
    for name, draw, count in LAYERS:
        for number in range(count):
            face = _layer()
            draw(face, number)
            yield 'assets/Common/Player/Texture/Face%s/face_%s_%03d.svg' % (name, name.lower(), number), face.svg()
    for number, parts in WHOLE_FACES.items():
        face = _layer()
        for (_, draw, _), part in zip(LAYERS, parts):
            draw(face, part)
        yield 'bundles/tex_faceall_0_%d/face_all_%04d.svg' % (len(WHOLE_FACES), number), face.svg()
    for number, colour in enumerate(SKINS):
        yield 'bundles/tex_skin_0_99/skin_%02d.svg' % number, skin_picture(colour).svg()
    for texture, kind in enumerate(HAIR_TEXTURES):
        for number, colour in enumerate(HAIR_COLOURS):
            yield ('bundles/tex_hair_0_%d/hair_%03d_%03d.svg' % (len(HAIR_TEXTURES) - 1, texture, number),
                   hair_picture(kind, colour).svg())
    for name, move in EXPRESSIONS.items():
        yield 'assets/Common/Player/FaceLook/face_look_tex_%s.png' % name, distortion(move)
