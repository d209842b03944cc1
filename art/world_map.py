"""The map of Arda behind the main window.

The window lays invisible tool-tip regions over this picture, so each land has to stay under its own
(left, top, right, bottom):

    Aman         0,112,217,625  232,112,297,513  304,104,385,393  392,96,457,265
    Numenor      416,384,523,505 and the inset at 0,0,105,57
    Angband      616,40,753,113     Beleriand and Doriath  552,168,689,281    Monti Azzurri  688,176,737,209
    La Contea    608,312,681,369    Bosco Atro             736,296,785,369    Cuiviénen      944,216,1001,273
    Gondor       664,416,769,457    Mordor                 784,392,889,449
"""

import math
from functools import partial
from random import Random

import map_symbols as kit
from atlas import GOLD, INK, MOSS, OXBLOOD, SEPIA, SLATE, document, mix, mottle, parchment
from map_symbols import BLANK, flat, pen, placed, points, tint, trace

WIDTH, HEIGHT = 1016, 722
BORDER = 9
EVERYWHERE = (WIDTH / 2, HEIGHT / 2, WIDTH, HEIGHT)
SEA_INK = mix(SLATE, INK, 0.3)

# Shores are rough courses; their small bays and capes are generated.
AMAN = """-20,100 14,90 38,102 60,88 86,97 110,86 124,70 140,74 134,92 146,110 160,104 158,88 180,76 204,86 222,80
    226,104 222,122 232,116 240,92 262,96 282,80 306,86 326,70 346,78 340,92 358,96 378,80 404,76 426,62 450,64 470,48
    494,46 484,62 468,76 478,96 492,108 476,122 462,128 470,146 458,166 474,180 490,204 476,210 468,232 474,254
    456,274 436,272 430,288 412,280 396,272 388,290 398,306 412,322 396,336 388,358 394,378 382,400 362,398 352,418
    338,408 322,398 304,394 296,402 312,414 322,434 336,452 324,470 308,474 312,496 318,520 300,516 282,534 262,524
    244,520 226,516 220,528 236,540 250,560 240,582 226,592 232,616 246,640 250,662 232,652 212,636 190,646 168,634
    150,628 146,646 126,660 104,646 84,640 66,658 44,668 34,646 14,638 -20,648"""
MIDDLE_EARTH = """612,-20 598,16 574,26 562,42 582,50 574,66 556,78 570,94 592,96 604,112 590,126 570,122 548,134
    536,150 552,158 540,174 522,180 534,198 528,216 512,232 524,242 540,240 534,262 544,284 562,296 584,288 608,290
    614,298 594,304 578,316 566,334 584,342 586,358 574,376 594,388 614,384 636,394 634,408 616,418 606,438 586,454
    606,460 626,448 644,452 650,470 668,486 684,472 704,470 718,484 736,478 752,470 764,484 758,504 742,518 722,524
    728,544 742,556 734,578 716,598 736,604 756,616 780,608 790,626 786,646 806,658 826,680 838,662 852,650 848,630
    864,612 886,616 900,598 894,578 910,562 932,570 950,586 958,566 950,546 968,530 992,538 1036,520"""
NUMENOR = """458,376 474,366 494,356 490,372 496,388 514,394 530,390 542,400 530,412 524,428 516,440 528,454 530,472
    542,490 546,510 528,502 514,490 500,488 496,502 480,516 462,510 446,512 426,522 402,526 408,510 418,496 412,478
    414,458 426,448 436,442 420,436 408,424 416,408 432,404 440,388"""
INLAND_SEA = """880,150 898,134 922,140 940,126 964,132 984,150 978,170 986,190 972,204 966,216 980,222 988,236
    978,248 962,248 950,238 950,222 938,214 920,222 902,212 892,196 872,194 860,178 874,168"""
LAKES = ("92,452 106,442 124,446 138,442 142,456 126,466 108,464 98,470", "822,262 832,256 842,262 838,272 826,274",
         "196,196 208,188 222,192 218,202 204,206")
# x, y, radius
ISLETS = ((432, 312, 10), (446, 298, 3.5), (424, 340, 3), (548, 314, 9), (532, 300, 3), (552, 336, 3.5), (512, 40, 5),
          (528, 52, 3), (540, 98, 6), (548, 112, 2.5), (506, 164, 4), (574, 470, 4), (562, 478, 2.5), (700, 502, 7),
          (686, 510, 2.5), (266, 678, 6), (282, 690, 3), (272, 556, 4), (350, 470, 5), (344, 488, 2.5), (852, 690, 6),
          (870, 680, 3), (984, 572, 7), (998, 560, 3), (920, 592, 4), (182, 668, 6), (166, 676, 2.5), (598, 408, 4),
          (718, 630, 3.5), (104, 678, 4), (906, 152, 3))

# Each river runs from its spring to its mouth, and is followed by its tributaries, which end where they meet it.
RIVERS = (
    ("64,176 92,232 130,250 150,284 196,296 238,282 280,300 320,286 356,292 396,282",
     "40,290 80,282 112,296 150,284", "208,204 214,232 236,252 238,282", "286,196 270,230 284,262 280,300"),
    ("138,452 170,448 200,426 240,428 268,406 300,399", "268,376 258,386 266,396 268,406"),
    ("36,396 52,420 78,430 96,454",),
    ("64,520 100,536 136,528 170,544 198,530 224,522", "110,596 140,580 152,556 170,544", "182,484 196,504 198,530"),
    ("132,176 160,160 190,156 206,136 224,118",),
    ("396,180 414,164 440,172 466,164",),
    ("690,228 686,258 664,278 634,276 606,270 584,276 570,298", "600,212 578,222 568,244 584,276"),
    ("668,158 640,168 612,162 584,172 560,164 544,162",),
    ("790,130 786,170 776,206 748,228 728,262 724,300 722,340 732,378 756,398 772,424 770,450 754,474",
     "828,266 800,256 774,262 754,252 738,248", "822,352 800,368 772,380 756,398"),
    ("684,296 690,326 690,360 666,384 628,400", "622,316 640,308 664,312 688,316"),
    ("850,84 858,112 880,124 888,146",), ("960,60 944,86 952,108 942,130",),
    ("902,322 910,290 902,262 914,240 910,210", "970,340 944,318 926,300 910,290"),
    ("940,420 950,452 936,484 948,508 966,534", "996,450 974,470 958,474 936,484"),
    ("830,500 806,506 786,496 760,500",),
)

# crest, half of the width, height of the tallest peaks, how a peak is drawn
DARK_PEAK = partial(kit.mountain, shade=0.62, rock=INK)
BLUE_PEAK = partial(kit.mountain, shade=0.75, rock="#4a7494")
RANGES = (
    ("420,104 384,130 356,172 346,222 350,268", 17, 27, kit.mountain),
    ("356,316 346,350 322,380", 14, 22, kit.mountain),
    ("284,436 272,470 262,506", 12, 19, kit.mountain),
    ("26,150 66,150 104,170 134,206", 16, 22, kit.mountain),
    ("24,490 40,540 70,584 110,620", 15, 22, kit.mountain),
    ("246,142 280,136 312,122", 9, 15, kit.mountain),
    ("438,428 470,418 498,412", 9, 18, kit.mountain),
    ("624,70 650,56 686,50 720,58 748,72", 7, 32, DARK_PEAK),
    ("592,62 612,104 636,134 690,142 744,128 772,88 812,62 846,60", 9, 19, DARK_PEAK),
    ("692,170 712,180 738,178", 7, 21, BLUE_PEAK),
    ("748,184 746,206 722,226 704,238 704,258", 8, 18, BLUE_PEAK),
    ("704,280 706,320 704,356 712,382", 7, 16, kit.mountain),
    ("650,420 680,408 724,410", 6, 14, kit.mountain),
    ("786,396 820,386 860,384 904,394", 6, 16, DARK_PEAK),
    ("788,404 786,436 800,466 850,470 902,460", 6, 16, DARK_PEAK),
    ("880,60 924,44 970,50 1000,84", 12, 19, kit.mountain),
    ("990,312 984,356 966,394 930,412", 13, 21, kit.mountain),
    ("800,590 812,620 820,650", 8, 14, kit.mountain),
)

# symbol, its height, the room it needs, and the patches it covers as (x, y, half width, half height)
COVER = (
    (kit.dark_tree, 9, 4.3, ((762, 332, 34, 52), (786, 300, 26, 22))),
    (kit.broadleaf, 8, 4.8, ((634, 240, 46, 30), (556, 262, 14, 18), (978, 280, 30, 20), (934, 246, 16, 22),
                             (62, 250, 44, 28), (160, 590, 46, 30), (176, 492, 44, 22), (424, 226, 34, 34),
                             (440, 486, 16, 14), (506, 474, 12, 14), (648, 376, 16, 7), (972, 496, 28, 20),
                             (868, 306, 24, 20), (612, 364, 22, 9), (672, 328, 9, 8))),
    (kit.golden_tree, 9, 5.4, ((90, 412, 58, 24), (70, 470, 22, 26), (256, 244, 40, 30))),
    (kit.fir, 9, 4.8, ((180, 126, 40, 24), (440, 130, 22, 30), (820, 140, 44, 34), (912, 98, 50, 20),
                       (576, 150, 24, 16), (768, 156, 18, 14), (296, 176, 24, 20))),
    (kit.hill, 4.5, 12, ((180, 244, 34, 22), (36, 330, 24, 26), (204, 606, 20, 24), (820, 220, 34, 20),
                         (880, 350, 44, 16), (676, 462, 40, 10), (470, 398, 36, 10),
                         (274, 340, 24, 30), (80, 118, 44, 10), (650, 164, 30, 10), (900, 506, 26, 24),
                         (110, 500, 26, 16), (830, 30, 50, 12))),
    (kit.dune, 3.5, 13, ((816, 556, 78, 46),)),
    (kit.reeds, 3, 8, ((792, 368, 26, 10), (206, 408, 26, 12), (594, 278, 16, 8))),
    (kit.broadleaf, 7, 44, ((200, 380, 260, 240), (650, 290, 90, 110), (900, 270, 90, 70))),
    (kit.tuft, 2.6, 19, (EVERYWHERE,)),
)

# symbol, x, y, the radius of the clearing round it
PLACES = (
    (kit.city, 302, 274, 12), (kit.city, 470, 498, 12), (kit.city, 748, 454, 11), (kit.city, 636, 236, 14),
    (kit.town, 376, 312, 8), (kit.town, 178, 438, 8), (kit.town, 208, 556, 8), (kit.town, 444, 190, 8),
    (kit.town, 550, 228, 8), (kit.town, 634, 440, 8), (kit.town, 756, 540, 8), (kit.town, 846, 284, 8),
    (kit.town, 926, 548, 8), (kit.town, 126, 276, 8), (kit.town, 506, 444, 8),
    (kit.burrow, 626, 333, 10), (kit.burrow, 650, 326, 10), (kit.burrow, 660, 364, 10),
    (partial(kit.stronghold, scale=1.5), 685, 91, 19), (kit.stronghold, 862, 425, 12),
    (partial(kit.volcano, height=19, chance=Random(4)), 822, 426, 14),
    (partial(kit.mountain, height=30, chance=Random(2)), 468, 434, 13),
)

# Capitals spread along a curve: text, curve, size, colour
LAND_NAMES = (
    ("AMAN", "66,356 180,336 300,354", 48, OXBLOOD),
    ("NUMENOR", "425,466 470,462 518,466", 14.5, OXBLOOD),
    ("ANGBAND", "636,104 685,108 734,104", 15, OXBLOOD),
    ("BELERIAND", "554,202 612,184 670,192", 15.5, OXBLOOD),
    ("MORDOR", "800,439 840,440 884,439", 15, OXBLOOD),
    ("GONDOR", "664,438 698,435 733,435", 13.5, OXBLOOD),
    ("LA CONTEA", "607,346 644,343 682,346", 12, OXBLOOD),
    ("TERRA DI MEZZO", "774,238 834,224 898,238", 13, INK),
)
SEA_NAMES = (
    ("IL GRANDE MARE", "290,590 410,556 548,570", 20, SEA_INK),
    ("MARE DEI GHIACCI", "160,46 290,32 424,36", 14, SEA_INK),
    ("MARE DEL SUD", "600,676 680,692 762,676", 14, SEA_INK),
)
# Small level names: text, x, y, size, colour
SMALL_NAMES = (
    ("Doriath", 636, 254, 17, OXBLOOD), ("Cuiviénen", 971, 264, 15, OXBLOOD),
    ("Monti", 711, 195, 14, OXBLOOD), ("Azzurri", 711, 207, 14, OXBLOOD),
    ("Bosco", 761, 330, 15, OXBLOOD), ("Atro", 761, 343, 15, OXBLOOD),
    ("Valimar", 310, 244, 13, INK), ("Terre Immortali", 182, 386, 17, INK),
    ("Grande Deserto", 820, 560, 13, INK), ("Steppe", 930, 366, 13, INK),
    ("Mare Interno", 924, 180, 13, SEA_INK), ("Mare d’Oriente", 940, 694, 16, SEA_INK),
)

# Hand colouring: colour, strength, x, y, half width, half height
WASHES = (
    (INK, 0.24, 686, 72, 84, 34), (OXBLOOD, 0.14, 686, 76, 40, 16), (INK, 0.18, 842, 414, 62, 28),
    (OXBLOOD, 0.14, 826, 416, 26, 18), ("#84993f", 0.24, 644, 342, 42, 28), (MOSS, 0.2, 620, 232, 70, 46),
    (MOSS, 0.16, 764, 326, 30, 46), ("#dca030", 0.3, 820, 566, 84, 56), ("#dcb040", 0.2, 170, 380, 150, 110),
    (MOSS, 0.16, 170, 560, 60, 60), (MOSS, 0.16, 420, 200, 44, 70), (MOSS, 0.16, 470, 470, 46, 36),
    (MOSS, 0.16, 860, 126, 90, 40), (MOSS, 0.16, 962, 270, 44, 30), (SLATE, 0.16, 716, 200, 28, 44),
    (MOSS, 0.14, 80, 250, 60, 40), (MOSS, 0.14, 700, 446, 56, 22),
)

COMPASS = (640, 580)
CARTOUCHE = (452, 650)
SHIP = (496, 326)
SERPENT = (930, 664)


class Ground:
    """The whole pixels of land or of sea on which a symbol may still be drawn."""

    def __init__(self, outlines):
        """Starts with all that lies inside an odd number of the outlines."""
        crossings = {y: [] for y in range(BORDER, HEIGHT - BORDER)}
        for outline in outlines:
            for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
                for y in crossings.keys() & range(math.ceil(min(y0, y1)), math.ceil(max(y0, y1))):
                    crossings[y].append(round(x0 + (x1 - x0) * (y - y0) / (y1 - y0)))
        self.free = set()
        for y, row in crossings.items():
            row.sort()
            for start, end in zip(row[::2], row[1::2]):
                self.free.update((x, y) for x in range(max(start, BORDER), min(end, WIDTH - BORDER)))

    def clear(self, spots, radius):
        """Keeps symbols out of a circle round each spot."""
        reach = range(-math.ceil(radius), math.ceil(radius) + 1)
        disc = [(dx, dy) for dx in reach for dy in reach if math.hypot(dx, dy) <= radius]
        for x, y in {(round(x), round(y)) for x, y in spots}:
            self.free.difference_update((x + dx, y + dy) for dx, dy in disc)

    def fits(self, x, y, half, height):
        """Whether a symbol that stands on (x, y) and narrows towards its top would cover only free ground."""
        probes = ((0, 0), (-1, 0), (1, 0), (-0.5, 0), (0.5, 0), (0, 0.5), (-0.55, 0.5), (0.55, 0.5), (0, 1))
        return all((round(x + half * out), round(y - height * up)) in self.free for out, up in probes)


def steps(line, every=2):
    """Evenly spaced points of a line."""
    return [kit.along(line, distance)[0] for distance in range(0, int(kit.length(line)) + 1, every)]


def curve(course):
    return kit.smooth(points(course), 6)


# Water

def rugged(course):
    """A fractal line seeded by its own first point, so that moving one shore leaves the others as they are."""
    chance = Random(str(course[0]))
    return kit.roughen(kit.smooth(kit.roughen(course, chance, 0.36, 6), 1), chance, 0.3, 1.6)


def shore(corners):
    return rugged(corners + corners[:1])


def islet(x, y, radius):
    chance = Random(x * y)
    rim = (kit.polar(radius * chance.uniform(0.6, 1.25), bearing) for bearing in range(0, 360, 50))
    return shore([(x + dx * 1.15 + dy * 0.3, y + dy * 0.9) for dx, dy in rim])


def shores():
    """Every outline between land and water. The two continents are closed beyond the edge of the sheet."""
    continents = [rugged(points(AMAN)), rugged(points(MIDDLE_EARTH)) + [(WIDTH + 20, -20)]]
    enclosed = [shore(points(course)) for course in (NUMENOR, INLAND_SEA, *LAKES)]
    return continents + enclosed + [islet(*each) for each in ISLETS]


def sheet(colour, extra=""):
    return f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{colour}" {extra}/>'


def water_lining(coast):
    """Lines that echo the coast, further apart and fainter out to sea: each is the rim of one very broad stroke."""
    echoes = ((19, 0.26), (14, 0.4), (10, 0.55), (6.8, 0.7), (4.2, 0.85), (2.2, 1))
    bands = "".join(pen(coast, 2 * reach + 0.9, colour=mix("#000000", BLANK, strength))
                    + pen(coast, 2 * reach, colour="#000") for reach, strength in echoes)
    return f'<mask id="lining">{bands}</mask>' + sheet(SEA_INK, 'mask="url(#lining)"')


def rhumb_lines():
    rays = [[(0, 0), kit.polar(WIDTH, step * 11.25)] for step in range(32)]
    return placed(*COMPASS, pen(trace(*rays[::2]), 0.45, colour=SEPIA, extra='opacity=".42"'),
                  pen(trace(*rays[1::2]), 0.4, colour=OXBLOOD, extra='opacity=".22"'))


def sea(outlines):
    coast = trace(*(outline[:-1:2] + outline[-1:] for outline in outlines))
    return "".join([
        sheet("#e0ebf0"), mottle(WIDTH, HEIGHT, "#86aabb", 0.012, 0.8, 0.4, 31),
        pen(coast, 22, colour="#6f9db4", extra='opacity=".42" filter="url(#wet)"'), rhumb_lines(), water_lining(coast),
    ])


def river_system(courses):
    """A river and its tributaries, as (line, weight at the mouth)."""
    chance = Random(courses[0])
    main, *tributaries = (kit.smooth(kit.roughen(points(course), chance, 0.3, 9), 2) for course in courses)
    joined = [line[:-6] + [min(main, key=partial(math.dist, line[-1]))] for line in tributaries]
    return [(main, min(2.8, 0.9 + kit.length(main) / 190))] + [(line, 1.05) for line in joined]


def river(line, mouth):
    return kit.swelling(line, lambda share: 0.3 + (mouth - 0.3) * share, mix(SLATE, "#1f3c52", 0.5))


def waves(outlines):
    water = Ground(outlines + [[(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)]])
    water.clear([point for outline in outlines for point in outline[::12]], 22)
    clear_names(water, 7)
    water.clear([COMPASS], 72)
    water.clear([(x + dx, y - 14) for x, y in (SHIP, SERPENT) for dx in (-30, 30)], 46)
    chance = Random(8)
    spots = scatter(water, EVERYWHERE, 30, 16, 3, chance)
    return "".join(kit.wave(x - 7, y, chance) for x, y in spots)


# Land

def land(outlines, rivers):
    """The land with all that stands on it. The washes go over the engraving, as a colourist would lay them."""
    coast = trace(*outlines)
    washes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" fill="{colour}" opacity="{strength}"/>'
                     for colour, strength, x, y, across, down in WASHES)
    return "".join([
        f'<clipPath id="land"><path d="{coast}" clip-rule="evenodd"/></clipPath>', placed(0.45, 0.45, pen(coast, 0.7)),
        '<g clip-path="url(#land)">', sheet(BLANK), *(river(*each) for each in rivers), scenery(outlines, rivers),
        f'<g filter="url(#wet)" style="mix-blend-mode:multiply">{washes}{pen(coast, 9, colour=tint(GOLD, 0.6))}</g>',
        "</g>", pen(coast, 0.7),
    ])


def clear_names(ground, margin):
    for _, course, size, _ in LAND_NAMES + SEA_NAMES:
        ground.clear(steps(curve(course), 4), size * 0.38 + margin)
    for text, x, y, size, _ in SMALL_NAMES:
        half = len(text) * size * kit.USUAL_SMALL_WIDTH / 2
        ground.clear(steps([(x - half, y - size * 0.27), (x + half, y - size * 0.27)]), size * 0.36 + margin)


def scatter(ground, patch, room, half, height, chance):
    """Spots in a ragged oval patch, at least `room` apart, where a symbol of the given size fits."""
    x, y, across, down = patch
    phases = [chance.uniform(0, math.tau) for _ in range(3)]
    spots = []
    for _ in range(int(across * down / room ** 2 * 40)):
        angle = chance.uniform(0, math.tau)
        edge = 1 + sum(math.sin(angle * lobes + phase) for lobes, phase in zip((2, 3, 5), phases)) * 0.17
        # A few spots stray beyond the edge, so that a wood thins out instead of stopping.
        reach = math.sqrt(chance.random()) * edge * (1.45 if chance.random() < 0.025 else 1)
        spot = x + across * reach * math.cos(angle), y + down * reach * math.sin(angle)
        if ground.fits(*spot, half, height) and all(math.dist(spot, other) > room for other in spots):
            spots.append(spot)
    return spots


def peaks(ground, crest, half_width, tallest, chance):
    """The (x, y, height) of a range's peaks: giants along the crest first, then lesser ones in the gaps."""
    total = kit.length(crest)
    found = []
    for straying in sorted(chance.random() for _ in range(int(total * 4))):
        share = chance.random()
        (x, y), heading = kit.along(crest, total * share)
        aside = chance.choice((-1, 1)) * straying * half_width * 1.3
        x, y = x - math.sin(heading) * aside, y + math.cos(heading) * aside
        height = tallest * (1 - 0.55 * straying) * (0.65 + 0.35 * math.sin(math.pi * share)) * chance.uniform(0.8, 1.1)
        apart = all(math.hypot(x - px, (y - py) * 1.25) > (height + other) * 0.41 for px, py, other in found)
        if apart and ground.fits(x, y, height * 0.75, height):
            found.append((x, y, height))
    return found


def mountains(ground):
    """Every peak, as (y, drawing)."""
    drawn = []
    for course, half_width, tallest, symbol in RANGES:
        chance = Random(course)
        for x, y, height in peaks(ground, curve(course), half_width, tallest, chance):
            drawn.append((y, symbol(x, y, height, chance)))
            ground.clear([(x + side * height * 0.3, y - height * 0.25) for side in (-1, 1)], height * 0.4)
    return drawn


def cover(ground):
    """Every tree, hill, dune and tuft, as (y, drawing)."""
    drawn = []
    for symbol, height, room, patches in COVER:
        half = room * 0.65 if symbol in (kit.hill, kit.dune) else 3
        for patch in patches:
            chance = Random(str(patch))
            spots = scatter(ground, patch, room, half, height, chance)
            drawn += [(y, symbol(x, y, height * chance.uniform(0.85, 1.15), chance)) for x, y in spots]
            ground.clear([(x, y - height / 2) for x, y in spots], half + 1)
    return drawn


def scenery(outlines, rivers):
    """All that stands on the land, drawn from north to south so that the nearer hides the farther."""
    ground = Ground(outlines)
    ground.clear([point for outline in outlines for point in outline], 2)
    ground.clear([point for line, _ in rivers for point in line], 2)
    clear_names(ground, 3.2)
    for _, x, y, clearing in PLACES:
        ground.clear([(x, y - clearing * 0.6)], clearing + 2)
    standing = [(y, symbol(x, y)) for symbol, x, y, _ in PLACES] + mountains(ground) + cover(ground)
    return "".join(drawing for _, drawing in sorted(standing))


# Lettering and frame

def names():
    return "".join([
        *(kit.spread(text, curve(course), size, colour) for text, course, size, colour in LAND_NAMES),
        *(kit.spread(text, curve(course), size, colour, italic=True) for text, course, size, colour in SEA_NAMES),
        *(kit.word(*name, italic=True) for name in SMALL_NAMES),
    ])


def inset():
    """The island once more, in the top left corner."""
    box = f"M{BORDER} {BORDER}H105V57H{BORDER}z"
    coast = trace([(31 + (x - 474) * 0.24, 33 + (y - 442) * 0.24) for x, y in shore(points(NUMENOR))])
    chance = Random(3)
    return "".join([
        pen(f"M{BORDER} {BORDER}H108V60H{BORDER}z", 1, tint(GOLD, 0.55)), pen(box, 0.5, "#dfe9ea"),
        pen(coast, 4.6, colour=tint(SLATE, 0.7)), pen(coast, 3.8, colour="#c8d9df"), pen(coast, 0.7, tint(GOLD, 0.2)),
        kit.mountain(31, 33, 10, chance), kit.broadleaf(24, 44, 6, chance), kit.broadleaf(35, 43, 6, chance),
        kit.word("Isola di", 78, 30, 13, italic=True), kit.word("Numenor", 78, 43, 13, OXBLOOD, italic=True),
    ])


def rectangle(margin):
    return f"M{margin} {margin}H{WIDTH - margin}V{HEIGHT - margin}H{margin}z"


def neatline():
    """The graduated border, with a boss in each corner."""
    corners = [(x, y) for x in (6, WIDTH - 6) for y in (6, HEIGHT - 6)]
    return "".join([
        pen(rectangle(0), 2 * BORDER, colour=tint(GOLD, 0.4)), pen(rectangle(2.2), 1.3),
        pen(rectangle(7), 3.4, colour=BLANK),
        pen(rectangle(7), 3.4, colour=tint(OXBLOOD, 0.85), extra='stroke-dasharray="19" stroke-linecap="butt"'),
        pen(rectangle(5.3), 0.5), pen(rectangle(BORDER - 0.2), 0.8),
        *(placed(x, y, pen("M-4.5-4.5h9v9h-9z", 0.8, GOLD), kit.ring(1.8, 0.5, OXBLOOD)) for x, y in corners),
    ])


def ornaments():
    chance = Random(5)
    return "".join([kit.compass_rose(*COMPASS), kit.ship(*SHIP, chance, 0.85), kit.serpent(*SERPENT, chance),
                    kit.cartouche(*CARTOUCHE, "ARDA", "Carta delle terre e dei mari")])


def world_map():
    outlines = shores()
    rivers = [each for courses in RIVERS for each in river_system(courses)]
    return document(
        WIDTH, HEIGHT, parchment(WIDTH, HEIGHT, seed=7, tone="#f4e7c6", age=0.8, edge=0.35),
        '<filter id="wet"><feGaussianBlur stdDeviation="6"/></filter><g style="mix-blend-mode:multiply">',
        sea(outlines), waves(outlines), land(outlines, rivers), names(), ornaments(), inset(), neatline(), "</g>")


PICTURES = {"map.jpg": world_map}
