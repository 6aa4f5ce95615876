"""Kit textures in every design and colour, their icons, and the shirt numbers."""

from pictures import BLACK, Drawing, WHITE, darker, mirrored, rgb

# By the game's ColorType: the colour and the trim that goes with it.
COLOURS = [(rgb(main), rgb(trim)) for main, trim in (
    ('d8303c', 'f4f4f2'), ('2463d6', 'f4f4f2'), ('1c9c54', 'f4f4f2'), ('ffcf2e', '1b2a55'), ('f1f2f4', '1b2a55'),
    ('24262d', 'e9e9ea'), ('7440bd', 'f4f4f2'), ('f5791f', '22242b'), ('45c4dc', 'f4f4f2'), ('f277ae', '22242b'),
    ('1b2a55', 'e23b46'), ('8b929e', '22242b'), ('d3a638', '22242b'))]


def _box(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def _stripes(width):
    return [_box(x - width / 2, 0, width, 1) for x in (0.125, 0.375, 0.625, 0.875)]


# Shapes in the trim colour on a shirt panel, which runs from (0, 0) at the shoulder to (1, 1) at the hem.
FIELD_SHIRTS = {
    1: [],
    2: _stripes(0.125),
    3: [_box(0, y, 1, 0.12) for y in (0.3, 0.54, 0.78)],
    4: [[(0, 0.06), (0.2, 0.04), (1, 0.8), (1, 1), (0.94, 1), (0, 0.16)]],
    5: [_box(0, 0, 0.5, 1)],
    6: [],
    7: [_box(0, 0.36, 1, 0.16)],
    8: _stripes(0.025),
}
CONTRAST_SLEEVES = 6
KEEPER_SHIRTS = {
    1: [],
    2: [[(0, 0.3), (0.5, 0.48), (1, 0.3), (1, 0.42), (0.5, 0.6), (0, 0.42)]],
    3: [_box(0, 0.2, 0.1, 0.8), _box(0.9, 0.2, 0.1, 0.8)],
}
PLAIN_AND_TRIMMED = (1, 2)


def _panel(picture, area, shapes, colour):
    x, y, width, height = area
    for shape in shapes:
        picture.fill([(x + u * width, y + v * height) for u, v in shape], colour)


def shirt(shapes, main, trim, keeper, contrast_sleeves):
    """The areas are those of bodies.py, less the shirt's own place in the atlas."""
    picture = Drawing(128, 128)
    picture.ground(main)
    back = (21 if keeper else 39, 0, 36, 64)
    _panel(picture, back, shapes, trim)
    picture.rect(back[0], 13, back[2], 33, main)  # a plain field for the number
    _panel(picture, (2, 66, 76, 62), shapes, trim)
    # The chest is left plain where the game draws the club's emblem.
    sleeve, cuff = (trim, main) if contrast_sleeves else (main, trim)
    picture.rect(84, 0, 44, 84, sleeve)
    picture.rect(84, 72 if keeper else 67, 44, 17, cuff)
    picture.rect(84, 88, 44, 40, trim)
    for step in range(5):
        for x in (0, 80 - 3 - step * 2):
            picture.rect(x, 80, 3 + step * 2, 48, BLACK, 0.03)  # the shade under the arms
    return picture


def pants(design, main, trim):
    picture = Drawing(128, 128)
    picture.ground(main)
    if design == 2:
        picture.rect(29, 0, 10, 128, trim)
        picture.rect(0, 117, 128, 11, trim)
    for step in range(6):
        picture.rect(0, 0, 128, 30 + step * 4, BLACK, 0.035)
    return picture


def socks(design, main, trim):
    picture = Drawing(64, 64)
    picture.ground(main)
    for y, height in ((0, 9),) if design == 1 else ((6, 5), (16, 5), (26, 5)):
        picture.rect(0, y, 64, height, trim)
    return picture


def shoes(design, main, trim):
    picture = Drawing(64, 64)
    picture.ground(main)
    if design == 1:
        picture.fill([(8, 44), (16, 22), (44, 34), (18, 33)], trim)
    else:
        picture.rect(46, 0, 18, 64, trim)
    picture.rect(0, 53, 64, 11, darker(main, 0.6))
    return picture


def gloves(design, main, trim):
    picture = Drawing(64, 64)
    picture.ground(rgb('f1f2f4') if design == 1 else trim)
    picture.rect(0, 0, 32, 64, main)
    picture.rect(0, 0, 64, 13, trim)
    return picture


def _icon():
    return Drawing(128, 128, origin=(64, 0))


def _outlined(icon, shape, colour):
    icon.stroke(shape + shape[:1], rgb('9db0cc'), 3)
    icon.fill(shape, colour)


def shirt_icon(shapes, main, trim, keeper, contrast_sleeves):
    icon = _icon()
    sleeve = [(30, 20), (46, 28), (60, 92), (45, 96), (30, 52)] if keeper else [(30, 20), (58, 42), (45, 62), (30, 52)]
    for side in (sleeve, mirrored(sleeve)):
        _outlined(icon, side, trim if contrast_sleeves else main)
    _outlined(icon, [(-30, 20), (-13, 14), (13, 14), (30, 20), (30, 114), (-30, 114)], main)
    _panel(icon, (-30, 20, 60, 94), shapes, trim)
    icon.fill([(-15, 14), (15, 14), (0, 34)], trim)
    icon.fill([(-9, 14), (9, 14), (0, 26)], darker(main, 0.55))
    return icon


def pants_icon(design, main, trim):
    icon = _icon()
    _outlined(icon, [(-36, 26), (36, 26), (48, 98), (8, 104), (0, 66), (-8, 104), (-48, 98)], main)
    icon.rect(-36, 26, 72, 8, darker(main, 0.25))
    stripe = [(30, 34), (37, 34), (48, 98), (40, 99)]
    for side in (stripe, mirrored(stripe)) if design == 2 else ():
        icon.fill(side, trim)
    return icon


def socks_icon(design, main, trim):
    icon = _icon()
    for x in (-42, 4):
        _outlined(icon, [(x, 14), (x + 26, 14), (x + 23, 88), (x + 42, 102), (x + 44, 116, x + 30, 113), (x + 3, 98)],
                  main)
        for y, height in ((14, 14),) if design == 1 else ((22, 7), (36, 7), (50, 7)):
            icon.rect(x + 1, y, 24, height, trim)
    return icon


def shoes_icon(design, main, trim):
    icon = _icon()
    for x in (-46, -30, 14, 32):
        icon.rect(x, 86, 9, 11, rgb('9db0cc'))
    _outlined(icon, [(-50, 38), (-32, 52, -16, 38), (10, 60, 42, 66), (58, 72, 54, 88), (-50, 88), (-57, 64, -50, 38)],
              main)
    icon.fill([(-38, 78), (-28, 58), (16, 72), (-22, 68)] if design == 1 else [(30, 63), (42, 66), (58, 72, 54, 88),
                                                                               (24, 88)],
              trim)
    return icon


def gloves_icon(design, main, trim):
    icon = _icon()
    fingers = [[(x, 66), (x * 1.25, top)] for x, top in ((-19, 32), (-6, 20), (7, 18), (20, 28))] + [[(-20, 84),
                                                                                                      (-42, 62)]]
    for colour, pixels in ((rgb('9db0cc'), 17), (main if design == 1 else trim, 14)):
        for finger in fingers:
            icon.stroke(finger, colour, pixels)
    icon.fill([(-26, 58), (28, 58), (24, 98), (-22, 98)], main)
    _outlined(icon, _box(-23, 96, 48, 16), trim)
    return icon


def _parts():
    """Yields the name, texture and icon of every kit part."""
    for colour, (main, trim) in enumerate(COLOURS):
        for prefix, designs, keeper in (('field_shirt', FIELD_SHIRTS, False), ('keeper_shirt', KEEPER_SHIRTS, True)):
            for design, shapes in designs.items():
                look = (shapes, main, trim, keeper, design == CONTRAST_SLEEVES)
                yield '%s_%02d_%02d' % (prefix, design, colour), shirt(*look), shirt_icon(*look)
        for prefix, texture, icon in (('pants', pants, pants_icon), ('socks', socks, socks_icon),
                                      ('shoes', shoes, shoes_icon), ('keeper_glove', gloves, gloves_icon)):
            for design in PLAIN_AND_TRIMMED:
                yield '%s_%02d_%02d' % (prefix, design, colour), texture(design, main, trim), icon(design, main, trim)


# Strokes in a box from (-1, 0) at the top left to (1, 1).
DIGITS = (
    [[(-1, .2), (-1, 0, 0, 0), (1, 0, 1, .2), (1, .8), (1, 1, 0, 1), (-1, 1, -1, .8), (-1, .2)]],
    [[(-.7, .16), (.3, 0), (.3, 1)]],
    [[(-1, .2), (-1, 0, 0, 0), (1, 0, 1, .22), (1, .38, .2, .58), (-1, 1), (1, 1)]],
    [[(-1, .16), (-1, 0, 0, 0), (1, 0, 1, .22), (1, .46, -.2, .47), (1, .48, 1, .74), (1, 1, 0, 1), (-1, 1, -1, .84)]],
    [[(-.1, 0), (-1, .7), (1, .7)], [(.7, .4), (.7, 1)]],
    [[(1, 0), (-1, 0), (-1, .44), (0, .4), (1, .4, 1, .7), (1, 1, 0, 1), (-1, 1, -1, .84)]],
    [[(.9, .1), (.7, 0, 0, 0), (-1, 0, -1, .25), (-1, .78), (-1, 1, 0, 1), (1, 1, 1, .72), (1, .44, 0, .44), (-1, .5)]],
    [[(-1, 0), (1, 0), (-.4, 1)]],
    [[(0, .47), (-1, .44, -1, .22), (-1, 0, 0, 0), (1, 0, 1, .22), (1, .44, 0, .47), (-1, .5, -1, .75), (-1, 1, 0, 1),
      (1, 1, 1, .75), (1, .5, 0, .47)]],
    [[(-.9, .9), (-.7, 1, 0, 1), (1, 1, 1, .75), (1, .22), (1, 0, 0, 0), (-1, 0, -1, .28), (-1, .56, 0, .56), (1, .5)]],
)
# The figure and its outline, by number design.
NUMBER_DESIGNS = ((WHITE, rgb('1a2030')), (rgb('161c2e'), WHITE), (rgb('ffd24d'), rgb('1a2030')))
DIGIT_WIDTH, WHOLE_NUMBERS = 12, 11


def number_picture(digits, design, size):
    """Mirrored like the shirt's back. A whole number is centred where a pair of digits would be."""
    picture = Drawing(size, 64)
    alone = len(digits) == 1 and size > DIGIT_WIDTH
    for colour, pixels in zip(reversed(NUMBER_DESIGNS[design]), (4.6, 3.2)):
        for place, digit in enumerate(reversed(digits)):
            picture.origin = (DIGIT_WIDTH * (1 if alone else place + 0.5), 4)
            picture.zoom = (-4.6 if alone else -3.3, 23)
            for stroke in DIGITS[int(digit)]:
                picture.stroke(stroke, colour, pixels)
    return picture.svg()


def files():
    for name, texture, icon in _parts():
        for owner in ('', '_guild'):
            yield 'bundles/avatartexture%s1/%s.svg' % (owner, name), texture.svg()
            yield 'bundles/avataricon%s1/%s.svg' % (owner, name), icon.svg()
    folder = 'assets/Common/Player/Texture/Number/'
    for design in range(len(NUMBER_DESIGNS)):
        for number in range(1, WHOLE_NUMBERS + 1):
            yield folder + 'number_%02d_%02d.svg' % (number, design), number_picture(str(number), design, 64)
        for digit in range(10):
            yield folder + 'digit_number_%02d_%02d.svg' % (digit, design), number_picture(str(digit), design,
                                                                                          DIGIT_WIDTH)
