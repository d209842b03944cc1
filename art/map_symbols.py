"""The engraver's kit for the world map: lines, relief, trees, buildings, ornaments and lettering.

Everything is drawn on white and printed onto the parchment afterwards, so BLANK hides what lies behind a symbol and
still shows the grain of the sheet. A symbol stands on the point it is given; the light comes from the west.
"""

import math

from atlas import GOLD, INK, MOSS, OXBLOOD, PALE_GOLD, SEPIA, SLATE, mix

BLANK = "#ffffff"
LEAF = mix(MOSS, "#6f9038", 0.5)
FONT = "EB Garamond, serif"

# Widths of the capitals, in ems, for setting them one by one along a curve.
CAPITAL_WIDTHS = {" ": 0.25, "I": 0.36, "S": 0.52, **dict.fromkeys("EFLPBZ", 0.6), **dict.fromkeys("DGHNOQU", 0.78),
                  "M": 0.92}
USUAL_CAPITAL_WIDTH = 0.7
USUAL_SMALL_WIDTH = 0.42


def tint(colour, strength):
    """A colour thinned with water."""
    return mix(BLANK, colour, strength)


# Lines

def points(text):
    """The points of a text such as "10,20 30,40"."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def between(start, end, share):
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def polar(radius, degrees):
    """The point at a distance and a compass bearing from the origin."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def roughen(line, chance, roughness, finest):
    """A fractal line: each stretch is broken near its middle, again and again, until it is shorter than `finest`."""
    def broken(start, end):
        if math.dist(start, end) < finest:
            return [end]
        x, y = between(start, end, chance.uniform(0.4, 0.6))
        push = chance.uniform(-roughness, roughness)
        middle = x + (start[1] - end[1]) * push, y + (end[0] - start[0]) * push
        return broken(start, middle) + broken(middle, end)
    return line[:1] + [point for stretch in zip(line, line[1:]) for point in broken(*stretch)]


def smooth(line, passes=3):
    """The line with its corners rounded and its ends left in place."""
    for _ in range(passes):
        cuts = [between(*stretch, share) for stretch in zip(line, line[1:]) for share in (0.25, 0.75)]
        line = [line[0], *cuts, line[-1]]
    return line


def length(line):
    return sum(map(math.dist, line, line[1:]))


def along(line, distance):
    """The point that lies a distance along a line, and the line's direction there in radians."""
    for start, end in zip(line, line[1:]):
        stretch = math.dist(start, end)
        if 0 < stretch >= distance:
            break
        distance -= stretch
    else:
        distance = stretch
    return between(start, end, distance / stretch), math.atan2(end[1] - start[1], end[0] - start[0])


def trace(*lines):
    """The path data of some lines."""
    return "".join("M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in line) for line in lines)


def pen(data, weight=0.6, fill="none", colour=INK, extra=""):
    return f'<path d="{data}" fill="{fill}" stroke="{colour}" stroke-width="{weight:.2f}" {extra}/>'


def flat(data, colour, extra=""):
    return f'<path d="{data}" fill="{colour}" {extra}/>'


def ring(radius, weight=0.6, fill="none", colour=INK):
    return f'<circle r="{radius}" fill="{fill}" stroke="{colour}" stroke-width="{weight}"/>'


def placed(x, y, *parts, scale=1.0, turn=0.0):
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({scale:.2f})">{"".join(parts)}</g>'


def swelling(line, weight_at, colour=INK):
    """A stroke whose weight varies: `weight_at` is asked for each share (0 to 1) of the way."""
    left, right = [], []
    for index, (x, y) in enumerate(line):
        before, after = line[max(index - 1, 0)], line[min(index + 1, len(line) - 1)]
        heading = math.atan2(after[1] - before[1], after[0] - before[0])
        half = weight_at(index / (len(line) - 1)) / 2
        left.append((x + math.sin(heading) * half, y - math.cos(heading) * half))
        right.append((x - math.sin(heading) * half, y + math.cos(heading) * half))
    return flat(trace(left + right[::-1]), colour)


# Relief

def slope(summit, foot, chance):
    """A craggy flank, steep at the top and easing towards the foot."""
    across, down = foot[0] - summit[0], foot[1] - summit[1]
    shoulder = summit[0] + across * chance.uniform(0.38, 0.52), summit[1] + down * chance.uniform(0.5, 0.66)
    return roughen([summit, shoulder, foot], chance, 0.2, 3)


def hachures(spine, flank, spacing, chance):
    """Strokes that fall from a mountain's spine across its shaded face, as far as the flank allows."""
    strokes = []
    count = int(length(flank) / spacing)
    for index in range(1, count):
        share = index / count
        start, _ = along(flank, length(flank) * share)
        end, _ = along(spine, length(spine) * min(1, share * 1.3 + 0.12))
        strokes.append([start, between(start, end, chance.uniform(0.8, 1) * (1 - share ** 3 * 0.7))])
    return strokes


def mountain(x, y, height, chance, shade=0.38, rock=SEPIA):
    """A peak with a lit face, a hatched face and a crooked spine between them."""
    half = height * chance.uniform(0.72, 0.98)
    summit = x + height * chance.uniform(-0.12, 0.12), y - height
    west, east = slope(summit, (x - half, y), chance), slope(summit, (x + half, y), chance)
    bends = [(summit[0] + height * (sway + chance.uniform(-0.05, 0.05)), summit[1] + height * drop)
             for sway, drop in ((-0.06, 0.3), (0.08, 0.52), (-0.04, 0.76), (0.14, 1.06))]
    spine = roughen([summit, *bends], chance, 0.2, 3)
    gullies = [roughen([top, (top[0] - height * 0.16, top[1] + height * 0.27)], chance, 0.2, 2) for top in bends[:3]]
    return "".join([
        flat(trace(west[::-1] + east + spine[-1:]), tint(rock, shade * 0.3 - 0.09)),
        flat(trace(east + spine[::-1]), tint(rock, shade)),
        pen(trace(*hachures(spine, east, 1.35, chance)), 0.36),
        pen(trace(*chance.sample(gullies, 2 if height > 13 else 1)), 0.32),
        swelling(spine, lambda share: 0.8 - 0.65 * share),
        swelling(west, lambda share: 0.95 - 0.7 * share),
        swelling(east, lambda share: 1.25 - 0.9 * share),
    ])


def hill(x, y, height, chance):
    half = height * chance.uniform(1.5, 2)
    brow = smooth([(x - half, y), (x - half * 0.4, y - height), (x + half * 0.25, y - height * 1.1), (x + half, y)])
    shading = [[(bx, by), (bx - (y - by) * 0.4, by + (y - by) * 0.75)] for bx, by in brow[16:28:2]]
    return (flat(trace(brow), tint(SEPIA, 0.08)) + pen(trace(*shading), 0.34)
            + swelling(brow, lambda share: 0.2 + 0.65 * math.sin(math.pi * share)))


def dune(x, y, height, chance):
    half = height * chance.uniform(2.4, 3.4)
    crest = smooth([(x - half, y), (x - half * 0.4, y - height * 0.2), (x, y - height)], 2)
    lee = smooth([(x, y - height), (x + half * 0.2, y - height * 0.2), (x + half * 0.7, y)], 2)
    grains = "".join(f"M{x + chance.uniform(-0.1, 0.5) * half:.1f} {y + chance.uniform(-0.4, 0.5) * height:.1f}h.1"
                     for _ in range(12))
    return pen(trace(crest + lee), 0.5, colour=SEPIA) + pen(grains, 0.55, colour=SEPIA)


def volcano(x, y, height, chance):
    """A dark cone with a burning mouth and a plume that drifts eastwards."""
    plume = [placed(x + step ** 1.6 * 0.55, y - height - 2 - step * 1.5 + chance.uniform(-1, 1),
                    ring(1.3 + step * 0.3, 0.4, tint(INK, 0.42 - step * 0.04))) for step in range(7, -1, -1)]
    fire = "M-2.6 2Q-3-1-2-2L-1 0L0-4L1.2 0L2.4-2Q3 0 2.6 2L3.5 7L1.2 4L.4 10L-1 4L-3.5 8Z"
    return ("".join(plume) + mountain(x, y, height, chance, 0.7, INK)
            + placed(x, y - height + 1, pen(fire, 0.3, "#d2552c")))


# Vegetation

def broadleaf(x, y, height, chance, leaf=LEAF):
    radius = height * 0.4
    lobes = [polar(radius * chance.uniform(0.85, 1.08), bearing + chance.uniform(-9, 9))
             for bearing in range(0, 360, 51)[:7]]
    arc = f"A{radius * 0.52:.2f} {radius * 0.52:.2f} 0 0 1 "
    crown = trace(lobes[-1:]) + "".join(f"{arc}{lx:.2f} {ly:.2f}" for lx, ly in lobes)
    shading = [[polar(radius * 0.35, bearing), polar(radius * 0.9, bearing + 8)] for bearing in (95, 125, 155, 185)]
    return pen(f"M{x:.1f} {y:.1f}v{-height / 2:.1f}M{x:.1f} {y:.1f}h{radius * 0.8:.1f}", 0.6) + placed(
        x, y - height * 0.66, pen(crown, 0.5, tint(leaf, chance.uniform(0.25, 0.55))), pen(trace(*shading), 0.3))


def golden_tree(x, y, height, chance):
    return broadleaf(x, y, height, chance, chance.choice(("#d9a520", GOLD, "#9a9a38")))


def fir(x, y, height, chance, depth=0.4, needles=mix(LEAF, SLATE, 0.45)):
    half = height * chance.uniform(0.26, 0.32)
    tiers = ((0, 1.1), (0.5, 0.74), (0.25, 0.76), (0.8, 0.44), (0.45, 0.47), (1.05, 0.16), (0, 0.2))
    east, west = ([(x + side * half * out, y - height * up) for out, up in tiers] for side in (1, -1))
    return (pen(f"M{x:.1f} {y:.1f}v{-height / 2:.1f}", 0.6) + flat(trace(west), tint(needles, depth * 0.7))
            + flat(trace(east), tint(needles, depth + chance.uniform(0.15, 0.35))) + pen(trace(east, west), 0.45))


def dark_tree(x, y, height, chance):
    if chance.random() < 0.7:
        return fir(x, y, height * 1.1, chance, 0.65, "#2c4226")
    return broadleaf(x, y, height, chance, "#28500e")


def tuft(x, y, height, chance):
    blades = [[(x + lean * 1.1, y), (x + lean * 1.7, y - height * chance.uniform(0.6, 1))] for lean in (-1, 0, 1)]
    return pen(trace(*blades) + f"M{x + 2.5:.1f} {y:.1f}h{chance.uniform(0.2, 3):.1f}", 0.36, colour=SEPIA)


def reeds(x, y, height, chance):
    return tuft(x, y, height, chance) + pen(f"M{x - 5:.1f} {y + 0.4:.1f}h10m-7 1.5h5", 0.4, colour=SLATE)


# Buildings

def tower(x, width, height, wall=BLANK, roof=OXBLOOD):
    """A tower with a pointed roof, standing `x` from the middle of its town."""
    half = width / 2
    return (pen(f"M{x - half} 0v{-height}h{width}V0z", 0.5, wall)
            + flat(f"M{x + half * 0.35} 0v{-height}H{x + half}V0z", INK, 'opacity=".3"')
            + pen(f"M{x - half - 0.6} {-height}L{x} {-height - width * 1.3}L{x + half + 0.6} {-height}z", 0.45, roof)
            + pen(f"M{x - 0.2} {1.8 - height}v1.2", 0.8))


def rampart(half, height, wall=BLANK, gate=INK):
    merlons = "v-1.1h1v1.1h1" * int(half)
    return (pen(f"M{-half} 1v{-height}{merlons}V1Q0 2.6 {-half} 1z", 0.45, wall)
            + flat("M-1.4 1.8v-2a1.4 1.4 0 0 1 2.8 0v2z", gate))


def town(x, y):
    roof = tint(OXBLOOD, 0.8)
    return placed(x, y, tower(-3.6, 3.6, 4, roof=roof), tower(0, 3, 8.5, roof=roof), tower(3.6, 4, 3.2, roof=roof),
                  pen("M-8 .3H9", 0.5))


def city(x, y):
    roof = tint(OXBLOOD, 0.8)
    behind = (tower(*each, roof=roof) for each in ((-4.2, 3.2, 9), (4.2, 3.2, 10.5), (0, 4, 14)))
    corners = (tower(side, 3.2, 6, roof=roof) for side in (-8.6, 8.6))
    return placed(x, y, pen("M0-19v-4l4 1.1l-4 1.1", 0.4, GOLD), *behind, rampart(8, 4), *corners)


def stronghold(x, y, scale=1.0):
    stone = tint(INK, 0.68)
    spires = (tower(*each, stone, INK) for each in ((-4.6, 3, 11), (4.6, 3, 13), (0, 4.4, 19), (-9, 3, 6), (9, 3, 7)))
    return placed(x, y, *spires, rampart(8, 4.5, stone, "#e2632f"), pen("M0-17v2", 1.4, colour="#f08a3c"), scale=scale)


def burrow(x, y):
    """A dwelling dug into a knoll, with a round door."""
    return placed(x, y, pen("M3-4v-3h1.4v4", 0.45, BLANK), pen("M-8 0Q-4-6 0-6T8 0z", 0.6, tint(MOSS, 0.4)),
                  placed(-0.5, -2, ring(1.8, 0.45, OXBLOOD)), pen("M3.6-2h.1", 1.2), scale=1.25)


# Ornaments

def wave(x, y, chance, colour=SLATE):
    return pen(f"M{x:.1f} {y:.1f}" + "q2.5 .4 3.5-1.8q.4 2 2.5 1.8" * chance.randint(2, 3), 0.4, colour=colour)


def swell(half, chance):
    """The rippled water in which a ship or a beast floats."""
    return "".join(wave(x + chance.uniform(-3, 3), row * 3.2, chance, mix(SLATE, INK, 0.4))
                   for row in range(4) for x in range(-half + row * 7, half - 12 - row * 7, 16))


def square_sail(x, top, half, drop):
    cloth = (f"M{x - half} {top + 1}L{x + half} {top - 1}q{-half * 0.55} {drop / 2} 0 {drop}"
             f"q{-half} -3 {-2 * half} 2q{-half * 0.7} {-drop / 2} 0 {-drop}z")
    seams = "".join(f"M{x + half * share} {top - share}q{-half * 0.6} {drop / 2} 0 {drop - 1.5}"
                    for share in (-0.5, 0, 0.35, 0.6, 0.8))
    return pen(cloth, 0.7, BLANK) + pen(seams, 0.3) + pen(f"M{x - half - 2} {top + 1.2}l{2 * half + 4} -2.4", 1)


def ship(x, y, chance, scale=1.0):
    """A three-master sailing west."""
    rigging = "M-38-19L-14-44L2-56L18-38L27-17M2-42L9-8M2-42L12-9M2-42L15-10M-14-32L-8-8"
    pennants = "M2-57q-5-3-9 0t-9-1q4 5 9 3.5t9 .5zM-14-45q-4-2-10 1q5 0 10 2zM18-40q-4-2-8 1q4 0 8 1.5z"
    hull = "M-27-14L-16-13L-15-9Q-2-6 10-9L11-13L19-14L20-18L29-19Q27-7 21 0H-15Q-23-5-27-14z"
    planks = "M-24-10Q0 0 27-12M-21-6Q0 2 25-7M-25-12l9 1M20-15.5l8-1"
    return placed(x, y, pen(rigging, 0.3), pen("M2-7V-57M-14-10V-45M18-12V-40M-24-12L-39-19.5", 0.9),
                  pen(pennants, 0.3, OXBLOOD), pen("M10-22L27-39Q24-28 27-20Q18-23 10-22z", 0.6, BLANK),
                  square_sail(2, -51, 6.5, 10), square_sail(2, -37, 10.5, 22), square_sail(-14, -40, 4.5, 7),
                  square_sail(-14, -31, 7, 14), pen(hull, 0.8, tint(SEPIA, 0.7)), pen(planks, 0.4),
                  pen("M-11-5.5Q2-3 24-11", 1.2, colour=PALE_GOLD, extra='stroke-dasharray=".1 3.4"'),
                  swell(38, chance), scale=scale)


def coil(course, girth_at):
    """One scaly length of the serpent, with a crest on its left hand."""
    line = smooth(points(course), 4)
    total = length(line)
    crest, scales = [], []
    for distance in range(3, int(total) - 1, 3):
        (x, y), heading = along(line, distance)
        half = girth_at(distance / total) / 2
        turn = math.degrees(heading)
        crest.append(placed(x, y, pen(f"M-2.4 {0.6 - half:.1f}l-.4-4.2l5 4.2", 0.4, OXBLOOD), turn=turn))
        scales.append(placed(x, y, pen(f"M0 {-half:.1f}q-2 {half / 3:.1f} 0 {half * 0.65:.1f}q-2 {half / 3:.1f} 0 "
                                       f"{half * 0.65:.1f}m0 .4V{half:.1f}m1.5 0v{-half / 2:.1f}", 0.35), turn=turn))
    return "".join([*crest, swelling(line, lambda share: girth_at(share) + 1.5),
                    swelling(line, girth_at, tint(MOSS, 0.55)), *scales])


def serpent(x, y, chance):
    """A sea serpent swimming east."""
    head = ("M-4-4Q1-8 7-5L16-4.5Q19-6 19-2.5L7 0L16 4.5Q14 7 10 5.5L2 4.5Q-5 5-4-4z")
    return placed(
        x, y, coil("-48,0 -48,-10 -58,-14 -60,-22 -54,-26", lambda share: 6 - 5.5 * share),
        coil("-36,0 -34,-16 -17,-16 -15,0", lambda share: 6.5 + share),
        coil("-3,0 -1,-21 19,-21 21,0", lambda share: 8 + share),
        coil("35,0 42,-12 30,-28 35,-41 46,-40", lambda share: 9.5 - 3 * share),
        placed(47, -40, pen("M7 0q8 2 12 1t6 1m-3-1.5l3-1.5", 0.7, colour=OXBLOOD),
               pen("M0-5L-7-13L4-6z", 0.5, tint(GOLD, 0.7)), pen(head, 0.8, tint(MOSS, 0.55)),
               pen("M10-.6l1 2l.8-2.4l1.2 1.8l.8-2.2l1.2 1.6l.6-2", 0.35, BLANK),
               placed(5, -3, ring(1.2, 0.5, BLANK), ring(0.3)), turn=8),
        swell(64, chance))


def compass_point(bearing, reach, half, colour):
    return placed(0, 0, pen(f"M0 0L{-half} {-half * 1.6}L0 {-reach}z", 0.5, BLANK),
                  pen(f"M0 0L{half} {-half * 1.6}L0 {-reach}z", 0.5, colour), turn=bearing)


def compass_rose(x, y):
    ticks = [[polar(35, step * 5), polar(38.5, step * 5)] for step in range(72)]
    orders = ((22.5, 45, 31, 3, tint(SLATE, 0.9)), (45, 90, 39, 4.6, GOLD), (0, 90, 50, 6, OXBLOOD))
    rays = [compass_point(first + step, reach, half, colour)
            for first, every, reach, half, colour in orders for step in range(0, 360, every)]
    lily = ("M0-15Q4.5-9 1.2-3Q4-9 7-7Q9-4 6-2.5Q6-6 2-2L3 1L0-.5L-3 1L-2-2Q-6-6-6-2.5Q-9-4-7-7Q-4-9-1.2-3"
            "Q-4.5-9 0-15zM-3-2.4h6")
    winds = (word(text, *spot, 13) for text, spot in (("E", (58, 4)), ("S", (0, 63)), ("O", (-58, 4))))
    return placed(x, y, ring(41, 1.1, tint(GOLD, 0.4)), ring(38.5, 0.4, BLANK), ring(35, 0.5), ring(22, 0.35),
                  pen(trace(*ticks), 0.4), *rays, ring(4.2, 0.6, BLANK), ring(2, 0.4, GOLD),
                  placed(0, -52, pen(lily, 0.5, GOLD)), *winds)


def cartouche_half():
    """The eastern half of the title's frame: a rolled edge, strapwork and a sprig of laurel."""
    strap = "M0-47Q8-47 12-42Q30-36 52-42Q66-47 70-39Q72-32 65-32Q60-33 63-37Q56-38 52-33H0z"
    roll_shading = "".join(f"M{x} -30V35" for x in (103.5, 105.2, 106.5))
    leaves = (placed(16 + step * 8, 42.5 + math.sin(step * 0.6) * 2,
                     pen("M0 0q4-3.4 9 0q-4 3-9 0h6", 0.4, tint(MOSS, 0.6)), turn=side * 28)
              for step in range(7) for side in (-1, 1))
    return "".join([
        pen(strap, 0.7, tint(GOLD, 0.7)), pen("M14-39Q32-33 53-39Q63-43 67-38", 0.35), *leaves,
        pen("M0 42Q8 40 16 42.5Q40 47 70 41", 0.6),
        pen("M101-34v-7M101 36v8", 2.6), *(placed(101, end, ring(3, 0.6, GOLD)) for end in (-43, 46)),
        flat("M0-34Q50-31 96-35V37Q50 40 0 37z", BLANK), pen("M0-34Q50-31 96-35M96 37Q50 40 0 37", 1),
        pen("M0-29.5Q50-26.5 88-30V33Q50 35.5 0 32.5", 0.5, colour=OXBLOOD),
        pen("M92.5-34V37M94-34V37", 0.3), pen("M95-35q6.5-3.5 13 0V38q-6.5 3.5-13 0z", 0.9, tint(GOLD, 0.22)),
        pen("M95-35q6.5 3.5 13 0" + roll_shading, 0.4),
    ])


def cartouche(x, y, title, legend):
    half = cartouche_half()
    jewel = pen("M0-6L4.5 0L0 6L-4.5 0z", 0.6, OXBLOOD)
    return placed(x, y, half, f'<g transform="scale(-1 1)">{half}</g>', placed(0, -41, jewel), placed(0, 42, jewel),
                  word(title, 0, 9, 44, OXBLOOD, spacing=7), word(legend, 0, 26, 12.5, italic=True))


# Lettering

def word(text, x, y, size, colour=INK, italic=False, spacing=0.0):
    """Lettering centred on `x`, with its base line at `y`."""
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" text-anchor="middle" '
            f'font-style="{"italic" if italic else "normal"}" letter-spacing="{spacing}" fill="{colour}" '
            f'stroke="{colour}" stroke-width="0.22">{text}</text>')


def letter_places(text, line, size):
    """Where each capital stands, as (letter, point, direction), when the text is spread over a whole line."""
    widths = [CAPITAL_WIDTHS.get(letter, USUAL_CAPITAL_WIDTH) * size for letter in text]
    gap = (length(line) - sum(widths)) / (len(text) - 1)
    return [(letter, *along(line, sum(widths[:index]) + gap * index + widths[index] / 2))
            for index, letter in enumerate(text)]


def spread(text, line, size, colour, italic=False):
    """Capitals spread along a line."""
    return "".join(placed(x, y, word(letter, 0, size * 0.33, size, colour, italic), turn=math.degrees(heading))
                   for letter, (x, y), heading in letter_places(text, line, size))
