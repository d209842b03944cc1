"""Things made by hand, and two beasts. Each is drawn about the origin, to be placed and scaled by its user."""

from atlas import CREAM, GOLD, INK, MOSS, OXBLOOD, PALE_GOLD, SEPIA, SLATE, inscription, mix, rune
from nature import STONE, WATER, WOOD, leaf, star
from pen import (along, bezier, box, clipped, dice, form, glow, graded, group, hatch, limb, line, mirrored, oval, path,
                 place, polar, rule, symmetric, wash)

BRASS = "#d9ae55"
STEEL = "#c3c9c4"
IRON = "#6f7f86"
RED = "#a8432c"
FIRE = "#d9772e"


def gem(x, y, radius, colour=RED):
    return (form(oval(x, y, radius), colour, 0, weight=0.8)
            + wash(oval(x - radius * 0.3, y - radius * 0.3, radius * 0.3), CREAM, 0.85))


def rune_ring(radius, size, colour, seed):
    signs = inscription(int(radius * 6.1 / size), seed)[:-1] + [None]
    return "".join(place(0, 0, star(0, -radius, size * 0.36, colour=colour) if sign is None
                         else rune(sign, 0, -radius, size, colour, 1.15), turn=index * 360 / len(signs))
                   for index, sign in enumerate(signs))


def faceted_star(radius, light=CREAM, dark=GOLD, weight=0.8, waist=0.2):
    """Eight points, each lit on one side."""
    parts = []
    for heading, reach in [(45 + 90 * n, 0.66) for n in range(4)] + [(90 * n, 1) for n in range(4)]:
        for side, colour in ((-45, light), (45, dark)):
            facet = path([(0, 0), polar(radius * reach, heading), polar(radius * waist, heading + side)]) + "Z"
            parts += [wash(facet, colour), rule(facet, weight)]
    return "".join(parts)


def wind_rose(radius):
    ticks = "".join(path([polar(radius * (0.84 if step % 4 else 0.8), step * 5.625),
                          polar(radius * 0.88, step * 5.625)]) for step in range(64))
    rings = "".join(oval(0, 0, radius * share) for share in (0.4, 0.43, 0.64, 0.8, 0.88))
    return (rule(rings + ticks, 0.9) + rune_ring(radius * 0.72, radius * 0.09, INK, 4)
            + place(0, 0, faceted_star(radius * 0.6, dark=SEPIA), turn=22.5) + faceted_star(radius, dark=SEPIA))


def masonry(x, y, width, height, course):
    chance, joints = dice(x, y), []
    for row in range(int(height / course) + 1):
        for column in range(-1, int(width / course / 2) + 1):
            left, top = x + (column * 2 + row % 2) * course, y + row * course
            if chance.random() < 0.62:
                joints.append(path([(left, top), (left, top + course), (left + course * 2, top + course)]))
    return rule("".join(joints), 0.45, INK, 0.65)


def arch(x, y, width, height):
    """A pointed opening that stands on (x, y)."""
    half = width / 2
    return (f"M{x - half} {y}L{x - half} {y - height + width}Q{x - half} {y - height + half / 2} {x} {y - height}"
            f"Q{x + half} {y - height + half / 2} {x + half} {y - height + width}L{x + half} {y}Z")


def battlement(x, y, width, colour):
    teeth = 2 * max(2, int(width / 9)) + 1
    edge = [(x - width / 2 + width * (step + end) / teeth, y - (4 if step % 2 else 8))
            for step in range(teeth) for end in (0, 1)]
    return form(path(edge + [(x + width / 2, y), (x + width / 2 - 2, y + 3), (x - width / 2 + 2, y + 3),
                             (x - width / 2, y)]) + "Z", colour, 3, weight=1)


def tower(x, width, height, colour, window, roof=None):
    half, top = width / 2, -height
    parts = [form(box(x - half, top, width, height), colour, width * 0.3, masonry(x - half, top, width, height, 4),
                  weight=1)]
    parts += [form(arch(x, top + drop, 4, 9), window, 0, weight=0.7) for drop in range(17, int(height) - 14, 24)]
    if not roof:
        return "".join(parts) + battlement(x, top, width + 5, colour)
    spire = f"M{-half - 3} 0Q-3 {-width * 0.7} 0 {-width * 1.6}Q3 {-width * 0.7} {half + 3} 0Q0 3 {-half - 3} 0Z"
    flag = place(0, -width * 1.6, rule("M0 0L0 -9", 0.8),
                 form("M0 -9Q5 -11 8 -8Q11 -6 15 -8Q11 -3 7 -5Q3 -6 0 -4Z", BRASS, 0, weight=0.6))
    return "".join(parts) + place(x, top, flag, form(spire, roof, width * 0.25, weight=1))


def castle(colour=STONE, roof=RED, window=INK):
    """About 120 wide and 145 high, standing on the origin."""
    return group(tower(-21, 15, 76, colour, window, roof), tower(24, 17, 64, colour, window, roof),
                 tower(1, 22, 100, colour, window, roof),
                 form(box(-46, -30, 92, 30), colour, 8, masonry(-46, -30, 92, 30, 4), weight=1),
                 battlement(0, -30, 92, colour), tower(-48, 19, 46, colour, window), tower(48, 19, 42, colour, window),
                 form(arch(0, 0, 16, 23), window, 0, rule("M-4 0L-4 -23M0 0L0 -23M4 0L4 -23M-8 -8L8 -8M-8 -14L8 -14",
                                                         0.6, SEPIA)))


def cottage():
    thatch = "M-17 -10L-9 -23L10 -23L18 -10Q0 -8 -17 -10Z"
    return group(form(box(5, -28, 4, 9), STONE, 0, weight=0.8), line("M7 -30C2 -36 14 -38 10 -46", 0.9, SEPIA),
                 form(box(-14, -11, 28, 11), CREAM, 4, wash(arch(-5, 0, 5, 8) + box(3, -7, 4, 4), INK), weight=0.9),
                 form(thatch, mix(RED, BRASS, 0.4), 0, hatch(thatch, 10, 85, 1.8), weight=0.9))


def bridge():
    body = ("M-46 6L-46 -6Q0 -26 46 -6L46 6L35 6C35 -7 18 -9 18 6L12 6C12 -14 -12 -14 -12 6L-18 6"
            "C-18 -9 -35 -7 -35 6Z")
    return form(body, STONE, 2.5, masonry(-46, -18, 92, 24, 3), rule("M-46 -3Q0 -23 46 -3", 0.7), weight=1)


def sail(cloth, stripe):
    def seam(share):
        x = -42 + 88 * share
        return [(x, -66 - 5 * share), (x - 24 + 8 * share, -46), (x - 22 + 8 * share, -14),
                (x - 2, 10 - 44 * share * (1 - share))]

    def panel(start, end):
        down, up = ([bezier(seam(share), step / 16) for step in range(17)] for share in (start, end))
        hem = [seam(start + (end - start) * step / 8)[-1] for step in range(8)]
        return path(down + hem + up[::-1]) + "Z"
    stripes = [wash(panel(n / 7, (n + 1) / 7), stripe, 0.9) + rule(panel(n / 7, (n + 1) / 7), 0.5) for n in (1, 3, 5)]
    return form(panel(0, 1), cloth, 15, *stripes, angle=10)


def ship(cloth=CREAM, stripe=RED, timber=WOOD):
    """Sailing to the left; 190 long, with the waterline at y = 48."""
    hull = "M-80 4C-78 36 -62 54 -36 54L44 54C68 52 82 30 84 0C70 18 56 25 36 27C-10 32 -56 30 -70 2Z"
    planks = "M-78 14C-60 42 40 44 82 14M-74 26C-50 48 40 50 78 27M-66 39C-40 54 40 56 70 39"
    shields = [form(oval(x, y, 6), (BRASS, RED, CREAM)[n % 3], 2, weight=0.9) + gem(x, y, 1.4, IRON)
               for n in range(8) for x, y, _ in [along("M-50 25Q0 37 52 25", n / 7)]]
    return group(rule("M2 -82L-74 0M2 -82L80 6M46 -70L66 18M-44 10L-56 22M44 10L56 22M2 -70L22 28M2 -70L32 28", 0.7),
                 form(limb("M2 30L2 -92", 5, 2.5), timber, 0, weight=0.9),
                 form("M1 -92C-12 -98 -22 -86 -44 -92C-26 -79 -14 -88 1 -83Z", RED, 0, weight=0.9),
                 sail(cloth, stripe), form(limb("M-50 -65L54 -72", 2, 5, 2), timber, 0, weight=0.9),
                 form(limb("M76 18C90 -4 90 -28 76 -28C66 -28 68 -14 76 -18", 13, 6, 2), BRASS, 2),
                 form(limb("M-72 18C-88 -2 -66 -20 -72 -34C-76 -43 -86 -40 -88 -33", 16, 6, 5, 9), BRASS, 2.5),
                 form("M-91 -35L-98 -23L-85 -31Z", RED, 0, weight=0.8), wash(oval(-85, -36, 1.1), INK),
                 form(hull, timber, 9, rule(planks, 0.8), angle=70), *shields,
                 form(limb("M58 14L76 58", 2.5, 2, 9), timber, 0, weight=0.9))


def horse_head():
    head = ("M-8 -62C-22 -60 -32 -50 -38 -38C-46 -24 -58 -6 -69 8C-75 16 -73 26 -67 29C-64 32 -60 32 -57 31"
            "C-55 37 -46 37 -42 30C-38 23 -30 17 -20 14C-12 14 -4 11 1 5C4 26 -14 48 -24 72L-28 110L84 110"
            "C80 60 74 10 52 -26C38 -50 16 -64 -8 -62Z")
    crest, chance, mane = "M-4 -62C30 -62 62 -24 66 70", dice("mane"), []
    for index in range(30, -1, -1):
        x, y, heading = along(crest, index / 30)
        lock = "M-16 6C2 -12 18 6 32 -1C36 -3 40 -6 42 -10"
        mane.append(place(x, y, form(limb(lock, 0, 24, 5, 0), mix(BRASS, WOOD, chance.random()), 0, line(lock, 0.7),
                                     weight=0.9), turn=heading * 0.6 - 10 + chance.uniform(-9, 9),
                          scale=chance.uniform(0.75, 1.1)))
    throat = "M1 5C10 -4 12 -16 9 -26C26 -4 14 40 -12 74L-24 72C-14 48 4 26 1 5Z"
    modelling = [wash(throat, SEPIA, 0.25), hatch(throat, 16, 200), hatch(head, 7, 100),
                 line("M-26 -8C-28 8 -8 16 2 4C9 -5 9 -16 6 -26M-34 -18Q-42 -4 -50 6M-67 27Q-57 27 -49 19", 1.5),
                 line("M30 -6Q34 40 6 84M-36 -36Q-28 -46 -17 -40M44 40Q40 66 28 90", 1),
                 glow(-64, 22, 14, SEPIA, 0.5)]
    bridle = limb("M-60 -4Q-46 4 -36 23M-46 10Q-14 -14 2 -58M-30 -50Q-16 -52 -3 -45", 4, 4)
    return group(form("M-22 -56Q-30 -72 -24 -86Q-10 -74 -8 -58Z", STONE, 4), form(head, CREAM, 16, *modelling), *mane,
                 form(bridle, RED, 0, weight=0.8), form(limb("M-46 16C-40 56 10 66 56 44", 3, 3), RED, 0, weight=0.8),
                 gem(-45, 11, 4.5, BRASS), gem(-3, -45, 3.5, BRASS),
                 wash("M-35 -28Q-30 -38 -20 -34Q-23 -25 -35 -28ZM-67 15Q-66 6 -58 8Q-63 11 -62 18Z", INK),
                 wash(oval(-28, -32, 1.2), CREAM),
                 form("M-7 -54Q-12 -74 0 -88Q12 -70 6 -53", CREAM, 3, wash("M-1 -57Q-4 -70 0 -80Q5 -68 2 -57Z", SEPIA)),
                 *(form(limb(lock, 5, 13, 0), BRASS, 0, line(lock, 0.6), weight=0.9)
                   for lock in ("M-9 -62C-28 -68 -34 -52 -50 -52", "M-9 -60C-26 -62 -32 -46 -46 -38")))


def dragon(colour, membrane, sheen):
    """In flight towards the left; 200 long."""
    def wing(wrist, *tips):
        skin = f"M-12 0Q-4 {wrist[1] * 0.5} {wrist[0]} {wrist[1]}"
        skin += f"Q{(wrist[0] + tips[0][0]) / 2} {tips[0][1] - 2} {tips[0][0]} {tips[0][1]}"
        for (x0, y0), (x1, y1) in zip(tips, tips[1:]):
            skin += f"Q{(x0 + x1) * 0.34 + wrist[0] * 0.32} {(y0 + y1) * 0.34 + wrist[1] * 0.32} {x1} {y1}"
        bones = "".join(f"M{wrist[0]} {wrist[1]}Q{(wrist[0] + x) / 2 + 4} {(wrist[1] + y) / 2 - 7} {x} {y}"
                        for x, y in tips[:-1])
        return (wash(skin + "Z", membrane) + hatch(skin, 22, 40, 1.8, 0.7, colour) + rule(skin, 1, colour)
                + wash(limb(bones, 3, 0.6) + limb(f"M-12 2Q-4 {wrist[1] * 0.5} {wrist[0]} {wrist[1]}", 7, 3), colour))
    spine = "M-66 -18C-44 -28 -46 6 -14 6C16 6 26 22 52 24C80 26 74 -2 100 2"
    ridge = [place(x, y, wash(f"M-3 0L3 {-10 + abs(n - 8) * 0.45}L4 0Z", colour), turn=heading)
             for n in range(1, 22) for x, y, heading in [along(spine, n / 24)]]
    head = "M-60 -22L-50 -33L-65 -25L-61 -35L-71 -24L-86 -19L-87 -15L-74 -16L-83 -9L-68 -12L-58 -15Z"
    legs = limb("M-22 8L-14 21L-25 24L-22 30M10 13L12 27L26 30L36 37", 10, 3, 1.5)
    body = limb(spine, 6, 9, 34, 2, 4, 1.5)
    scales = [place(x, y, rule("M0 -9Q3 -7 0 -5Q3 -3 0 -1M2 -7Q5 -5 2 -3M-1 2L0 12M2 2L3 12", 0.5, sheen), turn=heading)
              for n in range(44) for x, y, heading in [along(spine, n / 44)]]
    return group(wing((-30, -42), (-28, -88), (-4, -66), (6, -40), (4, 4)),
                 wing((2, -44), (66, -78), (70, -44), (54, -16), (20, 10)), *ridge, wash(body, colour),
                 wash(legs, colour), clipped(body, *scales), wash(head, colour),
                 wash("M96 2L94 -5L112 5L93 8Z", colour), wash(oval(-71, -20, 1.1), FIRE))


def sword():
    """Point down; 180 long."""
    blade = symmetric("M0 -52L7 -52L6 70L0 92")
    return group(form(blade, STEEL, 0, wash(box(0, -52, 8, 150), SLATE, 0.45), line("M0 -52L0 84", 1)),
                 form(box(-4, -80, 8, 26), OXBLOOD, 2, rule("".join(f"M-4 {y}L4 {y - 3}" for y in range(-74, -52, 4)))),
                 form(symmetric("M0 -59Q14 -54 25 -60Q31 -58 28 -51Q14 -48 6 -50L0 -44"), BRASS, 3, angle=80),
                 form(oval(0, -84, 7), BRASS, 3), gem(0, -84, 2.6))


def shield():
    outline = symmetric("M0 -56Q22 -44 46 -48C50 4 36 46 0 68")
    field = form(outline, RED, 16, place(0, 34, tower(0, 30, 56, CREAM, INK), form(arch(0, 0, 12, 19), INK, 0)),
                 mirrored(star(30, -22, 8, colour=BRASS)))
    studs = [gem(x, y, 1.3, STEEL) for n in range(18) for x, y, _ in [along(outline, n / 18)]]
    return form(outline, BRASS, 4) + place(0, 0, field, scale=0.85) + place(0, 0, *studs, scale=0.925)


def anvil():
    body = ("M-72 -20L-30 -22L-30 -27L58 -27L58 -12C36 -10 22 -2 22 12C22 24 34 28 44 32L44 42L20 42Q4 31 -12 42"
            "L-36 42L-36 32C-24 28 -14 24 -14 12C-14 4 -20 0 -30 -1C-48 -3 -62 -9 -72 -20Z")
    return form(body, IRON, 9, wash(box(-30, -27, 90, 5), STEEL), rule("M-30 -22L58 -22M-30 -22L-30 -2M-36 32L44 32"),
                line("M-64 -17L-34 -16", 2, STEEL), rune(4, 3, 6, 17, PALE_GOLD), angle=50)


def hammer():
    head = symmetric("M0 -13L12 -11L25 -15L28 -11L28 11L25 15L12 11L0 13")
    return (form(limb("M0 -18L0 78", 7, 7, 9), WOOD, 3, rule("".join(f"M-6 {y}L6 {y - 3}" for y in range(48, 78, 5))))
            + form(head, STEEL, 7, mirrored(form(box(11, -15, 4, 30), BRASS, 0, weight=0.8)), rune(10, 0, 0, 12, INK)))


def bow_and_arrow():
    """Drawn, and aimed to the right."""
    stave = "M26 0C34 -4 36 -38 8 -62C-2 -71 -8 -80 0 -90"
    half = form(limb(stave, 10, 8, 3), BRASS, 3) + rule("M-3 -78L-52 0", 1.3, CREAM)
    vanes = "M-30 0L-42 -10L-66 -10L-57 0L-66 10L-42 10Z"
    return group(half, place(0, 0, half, turn=180, flip=True),
                 form(box(23, -13, 12, 26), OXBLOOD, 3, rule("".join(f"M22 {y}L36 {y}" for y in range(-9, 12, 4)))),
                 form(vanes, RED, 0, hatch(vanes, 10, 220), hatch(vanes, 10, 140), weight=1),
                 form(box(-62, -2, 130, 4), CREAM, 0, weight=1),
                 form("M92 0Q74 -4 62 -11L67 0L62 11Q74 4 92 0Z", STEEL, 4, rule("M66 0L92 0", 0.7), angle=80))


def harp():
    neck, sound_box = "M-44 -66C-16 -84 -6 -40 24 -42C36 -42 46 -48 54 -50", "M52 -44L-14 72"
    strings = [along(neck, 0.1 + n * 0.075)[:2] for n in range(11)]
    wires = "".join(path([(x, y), (x * 0.72 + 13, 72 - (x * 0.72 + 27) * 1.758)]) for x, y in strings)
    pillar = "M-42 -64C-72 -20 -58 40 -18 72"
    return group(rule(wires, 1.1, CREAM),
                 form(limb(sound_box, 13, 28), WOOD, 8, *(gem(*along(sound_box, at)[:2], 3, INK)
                                                         for at in (0.3, 0.52, 0.74))),
                 form(limb(pillar, 11, 18, 10), BRASS, 5, line(pillar, 1)), form(limb(neck, 15, 12, 13), BRASS, 4),
                 *(gem(x, y, 1.5, CREAM) for x, y in strings), form(oval(-46, -67, 11), BRASS, 4),
                 rule(path(polar(n * 0.2, n * 18, -46, -67) for n in range(42))), form(oval(55, -50, 8), BRASS, 3),
                 gem(55, -50, 3), form("M-38 80Q-36 68 -24 68L0 68Q10 70 12 80Z", BRASS, 4, angle=70))


def chalice(content):
    """Standing on y = 60; 110 high."""
    stem = symmetric("M0 0L9 0Q4 10 5 26C5 46 22 48 32 56Q30 62 0 63")
    bowl = symmetric("M0 -46L39 -46C38 -14 28 4 0 8")
    return group(form(stem, BRASS, 7, rule("M-26 52Q0 60 26 52", 0.9)), form(oval(0, 23, 11, 6.5), BRASS, 4),
                 form(bowl, BRASS, 16, rule("M-40 -35Q0 -22 40 -35M-36 -19Q0 -5 36 -19", 1),
                      line("M-20 -10Q-14 2 -4 7M0 -9L0 7M20 -10Q14 2 4 7", 1)),
                 gem(0, -20, 5), gem(-21, -22.5, 3.5, MOSS), gem(21, -22.5, 3.5, MOSS),
                 form(oval(0, -46, 39, 8), PALE_GOLD, 0), form(oval(0, -45.5, 34, 5.5), content, 0, weight=0.7))


def crown():
    points = symmetric("M0 -32C4 -2 26 -2 35 -24C36 2 54 0 65 -24L54 30L0 36")
    trefoil = group(*(leaf(0, 0, length, heading, BRASS, 1.1)
                      for length, heading in ((16, -165), (16, -15), (24, -90))),
                    gem(0, 0, 3.2, CREAM))
    band = "M-58 16Q0 34 58 16L54 38Q0 56 -54 38Z"
    return group(form(symmetric("M0 -36C30 -38 56 -24 52 20L0 20"), OXBLOOD, 18), form(points, BRASS, 7),
                 form(band, BRASS, 12, rule("M-58 20Q0 38 58 20M-55 34Q0 52 55 34", 0.8)),
                 mirrored(place(65, -24, trefoil, turn=18, scale=0.75), place(35, -24, trefoil, turn=8, scale=0.9),
                          gem(23, 34, 4.5, SLATE), gem(43, 30, 3.6),
                          gem(30, 7, 3, MOSS)), gem(0, 36, 6.5), place(0, -32, trefoil, scale=1.25),
                 place(0, 6, faceted_star(14, dark=RED, weight=0.6)))


def open_book():
    """160 wide; the leaves meet at the origin."""
    page = "M0 0C18 -16 44 -14 62 -8L76 32C52 24 22 24 0 40Z"
    edges = "M0 40C22 24 52 24 76 32L77 40C52 33 22 33 0 45Z"
    rows = [f"M3 {y}C20 {y - 16} {44 + y / 4} {y - 15} {62 + y * 0.35} {y - 8}" for y in (9, 17, 25, 33)]
    script = [[along(row, n / 9) for n in range(1, 9)] for row in rows]
    parts = [form(symmetric("M0 4L68 -4L85 45Q44 39 10 49Q6 54 0 54"), OXBLOOD, 4, angle=80)]
    for side in (-1, 1):
        chance = dice(side)
        letters = [place(x, y, rune(chance.randrange(18), 0, 0, 5, INK if row else RED, 1.4), turn=heading)
                   for row, spots in enumerate(script) for x, y, heading in spots]
        parts.append(place(0, 0, form(edges, STONE, 0, rule("M0 42C22 28 52 28 76 36", 0.5), weight=0.9),
                           form(page, CREAM, 0, hatch(page, 9, 150, 2, 0.6, SEPIA), *letters), flip=side < 0))
    return "".join(parts) + form("M-2 38L4 38Q4 52 10 62L4 59L1 65Q-3 52 -2 38Z", BRASS, 0, weight=0.8)


def flame():
    """Rising 90 from the origin."""
    tongues = ("M0 0C-26 -2 -36 -26 -27 -48C-25 -38 -21 -35 -17 -34C-24 -58 -2 -68 -4 -92C12 -78 16 -64 13 -50"
               "C19 -53 22 -59 22 -66C38 -40 34 -4 0 0Z")
    return group(form(tongues, FIRE, 5, line("M-20 -18Q-24 -28 -22 -32M-8 -50Q-2 -62 0 -74M22 -24Q26 -36 24 -46", 0.8)),
                 place(0, -2, wash(tongues, "#f0bd58"), rule(tongues, 1, OXBLOOD), scale=0.66, flip=True),
                 place(0, -4, wash(tongues, CREAM), scale=0.34))


def quill():
    """The nib at the origin, the tip 130 above."""
    vane = ("M1 -26C-12 -38 -15 -56 -12 -70L-5 -66L-11 -77C-6 -102 10 -120 28 -132C30 -114 28 -100 24 -88L17 -83"
            "L22 -80C20 -66 16 -56 12 -48L7 -46L10 -42Q6 -32 1 -26Z")
    shaft = "M0 0C0 -50 4 -92 26 -128"
    barbs = "".join(path([polar(22, heading - 38, x, y), (x, y), polar(22, heading + 38, x, y)])
                    for n in range(7, 38) for x, y, heading in [along(shaft, n / 40)])
    return (form(vane, CREAM, 0, glow(22, -118, 26, OXBLOOD, 0.8), rule(barbs, 0.5, SEPIA), hatch(vane, 6, 310),
                 weight=1) + form(limb(shaft, 1, 6, 1, 0.5), CREAM, 0, weight=0.8) + line("M0 2L0 -9", 2))


def inkwell():
    body = symmetric("M0 -34L9 -34L9 -28C24 -26 27 -12 22 -2Q14 2 0 2")
    return (form(body, SLATE, 10, line("M-15 -21Q-20 -14 -17 -7", 2.4, CREAM), rule("M-10 -28Q0 -25 10 -28"))
            + form(oval(0, -35, 13, 4), BRASS, 0) + wash(oval(0, -35.3, 8, 2), INK))


def scroll():
    """Lying open; 230 wide and 60 high."""
    sheet = "M-96 -26C-40 -34 30 -18 96 -27L106 24C40 34 -40 18 -106 28Z"
    letters = [rune(sign, x, y, 6.5, INK if row + n else RED, 1.1)
               for row in range(3) for n, sign in enumerate(inscription(23 - row // 2 * 7, row)) if sign is not None
               for x, y, _ in [along(f"M{-78 - row * 2} {row * 12 - 15}C-30 {row * 12 - 19} 30 {row * 12 - 8} 86 "
                                     f"{row * 12 - 13}", n / 23)]]
    roll = (form(limb("M0 -39L0 39", 5, 5), WOOD, 0) + gem(0, -39, 4.5, BRASS) + gem(0, 39, 4.5, BRASS)
            + form("M-9 -29Q0 -34 9 -29L9 29Q0 34 -9 29Z", CREAM, 7, angle=0))
    return group(form(sheet, CREAM, 0, hatch(sheet, 16, 180, 2.2, 0.6), hatch(sheet, 20, 0, 2.2, 0.6), *letters),
                 place(-102, 0, roll, turn=10), place(102, -1, roll, turn=-10),
                 form("M58 18L50 38L56 35L59 40L64 22L72 38L74 33L80 34L66 16Z", OXBLOOD, 0, weight=0.8),
                 form(oval(63, 18, 9), RED, 3, rule(oval(63, 18, 6), 0.6), star(63, 18, 5)))


def candle():
    """Standing on the origin; 75 high."""
    return group(glow(0, -62, 20, "#f0bd58", 0.45), rule(oval(21, -10, 6), 3.4), rule(oval(21, -10, 6), 1.6, BRASS),
                 form(symmetric("M0 -8L22 -8Q18 1 0 1"), BRASS, 4, angle=60),
                 form("M-6 -12L-6 -48Q0 -45 6 -50L6 -12Z", CREAM, 4, line("M-3 -47Q-4 -32 -1 -36L0 -46", 0.9)),
                 form(symmetric("M0 -17L10 -17L7 -8L0 -7"), BRASS, 4), rule("M0 -47L0 -53"),
                 form("M0 -51C-8 -55 -2 -64 1 -73C3 -64 8 -55 0 -51Z", "#f0bd58", 0, glow(0, -56, 3, CREAM, 1),
                      weight=0.5))


def closed_book(width, colour):
    """Lying on the origin; 16 thick."""
    cover = f"M0 0L{width} 0L{width} -3L5 -3Q1 -8 5 -13L{width} -13L{width} -16L0 -16Q-6 -8 0 0Z"
    leaves = rule(f"M8 -10L{width} -10M14 -8L{width} -8M6 -6L{width} -6", 0.35)
    return form(box(0, -14, width - 3, 12), CREAM, 3, leaves, weight=0.8) + form(cover, colour, 0, weight=0.9)


def glass(shape, *contents):
    """Clear glass seen against the dark."""
    return (wash(shape, SLATE, 0.3) + clipped(shape, *contents) + hatch(shape, 13, 160, 2, 0.7, CREAM, 0.6)
            + hatch(shape, 7, 20, 2, 0.6, PALE_GOLD, 0.5) + rule(shape, 1.2, PALE_GOLD))


def hourglass():
    """Run out. Standing on the origin; 300 high."""
    bulbs = symmetric("M0 -274L44 -274C70 -226 40 -184 8 -158Q3 -150 8 -142C40 -116 70 -74 44 -26L0 -26")
    heap = "M-62 -58C-30 -62 -12 -84 0 -88C12 -84 30 -62 62 -58L62 -20L-62 -20Z"
    chance = dice("sand")
    grains = [wash(oval(chance.uniform(-55, 55), chance.uniform(-86, -26), 0.55), INK, 0.7) for _ in range(700)]
    post = symmetric("M0 -278L8 -278L4 -266Q12 -256 4 -244C3 -210 11 -186 4 -166L9 -162L4 -158Q13 -150 4 -142L9 -138"
                     "L4 -134C11 -114 3 -90 4 -56Q12 -44 4 -34L8 -22L0 -22")
    plinth = form(symmetric("M0 -26L82 -26Q90 -22 86 -18L92 -16L92 -4Q98 -2 96 2L0 2"), WOOD, 6, angle=70)
    motto = form(box(-92, -6.5, 184, 13), BRASS, 3, *(rune(n * 5, n * 11 - 82, 0, 8, INK, 1.2) for n in range(16)))
    return group(glass(bulbs, form(heap, PALE_GOLD, 20, *grains)),
                 line("M-36 -258Q-46 -226 -26 -194M-24 -110Q-38 -96 -42 -76", 3.5, CREAM, 0.8),
                 *(wash(oval(0, y, 1), CREAM) for y in (-140, -127, -109)),
                 *(place(x, 0, form(post, BRASS, 5)) for x in (-74, 74)), plinth,
                 place(0, -300, plinth, turn=180, flip=True), place(0, -10.5, motto), place(0, -289.5, motto))


def flask():
    body = symmetric("M0 -122L15 -122L15 -116L10 -113L10 -80C52 -68 54 -12 22 0L0 0")
    cork = place(52, -7, form("M-9 -5L9 -7L9 7L-9 5Z", WOOD, 4), turn=-6)
    return group(glass(body, wash(oval(0, 0, 26, 4), WATER, 0.7)), line("M-18 -66Q-36 -52 -31 -28", 3, CREAM, 0.8),
                 form(box(-12, -98, 24, 7), BRASS, 3), cork)


def amphora():
    body = symmetric("M0 -160L24 -160Q25 -153 16 -150Q12 -134 17 -122C62 -112 52 -52 14 -14Q14 -8 26 -4L26 0L0 0")
    frieze = [wash("M-60 -102Q0 -90 60 -102L60 -80Q0 -68 -60 -80Z", INK, 0.85),
              rule("M-60 -106Q0 -94 60 -106M-60 -76Q0 -64 60 -76M-30 -36Q0 -28 30 -36", 1.2, PALE_GOLD),
              *(rune(n * 2, n * 12, -85 - n * n * 0.25, 11, PALE_GOLD) for n in range(-3, 4)),
              rule("M8 -160L4 -146L10 -138L6 -126L13 -114", 0.9)]
    return (mirrored(form(limb("M14 -143C48 -158 54 -128 38 -106", 7, 6), RED, 2)) + form(body, RED, 22, *frieze)
            + form(oval(0, -160, 24, 4.5), INK, 0, rule(oval(0, -160, 24, 4.5), 4, RED)))


def drinking_horn():
    spine = "M-56 -28C-20 4 46 2 70 -62"
    bands = [place(x, y, form(box(-4, -30, 8, 60), BRASS, 3), turn=heading)
             for at in (0.04, 0.45, 0.9) for x, y, heading in [along(spine, at)]]
    return (form(limb(spine, 44, 24, 20, 2), STONE, 12, *bands, angle=70) + gem(70, -63, 4, BRASS)
            + place(-56, -28, form(oval(0, 0, 8, 23), BRASS, 0), wash(oval(0, 0, 5.5, 19.5), INK), turn=42))


def wayfarer(cloak, edge):
    """Seen from behind with staff and lantern, standing on the origin; 70 high."""
    body = ("M1 -66C8 -64 9 -56 7 -52C13 -48 12 -26 14 -5L7 -4L7 0L2 0L1 -4L-4 -4L-5 0L-10 0L-9 -5L-24 -9"
            "C-12 -22 -14 -46 -6 -52Q-8 -60 -9 -64Q-4 -68 1 -66Z")
    return group(glow(29, -60, 14, "#f0bd58", 0.6), rule("M19 0L22 -70Q26 -77 29 -68L29 -65", 1.8, WOOD),
                 form("M6 -51L21 -44L20 -39L9 -34Z", cloak, 0), graded(body, mix(cloak, edge, 0.15), cloak),
                 hatch(body, 5, 340, 1.6, 0.7, edge), rule(body, 0.9),
                 line("M-3 -46Q-5 -24 -14 -9M2 -44Q2 -20 -2 -6M-6 -52Q0 -48 7 -52", 1.2),
                 form("M29 -66L33 -62L32 -55L26 -55L25 -62Z", "#ffe6a0", 0, weight=0.8))
