"""The pictures of the campaigns, the banners and the guides: scenes of a stadium at night with the game's footballers,
cards and prizes, drawn flat in the theme's colours. They carry no words, so that every language shares them."""

import math
import random

GROUND, PANEL, RAISED, LINE = '#0A1424', '#13233D', '#1D3356', '#2E4A75'
TEXT, MUTED, ACTION, GOLD, DANGER, INFO = '#F2F6FC', '#9DB0CC', '#2FD67B', '#FFC53D', '#FF5C5C', '#3DA5FF'
RARITY = {'bronze': ('#C98A55', '#7A4A26'), 'silver': ('#C9D3E0', '#6F7C8F'), 'gold': ('#FFC53D', '#A8781A'),
          'violet': ('#A77BFF', '#5B34B0')}
SKINS = ('#F3C9A5', '#E2AF86', '#C68A5E', '#9A6440', '#6E4429')
HAIRS = ('#2A1A12', '#5A3320', '#D9A94E', '#1B1618', '#8C4A22')
SHIRTS = ('#D8343F', '#2563D9', '#1B9150', '#F07F22', '#7A3FC7')
POSITIONS = {'GK': GOLD, 'DF': INFO, 'MF': ACTION, 'FW': DANGER}


def svg(width, height, body, defs=''):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s'
            '</svg>' % (width, height, width, height, defs, body)).encode()


def gradient(name, stops, vertical=True):
    end = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
    return '<linearGradient id="%s" x1="0" y1="0" %s>%s</linearGradient>' % (
        name, end, ''.join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % s for s in stops))


def glow(name, colour, opacity):
    return ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%g"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (name, colour, opacity, colour))


def night(width, height, horizon=0.58, seed=1, calm_left=True):
    """The ground of every picture: a floodlit stand and a striped pitch under the night sky."""
    noise = random.Random(seed)
    defs = (gradient('sky', [(0, '#081226', 1), (0.7, '#17325E', 1), (1, '#1E3F70', 1)]) +
            gradient('grass', [(0, '#1F8A4C', 1), (1, '#0F4A2A', 1)]) + glow('lamp', '#CFE3FF', 0.55) +
            gradient('calm', [(0, GROUND, 0.92), (0.45, GROUND, 0.55), (0.75, GROUND, 0), (1, GROUND, 0)], False) +
            gradient('floor', [(0, GROUND, 0), (1, GROUND, 0.85)]))
    top = height * horizon
    body = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (width, height)]
    for x in (width * 0.16, width * 0.84):  # Floodlights, with their glow.
        body.append('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="url(#lamp)"/>' % (x, height * 0.16, height * 0.34))
        for row in range(2):
            for col in range(4):
                body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="1.5" fill="#EAF2FF"/>' % (
                    x - height * 0.05 + col * height * 0.026, height * 0.12 + row * height * 0.03, height * 0.018,
                    height * 0.018))
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#0D1A30"/>' % (
            x - 2, height * 0.2, 4, top - height * 0.2))
    # The stand: a dark bowl with rows of supporters, lit more at the front.
    stand_top = top - height * 0.24
    body.append('<path d="M0 %.1f Q%.1f %.1f %d %.1f V%.1f H0z" fill="#0E1C33"/>' % (
        stand_top + 12, width / 2, stand_top - 10, width, stand_top + 12, top))
    rows = 7
    for row in range(rows):
        y = stand_top + 14 + row * (top - stand_top - 16) / rows
        step = 9 + row * 0.6
        x = noise.uniform(0, step)
        while x < width:
            colour = noise.choice((LINE, LINE, MUTED, '#3A5A8C', GOLD, DANGER, TEXT))
            body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>' % (
                x, y, 2.2 + row * 0.25, colour, 0.25 + 0.07 * row))
            x += step * noise.uniform(0.8, 1.25)
    body.append('<rect y="%.1f" width="%d" height="%.1f" fill="%s"/>' % (top - 6, width, 6, RAISED))
    # The pitch, its stripes running away from the eye.
    body.append('<rect y="%.1f" width="%d" height="%.1f" fill="url(#grass)"/>' % (top, width, height - top))
    stripes = 9
    for i in range(0, stripes, 2):
        x0, x1 = width * i / stripes, width * (i + 1) / stripes
        spread = 1.9
        body.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %d L%.1f %d z" fill="#FFFFFF" opacity=".05"/>' % (
            x0, top, x1, top, width / 2 + (x1 - width / 2) * spread, height, width / 2 + (x0 - width / 2) * spread,
            height))
    body.append('<path d="M0 %.1f H%d" stroke="#FFFFFF" stroke-opacity=".5" stroke-width="2"/>' % (top + 10, width))
    body.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="none" stroke="#FFFFFF" stroke-opacity=".35" '
                'stroke-width="2"/>' % (width * 0.5, top + (height - top) * 0.55, width * 0.16, (height - top) * 0.3))
    body.append('<rect width="%d" height="%d" fill="url(#floor)"/>' % (width, height))
    if calm_left:
        body.append('<rect width="%d" height="%d" fill="url(#calm)"/>' % (width, height))
    return defs, ''.join(body)


def footballer(cx, top, size, skin=0, hair=0, shirt=0, number=None):
    """A footballer's head and shoulders as the cards show them: `top` is the top of his hair, `size` his height."""
    s = size / 100
    skin_ink, hair_ink, shirt_ink = SKINS[skin % 5], HAIRS[hair % 5], SHIRTS[shirt % 5]

    def at(x, y):
        return '%.1f %.1f' % (cx + x * s, top + y * s)

    parts = [
        # Shoulders and shirt, with a white collar.
        '<path d="M%s C%s %s %s C%s %s %s L%s Z" fill="%s"/>' % (
            at(-46, 100), at(-46, 70), at(-30, 64), at(-12, 62), at(12, 62), at(30, 64), at(46, 70), at(46, 100),
            shirt_ink),
        '<path d="M%s L%s L%s Z" fill="#000" opacity=".18"/>' % (at(-46, 100), at(-30, 70), at(-24, 100)),
        '<path d="M%s Q%s %s Q%s %s" fill="none" stroke="#FFFFFF" stroke-width="%.1f"/>' % (
            at(-13, 62), at(0, 76), at(0, 76), at(13, 62), at(13, 62), 3.5 * s),
        # Neck, ears, face.
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (
            cx - 9 * s, top + 48 * s, 18 * s, 18 * s, skin_ink),
        '<path d="M%s Q%s %s Z" fill="#000" opacity=".15"/>' % (at(-9, 56), at(0, 66), at(9, 56)),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (cx - 20 * s, top + 34 * s, 4 * s, 6 * s,
                                                                        skin_ink),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (cx + 20 * s, top + 34 * s, 4 * s, 6 * s,
                                                                        skin_ink),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (cx, top + 32 * s, 20 * s, 24 * s, skin_ink),
        '<path d="M%s Q%s %s Q%s %s Z" fill="#000" opacity=".08"/>' % (
            at(4, 9), at(22, 20), at(16, 44), at(10, 54), at(2, 56)),
        # Hair, a cap of it over the brow.
        '<path d="M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" fill="%s"/>' % (
            at(-21, 30), at(-24, 6), at(-10, -2), at(2, 0), at(16, -1), at(26, 8), at(21, 30), at(18, 20), at(10, 14),
            at(0, 15), at(-8, 15), at(-16, 20), at(-21, 30), hair_ink),
        # Eyes and a smile.
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#2A1A14"/>' % (cx - 8 * s, top + 33 * s, 2.2 * s,
                                                                              2.8 * s),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#2A1A14"/>' % (cx + 8 * s, top + 33 * s, 2.2 * s,
                                                                              2.8 * s),
        '<path d="M%s Q%s %s" fill="none" stroke="#7A3A2E" stroke-width="%.1f" stroke-linecap="round"/>' % (
            at(-6, 45), at(0, 49), at(6, 45), 2 * s),
    ]
    if number is not None:
        parts.append(numeral(cx + 24 * s, top + 82 * s, 10 * s, number, '#FFFFFF'))
    return ''.join(parts)


# Digits as strokes on a grid of 0..2 by 0..4, so that no font is needed.
DIGITS = {0: 'M0 0H2V4H0Z', 1: 'M1 0V4', 2: 'M0 0H2V2H0V4H2', 3: 'M0 0H2V4H0M0 2H2', 4: 'M0 0V2H2M2 0V4',
          5: 'M2 0H0V2H2V4H0', 6: 'M2 0H0V4H2V2H0', 7: 'M0 0H2V4', 8: 'M0 0H2V4H0ZM0 2H2', 9: 'M2 2H0V0H2V4H0'}


def numeral(x, y, height, number, colour):
    """Digits of `height`, centred on x, their top at y."""
    text = str(number)
    unit = height / 4
    width = len(text) * 3 * unit - unit
    body = []
    for i, digit in enumerate(text):
        ox = x - width / 2 + i * 3 * unit
        body.append('<path d="%s" transform="translate(%.1f %.1f) scale(%.2f)" fill="none" stroke="%s" '
                    'stroke-width="%.2f" stroke-linecap="round" stroke-linejoin="round"/>' % (
                        DIGITS[int(digit)], ox, y, unit, colour, 0.55))
    return ''.join(body)


def card(x, y, width, rarity, who, position='FW', total=None, tilt=0):
    """A footballer's card as the deck shows it: frame of his rarity, his face, his position and a name bar."""
    light, dark = RARITY[rarity]
    height = width * 1.25
    skin, hair, shirt = who
    body = [
        '<g transform="rotate(%g %.1f %.1f)">' % (tilt, x + width / 2, y + height / 2),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#000" opacity=".35"/>' % (
            x + 4, y + 8, width, height, width * 0.1),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
            x, y, width, height, width * 0.1, dark),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"/>' % (
            x + width * 0.05, y + width * 0.05, width * 0.9, height - width * 0.1, width * 0.07, RAISED, light,
            width * 0.035),
        footballer(x + width * 0.58, y + height * 0.16, width * 0.72, *who),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (
            x + width * 0.05, y + height * 0.74, width * 0.9, height * 0.2, GROUND),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" opacity=".55"/>' % (
            x + width * 0.2, y + height * 0.81, width * 0.6, height * 0.06, height * 0.03, MUTED),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
            x + width * 0.1, y + height * 0.3, width * 0.3, width * 0.17, width * 0.04, POSITIONS[position]),
    ]
    if total is not None:
        body.append(numeral(x + width * 0.25, y + height * 0.1, width * 0.13, total, TEXT))
    body.append(star(x + width * 0.82, y + height * 0.12, width * 0.08, light))
    body.append('</g>')
    return ''.join(body)


def star(cx, cy, r, colour, opacity=1):
    points = []
    for i in range(10):
        angle = math.pi / 2 + i * math.pi / 5
        radius = r if i % 2 == 0 else r * 0.45
        points.append('%.1f %.1f' % (cx + radius * math.cos(angle), cy - radius * math.sin(angle)))
    return '<path d="M%sZ" fill="%s" opacity="%g"/>' % (' L'.join(points), colour, opacity)


def sparkle(cx, cy, r, colour=TEXT, opacity=0.9):
    return ('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" '
            'fill="%s" opacity="%g"/>' % (cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy,
                                          cx, cy - r, colour, opacity))


def coin(cx, cy, r):
    return ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#A8781A"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#A8781A" stroke-width="%.1f"/>%s' % (
                cx, cy + r * 0.12, r, cx, cy, r, GOLD, cx, cy, r * 0.72, r * 0.1,
                star(cx, cy, r * 0.42, '#E0A526')))


def coin_stack(cx, bottom, r, count):
    body = []
    for i in range(count):
        y = bottom - i * r * 0.34
        body.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#A8781A"/>' % (cx, y + r * 0.12, r,
                                                                                          r * 0.42))
        body.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" stroke="#C9962A" stroke-width="%.1f"/>'
                    % (cx, y, r, r * 0.42, GOLD, r * 0.06))
    return ''.join(body)


def banknote(x, y, width, tilt):
    height = width * 0.5
    return ('<g transform="rotate(%g %.1f %.1f)"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" '
            'fill="#1B7F47"/><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>'
            '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="none" stroke="#1B7F47" '
            'stroke-width="%.1f"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="#1B7F47"/>%s</g>' % (
                tilt, x + width / 2, y + height / 2, x + 3, y + 5, width, height, width * 0.06, x, y, width, height,
                width * 0.06, ACTION, x + width * 0.07, y + height * 0.12, width * 0.86, height * 0.76, width * 0.04,
                width * 0.02, x + width / 2, y + height / 2, height * 0.28,
                star(x + width / 2, y + height / 2, height * 0.18, ACTION)))


def trophy(cx, top, size, colour=GOLD, shade='#C9962A'):
    s = size / 100

    def at(x, y):
        return '%.1f %.1f' % (cx + x * s, top + y * s)

    return ''.join([
        '<path d="M%s C%s %s %s" fill="none" stroke="%s" stroke-width="%.1f"/>' % (
            at(-26, 8), at(-52, 8), at(-48, 44), at(-14, 46), colour, 7 * s),
        '<path d="M%s C%s %s %s" fill="none" stroke="%s" stroke-width="%.1f"/>' % (
            at(26, 8), at(52, 8), at(48, 44), at(14, 46), colour, 7 * s),
        '<path d="M%s L%s L%s C%s %s %s C%s %s %s Z" fill="%s"/>' % (
            at(-30, 0), at(30, 0), at(30, 24), at(30, 52), at(12, 62), at(0, 62), at(-12, 62), at(-30, 52),
            at(-30, 24), colour),
        '<path d="M%s C%s %s %s L%s Z" fill="%s" opacity=".6"/>' % (
            at(8, 2), at(26, 20), at(18, 50), at(4, 60), at(4, 2), shade),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (cx - 6 * s, top + 60 * s, 12 * s, 18 * s,
                                                                          shade),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
            cx - 26 * s, top + 76 * s, 52 * s, 10 * s, 3 * s, colour),
        '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
            cx - 32 * s, top + 86 * s, 64 * s, 14 * s, 3 * s, '#5A3E12'),
        star(cx, top + 24 * s, 11 * s, '#FFF3C4', 0.9),
    ])


def magnifier(cx, cy, r):
    return ('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#5A3E12" stroke-width="%.1f" '
            'stroke-linecap="round"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="#CFE3FF" fill-opacity=".18" '
            'stroke="%s" stroke-width="%.1f"/><path d="M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" fill="none" '
            'stroke="#FFFFFF" stroke-opacity=".7" stroke-width="%.1f" stroke-linecap="round"/>' % (
                cx + r * 0.7, cy + r * 0.7, cx + r * 1.55, cy + r * 1.55, r * 0.32, cx, cy, r, GOLD, r * 0.16,
                cx - r * 0.6, cy - r * 0.2, r * 0.65, r * 0.65, cx - r * 0.1, cy - r * 0.65, r * 0.1))


def confetti(width, height, count, seed, top=0.0, bottom=0.7):
    noise = random.Random(seed)
    body = []
    for _ in range(count):
        x, y = noise.uniform(0, width), noise.uniform(height * top, height * bottom)
        colour = noise.choice((GOLD, ACTION, INFO, DANGER, '#A77BFF', TEXT))
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="1" fill="%s" '
                    'transform="rotate(%d %.1f %.1f)" opacity=".85"/>' % (
                        x, y, noise.uniform(5, 9), noise.uniform(2.5, 4), colour, noise.randint(0, 180), x, y))
    return ''.join(body)


def firework(cx, cy, r, colour):
    body = []
    for i in range(12):
        angle = i * math.pi / 6
        body.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="3" stroke-linecap="round" '
                    'opacity=".8"/>' % (cx + r * 0.35 * math.cos(angle), cy + r * 0.35 * math.sin(angle),
                                        cx + r * math.cos(angle), cy + r * math.sin(angle), colour))
        body.append('<circle cx="%.1f" cy="%.1f" r="2.5" fill="%s"/>' % (cx + r * 1.1 * math.cos(angle),
                                                                        cy + r * 1.1 * math.sin(angle), colour))
    return ''.join(body)


def arrow(x0, y0, x1, y1, colour, width=8):
    angle = math.atan2(y1 - y0, x1 - x0)
    head = width * 2.4
    left = (x1 - head * math.cos(angle - 0.5), y1 - head * math.sin(angle - 0.5))
    right = (x1 - head * math.cos(angle + 0.5), y1 - head * math.sin(angle + 0.5))
    return ('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
            '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (
                x0, y0, x1 - head * 0.6 * math.cos(angle), y1 - head * 0.6 * math.sin(angle), colour, width, x1, y1,
                *left, *right, colour))


def panel(x, y, width, height, fill=PANEL, stroke=LINE, radius=16):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%g" fill="%s" stroke="%s" stroke-width="2"/>' % (
        x, y, width, height, radius, fill, stroke)


def pitch_plan(x, y, width, height):
    """The pitch seen from above, as the deck screen draws it."""
    body = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="12" fill="#1F8A4C"/>' % (x, y, width, height)]
    for i in range(0, 10, 2):
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#FFFFFF" opacity=".05"/>' % (
            x + width * i / 10, y, width / 10, height))
    m = width * 0.03
    line = 'fill="none" stroke="#FFFFFF" stroke-opacity=".75" stroke-width="2.5"'
    body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" %s/>' % (x + m, y + m, width - 2 * m,
                                                                           height - 2 * m, line))
    body.append('<path d="M%.1f %.1f V%.1f" %s/>' % (x + width / 2, y + m, y + height - m, line))
    body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" %s/>' % (x + width / 2, y + height / 2, height * 0.16, line))
    for side in (0, 1):
        bx = x + m if side == 0 else x + width - m - width * 0.14
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" %s/>' % (bx, y + height * 0.25, width * 0.14,
                                                                               height * 0.5, line))
    return ''.join(body)


def token(cx, cy, r, position, who):
    """A footballer on the plan: his face in a ring of his position's colour."""
    ring = POSITIONS[position]
    return ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#000" opacity=".3"/><circle cx="%.1f" cy="%.1f" r="%.1f" '
            'fill="%s"/><circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>%s' % (
                cx + 2, cy + 3, r, cx, cy, r, ring, cx, cy, r * 0.82, RAISED,
                footballer(cx, cy - r * 0.55, r * 1.1, *who)))


PEOPLE = [(0, 1, 0), (2, 0, 1), (4, 3, 2), (1, 2, 0), (3, 4, 3), (0, 0, 4), (2, 1, 1), (4, 0, 0)]


def scout_week(width, height):
    defs, ground = night(width, height, seed=3)
    cx = width * 0.7
    w = height * 0.42
    body = [ground, '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (cx, height * 0.45, height * 0.5)]
    body.append(card(cx - w * 1.55, height * 0.28, w, 'silver', PEOPLE[1], 'DF', 61, -12))
    body.append(card(cx + w * 0.55, height * 0.28, w, 'violet', PEOPLE[2], 'MF', 88, 12))
    body.append(card(cx - w * 0.6, height * 0.16, w * 1.2, 'gold', PEOPLE[0], 'FW', 79))
    body.append(magnifier(cx + w * 0.75, height * 0.7, height * 0.11))
    for x, y, r in ((0.52, 0.2, 12), (0.93, 0.18, 9), (0.88, 0.82, 7), (0.56, 0.78, 8)):
        body.append(sparkle(width * x, height * y, r, GOLD))
    return svg(width, height, ''.join(body), defs)


def double_money(width, height, scale=1):
    """At a scale below 1 the art shrinks towards the right edge, where a banner's caption leaves it room."""
    defs, ground = night(width, height, seed=5)
    h = height * scale

    def x(f):
        return width * 0.99 - (width * 0.99 - width * f) * scale

    def y(f):
        return height * 0.55 + (f - 0.55) * h

    cx = x(0.7)
    r = h * 0.1
    body = [ground, '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (cx, y(0.5), h * 0.5)]
    body.append(banknote(cx - h * 0.55, y(0.5), h * 0.5, -14))
    body.append(banknote(cx + h * 0.1, y(0.52), h * 0.5, 10))
    body.append(coin_stack(cx - r * 1.3, y(0.8), r, 6))
    body.append(coin_stack(cx + r * 1.3, y(0.8), r, 11))
    body.append(arrow(cx + r * 3.4, y(0.78), cx + r * 3.4, y(0.2), ACTION, h * 0.035))
    body.append(coin(cx - r * 3.2, y(0.3), r * 0.8))
    body.append(coin(cx + r * 0.2, y(0.17), r * 0.7))
    for fx, fy, size in ((0.5, 0.25, 10), (0.95, 0.4, 8), (0.6, 0.12, 7)):
        body.append(sparkle(x(fx), y(fy), size * scale, GOLD))
    return svg(width, height, ''.join(body), defs)


def opening_week(width, height):
    defs, ground = night(width, height, seed=7)
    cx = width * 0.7
    body = [ground, '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (cx, height * 0.42, height * 0.55)]
    body.append(firework(width * 0.52, height * 0.2, height * 0.12, GOLD))
    body.append(firework(width * 0.9, height * 0.16, height * 0.1, '#A77BFF'))
    body.append(firework(width * 0.78, height * 0.08, height * 0.06, ACTION))
    for i, (dx, who) in enumerate(((-0.17, PEOPLE[3]), (0.17, PEOPLE[4]))):
        body.append(footballer(cx + width * dx, height * 0.42, height * 0.5, *who, number=7 + i * 3))
    body.append(trophy(cx, height * 0.26, height * 0.5))
    body.append(footballer(cx, height * 0.55, height * 0.45, *PEOPLE[0], number=10))
    body.append(confetti(width, height, 70, 7, 0.0, 0.85))
    return svg(width, height, ''.join(body), defs)


def scout_stars(width, height, scale=1):
    """At a scale below 1 the cards shrink towards the right edge, where a banner's caption leaves them room."""
    defs, ground = night(width, height, 0.62, seed=9)
    h = height * scale
    w = h * 0.46

    def x(f):
        return width * 0.99 - (width * 0.99 - width * f) * scale

    def y(f):
        return height * 0.55 + (f - 0.55) * h

    body = [ground]
    for i, (rarity, who, position) in enumerate((('bronze', PEOPLE[5], 'DF'), ('gold', PEOPLE[2], 'FW'),
                                                 ('violet', PEOPLE[6], 'MF'))):
        body.append(card(x(0.56) + i * w * 1.06, y(0.2 if i == 1 else 0.27), w, rarity, who, position, None,
                         (i - 1) * 6))
    for fx, fy, r in ((0.52, 0.15, 8), (0.97, 0.12, 7), (0.8, 0.08, 9)):
        body.append(star(x(fx), y(fy), r * scale, GOLD, 0.9))
    return svg(width, height, ''.join(body), defs)


def welcome(width, height):
    defs, ground = night(width, height, 0.6, seed=11)
    body = [ground, confetti(width, height, 40, 11, 0.0, 0.5),
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width * 0.78, height * 0.3, height * 0.6)]
    return svg(width, height, ''.join(body), defs)


def guide(width, height, content):
    defs = gradient('guide', [(0, RAISED, 1), (1, PANEL, 1)]) + glow('lamp', '#CFE3FF', 0.35)
    body = '<rect width="%d" height="%d" rx="12" fill="url(#guide)"/>%s' % (width, height, content)
    return svg(width, height, body, defs)


def loop(width, height):
    centres = [width * 0.18, width * 0.5, width * 0.82]
    body = []
    for x in centres:
        body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>' % (
            x, height / 2, height * 0.36, GROUND, LINE))
    body.append(card(centres[0] - height * 0.2, height * 0.26, height * 0.32, 'gold', PEOPLE[0], 'FW'))
    body.append(magnifier(centres[0] + height * 0.1, height * 0.58, height * 0.1))
    body.append(footballer(centres[1], height * 0.22, height * 0.56, *PEOPLE[3], number=9))
    body.append(trophy(centres[2], height * 0.24, height * 0.5))
    for a, b in zip(centres, centres[1:]):
        body.append(arrow(a + height * 0.42, height / 2, b - height * 0.42, height / 2, MUTED, 6))
    return guide(width, height, ''.join(body))


FORMATION = [('GK', 0.09, 0.5), ('DF', 0.27, 0.17), ('DF', 0.25, 0.39), ('DF', 0.25, 0.61), ('DF', 0.27, 0.83),
             ('MF', 0.5, 0.17), ('MF', 0.47, 0.39), ('MF', 0.47, 0.61), ('MF', 0.5, 0.83), ('FW', 0.75, 0.35),
             ('FW', 0.75, 0.65)]


def positions(width, height):
    x, y, w, h = width * 0.06, height * 0.08, width * 0.88, height * 0.84
    body = [pitch_plan(x, y, w, h)]
    for i, (position, fx, fy) in enumerate(FORMATION):
        body.append(token(x + w * fx, y + h * fy, h * 0.11, position, PEOPLE[i % len(PEOPLE)]))
    return guide(width, height, ''.join(body))


def rarity(width, height):
    w = height * 0.62
    gap = (width - 4 * w) / 5
    body = []
    for i, (kind, who) in enumerate(zip(('bronze', 'silver', 'gold', 'violet'), PEOPLE)):
        x = gap + i * (w + gap)
        body.append(card(x, height * 0.06, w, kind, who, ('DF', 'MF', 'FW', 'FW')[i], (52, 64, 77, 91)[i]))
    return guide(width, height, ''.join(body))


def shield(cx, top, size, fill, emblem=None):
    """A club's crest: a shield outlined in white, `size` tall, with a star or `emblem` drawn at its centre."""
    s = size / 78
    path = ('<path d="M%.1f %.1f L%.1f %.1f V%.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f '
            'V%.1f Z" fill="%s" stroke="%s" stroke-width="%.1f"/>' % (
                cx, top, cx + 34 * s, top + 10 * s, top + 40 * s, cx + 34 * s, top + 62 * s, cx + 16 * s,
                top + 74 * s, cx, top + 78 * s, cx - 16 * s, top + 74 * s, cx - 34 * s, top + 62 * s, cx - 34 * s,
                top + 40 * s, top + 10 * s, fill, TEXT, 3 * s))
    return path + (emblem if emblem is not None else star(cx, top + 38 * s, 18 * s, TEXT))


def club(width, height):
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width / 2, height / 2, height * 0.6)]
    body.append(shield(width * 0.36, height * 0.12, height * 0.78, SHIRTS[0]))
    body.append(footballer(width * 0.64, height * 0.14, height * 0.8, *PEOPLE[1], number=1))
    return guide(width, height, ''.join(body))


def club_house(width, height):
    """The club house: a building with a lit door, a footballer walking in and one coming out to the squad."""
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width / 2, height / 2, height * 0.6)]
    x, y, w, h = width * 0.36, height * 0.3, width * 0.28, height * 0.6
    body.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (
        x - w * 0.08, y, x + w / 2, y - h * 0.26, x + w * 1.08, y, SHIRTS[0]))
    body.append(panel(x, y, w, h, RAISED, LINE, 6))
    for row in range(2):
        for col in range(3):
            body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="3" fill="%s"/>' % (
                x + w * (0.12 + col * 0.3), y + h * (0.12 + row * 0.26), w * 0.16, h * 0.14, GOLD))
    body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="#FFF3C4"/>' % (
        x + w * 0.38, y + h * 0.66, w * 0.24, h * 0.34))
    body.append(footballer(width * 0.2, height * 0.28, height * 0.64, *PEOPLE[3], number=9))
    body.append(footballer(width * 0.8, height * 0.28, height * 0.64, *PEOPLE[5], number=3))
    body.append(arrow(width * 0.27, height * 0.86, width * 0.36, height * 0.86, MUTED, 7))
    body.append(arrow(width * 0.64, height * 0.86, width * 0.73, height * 0.86, ACTION, 7))
    return guide(width, height, ''.join(body))


def union(width, height):
    """A union: the crests of three clubs under one flag, joined by a band."""
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width / 2, height / 2, height * 0.6)]
    body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>' % (
        width * 0.22, height * 0.6, width * 0.56, height * 0.1, height * 0.05, INFO))
    for i, (dx, tall) in enumerate(((-0.2, 0.5), (0.0, 0.62), (0.2, 0.5))):
        top = height * (0.86 - tall)
        body.append(shield(width * (0.5 + dx), top, height * tall, SHIRTS[(i * 2) % len(SHIRTS)]))
    pole = width * 0.5
    body.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="4"/>' % (
        pole + height * 0.3, height * 0.06, pole + height * 0.3, height * 0.3, MUTED))
    body.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f V%.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>' % (
        pole + height * 0.3, height * 0.06, pole + height * 0.42, height * 0.02, pole + height * 0.54, height * 0.08,
        height * 0.2, pole + height * 0.42, height * 0.14, pole + height * 0.3, height * 0.18, '#A77BFF'))
    for x, y, r in ((0.2, 0.2, 8), (0.82, 0.26, 10)):
        body.append(sparkle(width * x, height * y, r, GOLD))
    return guide(width, height, ''.join(body))


def union_cup(width, height):
    """The union cup: two unions' crests, each backed by its members, with the trophy between them."""
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width / 2, height * 0.45, height * 0.6)]
    for side, colours in ((-1, (SHIRTS[1], SHIRTS[2])), (1, (SHIRTS[0], SHIRTS[3]))):
        cx = width / 2 + side * width * 0.3
        body.append(shield(cx + side * height * 0.22, height * 0.36, height * 0.42, colours[1]))
        body.append(shield(cx, height * 0.18, height * 0.6, colours[0]))
    body.append(trophy(width / 2, height * 0.16, height * 0.6))
    body.append(confetti(width, height, 30, 17, 0.0, 0.5))
    return guide(width, height, ''.join(body))


def arena(width, height):
    """The arena: two clubs face each other across a bolt, with the day's arena tickets below."""
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width / 2, height / 2, height * 0.6)]
    body.append(shield(width * 0.24, height * 0.14, height * 0.62, SHIRTS[1]))
    body.append(shield(width * 0.76, height * 0.14, height * 0.62, SHIRTS[0]))
    cx, cy, s = width / 2, height * 0.42, height / 100
    bolt = [(6, -34), (-14, 4), (0, 4), (-8, 34), (14, -6), (0, -6), (8, -34)]
    body.append('<path d="M%s Z" fill="%s"/>' % (' L'.join('%.1f %.1f' % (cx + x * s, cy + y * s) for x, y in bolt),
                                                 DANGER))
    for i in range(3):
        body.append(ticket(width * (0.36 + i * 0.1), height * 0.76, height * 0.26, -8 + i * 8))
    return guide(width, height, ''.join(body))


def summary_pitch(width, height):
    x, y, w, h = width * 0.12, height * 0.08, width * 0.76, height * 0.84
    body = [pitch_plan(x, y, w, h)]
    for i, (position, fx, fy) in enumerate(FORMATION):
        body.append(token(x + w * fx, y + h * fy, h * 0.09, position, PEOPLE[(i * 3) % len(PEOPLE)]))
    return guide(width, height, ''.join(body))


def summary_scout(width, height):
    w = height * 0.56
    cx = width / 2
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (cx, height / 2, height * 0.6)]
    body.append(card(cx - w * 1.75, height * 0.18, w, 'silver', PEOPLE[4], 'DF', None, -8))
    body.append(card(cx + w * 0.75, height * 0.18, w, 'bronze', PEOPLE[5], 'MF', None, 8))
    body.append(card(cx - w * 0.6, height * 0.06, w * 1.2, 'gold', PEOPLE[0], 'FW', 79))
    for x, y, r in ((0.3, 0.2, 9), (0.7, 0.15, 11), (0.78, 0.8, 7)):
        body.append(sparkle(width * x, height * y, r, GOLD))
    return guide(width, height, ''.join(body))


def summary_trophy(width, height):
    cx = width / 2
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (cx, height * 0.45, height * 0.6)]
    body.append(panel(cx - height * 0.95, height * 0.72, height * 1.9, height * 0.2, RAISED, LINE, 8))
    for dx, tall, colour in ((-0.62, 0.14, '#C9D3E0'), (0.62, 0.1, '#C98A55')):
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="6" fill="%s"/>' % (
            cx + height * dx - height * 0.28, height * (0.72 - tall), height * 0.56, height * tall, colour))
    body.append(trophy(cx, height * 0.1, height * 0.62))
    body.append(confetti(width, height, 36, 13, 0.0, 0.6))
    return guide(width, height, ''.join(body))


def swap(width, height):
    w = height * 0.6
    body = [card(width * 0.18, height * 0.08, w, 'silver', PEOPLE[4], 'DF', 58),
            card(width * 0.82 - w, height * 0.08, w, 'gold', PEOPLE[0], 'FW', 77)]
    body.append(arrow(width * 0.18 + w + 24, height * 0.38, width * 0.82 - w - 24, height * 0.38, GOLD, 9))
    body.append(arrow(width * 0.82 - w - 24, height * 0.62, width * 0.18 + w + 24, height * 0.62, MUTED, 9))
    return guide(width, height, ''.join(body))


def plane(cx, cy, size, colour=TEXT):
    """An airliner seen from above, nose to the right."""
    s = size / 100
    points = [(50, 0), (30, -6), (6, -8), (-18, -44), (-28, -44), (-16, -8), (-40, -7), (-50, -20), (-56, -20),
              (-50, 0)]
    outline = points + [(x, -y) for x, y in reversed(points[:-1])]
    return '<path d="M%s Z" fill="%s"/>' % (' L'.join('%.1f %.1f' % (cx + x * s, cy + y * s) for x, y in outline),
                                           colour)


def clock(cx, cy, r, hours=2):
    hand = math.radians(hours * 30 - 90)
    return ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"/>'
            '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>'
            '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
                cx, cy, r, PANEL, GOLD, r * 0.14, cx, cy, cx, cy - r * 0.7, TEXT, r * 0.12, cx, cy,
                cx + r * 0.5 * math.cos(hand), cy + r * 0.5 * math.sin(hand), TEXT, r * 0.12))


def ticket(x, y, width, tilt=0):
    h = width * 0.5
    return ('<g transform="rotate(%g %.1f %.1f)"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" '
            'fill="%s"/><line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="3" '
            'stroke-dasharray="5 5"/>%s</g>' % (
                tilt, x + width / 2, y + h / 2, x, y, width, h, h * 0.18, INFO, x + width * 0.7, y + 6,
                x + width * 0.7, y + h - 6, GROUND, star(x + width * 0.35, y + h / 2, h * 0.26, TEXT)))


def clipboard(x, y, width, colour=GOLD):
    h = width * 1.3
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="8" fill="%s"/>'
            '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="%s"/>'
            '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="%s"/>%s' % (
                x, y, width, h, colour, x + width * 0.12, y + h * 0.14, width * 0.76, h * 0.78, TEXT,
                x + width * 0.3, y - h * 0.05, width * 0.4, h * 0.14, MUTED,
                arrow(x + width * 0.28, y + h * 0.7, x + width * 0.72, y + h * 0.36, ACTION, width * 0.07)))


def study_abroad(width, height):
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width / 2, height / 2, height * 0.6)]
    body.append(footballer(width * 0.2, height * 0.16, height * 0.74, *PEOPLE[2], number=7))
    body.append('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="5" '
                'stroke-dasharray="10 12" stroke-linecap="round"/>' % (
                    width * 0.33, height * 0.62, width * 0.5, height * 0.05, width * 0.7, height * 0.34, MUTED))
    body.append(plane(width * 0.73, height * 0.32, height * 0.42))
    body.append(ticket(width * 0.42, height * 0.66, height * 0.38))
    body.append(clock(width * 0.86, height * 0.7, height * 0.16))
    return guide(width, height, ''.join(body))


def coaching(width, height):
    body = ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#lamp)"/>' % (width * 0.62, height / 2, height * 0.6)]
    for i, colour in enumerate(('#C98A55', '#C9D3E0', GOLD)):
        body.append(clipboard(width * (0.08 + i * 0.13), height * (0.34 - i * 0.06), height * 0.3, colour))
    body.append(arrow(width * 0.47, height * 0.5, width * 0.55, height * 0.5, MUTED, 7))
    body.append(footballer(width * 0.68, height * 0.14, height * 0.76, *PEOPLE[0], number=10))
    body.append(arrow(width * 0.86, height * 0.78, width * 0.86, height * 0.24, ACTION, 12))
    for x, y, r in ((0.8, 0.16, 9), (0.93, 0.4, 7)):
        body.append(sparkle(width * x, height * y, r, GOLD))
    return guide(width, height, ''.join(body))


def ability_points(width, height):
    body = [panel(width * 0.26, height * 0.1, width * 0.48, height * 0.8, PANEL, LINE, 14)]
    for i, (fill, add) in enumerate(((0.72, 0.1), (0.55, 0.0), (0.8, 0.06), (0.4, 0.16))):
        y = height * (0.2 + i * 0.17)
        x, w = width * 0.31, width * 0.3
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="6" fill="%s"/>' % (
            x, y, w, height * 0.08, GROUND))
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="6" fill="%s"/>' % (
            x, y, w * fill, height * 0.08, INFO))
        if add:
            body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="6" fill="%s"/>' % (
                x + w * fill, y, w * add, height * 0.08, GOLD))
        cx, cy, r = width * 0.67, y + height * 0.04, height * 0.055
        body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, r, ACTION))
        body.append('<path d="M%.1f %.1f H%.1f M%.1f %.1f V%.1f" stroke="%s" stroke-width="%.1f" '
                    'stroke-linecap="round"/>' % (cx - r * 0.55, cy, cx + r * 0.55, cx, cy - r * 0.55, cy + r * 0.55,
                                                   GROUND, r * 0.3))
    body.append(footballer(width * 0.13, height * 0.22, height * 0.6, *PEOPLE[3], number=8))
    body.append(footballer(width * 0.87, height * 0.22, height * 0.6, *PEOPLE[1], number=4))
    return guide(width, height, ''.join(body))


def help_base(width, height):
    return guide(width, height, '')


def files():
    for folder in ('campaign1', 'banner1'):
        yield 'bundles/%s/scout_week.svg' % folder, scout_week(880, 360)
        yield 'bundles/%s/double_money.svg' % folder, double_money(880, 360)
    yield 'bundles/campaign2/opening_week.svg', opening_week(800, 360)
    yield 'bundles/banner1/welcome.svg', welcome(768, 236)
    yield 'bundles/top_banner1/welcome.svg', welcome(768, 236)
    # The home screen's banners keep their left part for the caption.
    yield 'bundles/top_banner1/double_money.svg', double_money(768, 236, 0.62)
    yield 'bundles/top_banner1/scout_stars.svg', scout_stars(768, 236, 0.72)
    yield 'bundles/help1/HelpBaseSize.svg', help_base(720, 240)
    for name, draw in (('loop', loop), ('positions', positions), ('rarity', rarity)):
        yield 'bundles/help1/%s.svg' % name, draw(720, 240)
    for name, draw in (('club', club), ('club_house', club_house), ('union', union), ('union_cup', union_cup),
                       ('arena', arena), ('summary_pitch', summary_pitch), ('summary_scout', summary_scout),
                       ('summary_trophy', summary_trophy), ('swap', swap), ('study_abroad', study_abroad),
                       ('coaching', coaching), ('ability_points', ability_points)):
        yield 'bundles/simple_tutorials_image1/%s.svg' % name, draw(720, 260)
