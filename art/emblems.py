"""The twelve medallions of the peoples and the arts, and the program's icon."""

from functools import partial

from atlas import CREAM, GOLD, INK, MOSS, NIGHT, OXBLOOD, PALE_GOLD, SEPIA, SLATE, document, mix, mottle, rune
from nature import (LEAF, MEADOW, STONE, WATER, WOOD, cloud, fir, hill, jagged, mountains, noble_tree, oak, rays, sprig,
                    star, stars, swell, tuft, wood)
from pen import (box, clipped, dice, engraved, form, glow, graded, group, line, mirrored, oval, path, place, polar,
                 rule, wash)
from things import (BRASS, FIRE, RED, STEEL, anvil, bow_and_arrow, chalice, crown, faceted_star, flame, gem, hammer,
                    harp, horse_head, open_book, rune_ring, shield, ship, sword)

# A device is drawn in a circle of radius 100 about the origin.
FIELD = box(-102, -102, 204, 204)
MIDNIGHT = "#2c3f4c"
DAYLIGHT = "#efd9a0"


def field(colour):
    """A ruled ground that darkens towards the rim."""
    return (wash(FIELD, colour) + glow(-8, -12, 58, mix(colour, CREAM, 0.4), 0.6)
            + engraved(FIELD, lambda x, y: 0.12 + (x * x + y * y) / 12000, gap=3, opacity=0.5))


def flower(x, y, radius, colour=CREAM):
    petals = [form(oval(*polar(radius * 0.62, n * 72 - 90, x, y), radius * 0.46), colour, 0, weight=0.7)
              for n in range(5)]
    return "".join(petals) + gem(x, y, radius * 0.3, BRASS)


def high_elves():
    return group(field(MIDNIGHT), stars(-90, -90, 180, 130, 50), rays(0, -62, 14, 62, 48, width=0.8),
                 hill("M-100 70Q0 44 100 70", 102, MOSS),
                 place(-44, 64, noble_tree("#dfe6df", STEEL, 13), scale=0.7),
                 place(44, 64, noble_tree(BRASS, BRASS, 13), scale=0.7), place(0, -62, faceted_star(30)))


def woodland_elves():
    return group(field("#4a5632"), mirrored(sprig("M-6 88C50 84 92 30 68 -46", 13, 27, LEAF)),
                 place(-4, 0, bow_and_arrow(), turn=-42, scale=0.96))


def sea_kings():
    return group(field(DAYLIGHT), cloud(62, -28, 60), cloud(-66, -46, 46), swell(-110, 100, 36, 30),
                 place(3, 0, ship(), scale=0.9), swell(-124, 100, 52, 40, mix(WATER, SLATE, 0.5)),
                 swell(-104, 100, 74, 44, SLATE))


def horse_lords():
    return field("#55693f") + rays(0, 0, 50, 104, 64, opacity=0.4) + place(-4, 4, horse_head(), scale=0.98)


def halflings():
    bricks = "".join(path([polar(34, n * 15), polar(44, n * 15)]) for n in range(24))
    boards = rule("".join(f"M{x} -36L{x} 36" for x in range(-25, 30, 10)), 0.8)
    door = (form(oval(0, 0, 44), "#c08a5a", 4, rule(bricks, 0.9))
            + form(oval(0, 0, 34), RED, 9, boards, line("M-34 -14L-8 -14M-34 14L-8 14", 3.4), angle=215)
            + gem(19, 2, 4, BRASS))
    window = form(oval(0, 0, 13), WOOD, 0) + form(oval(0, 0, 9.5), "#f4cf72", 0, rule("M-10 0L10 0M0 -10L0 10", 1.4))
    return group(field("#c5d0c4"), cloud(-52, -48, 56), form(box(-58, -36, 12, 30), STONE, 4), oak(40, -23, 58),
                 hill("M-102 16C-60 -54 56 -56 102 12", 102, LEAF), place(0, 22, door), mirrored(place(67, 22, window)),
                 sprig("M-48 36C-54 -10 -26 -30 2 -27", 13, 13, MOSS),
                 sprig("M48 30C52 -4 36 -22 16 -26", 10, 13, MOSS),
                 hill("M-102 54Q0 68 102 54", 102),
                 *(form(oval(x, y, size, 5), STONE, 3, angle=80)
                   for x, y, size in ((0, 66, 26), (-4, 79, 18), (3, 91, 20))),
                 mirrored(flower(42, 60, 7), flower(58, 54, 6, BRASS), flower(50, 73, 6, RED)))


def dwarves():
    return group(field("#9c4a2c"), rays(0, -10, 40, 110, 56), mountains(40, ((-62, 78), (64, 84), (0, 126))),
                 form(box(-102, 36, 204, 70), "#4a3826", 0), glow(0, 30, 44, FIRE, 0.9),
                 place(4, 42, anvil(), scale=0.95), place(-8, -12, hammer(), turn=-72, scale=0.9),
                 star(-34, 8, 9, 8, "#ffe6a0"), star(-52, -2, 5, colour=FIRE), star(16, 10, 5, colour=FIRE))


def men():
    return group(field(SLATE), place(0, 0, sword(), turn=43, scale=1.03), place(0, 0, sword(), turn=-43, scale=1.03),
                 place(0, 4, shield(), scale=1.08))


def rune_stone():
    corners = [(-42, 74), (-42, 0), (-30, -62), (2, -82), (32, -62), (42, 4), (44, 74)]
    outline = path(jagged(corners, dice(3), 0.08)) + "Z"
    serpent = "M-22 62C-36 10 -30 -64 2 -66C32 -62 34 10 24 62"
    carving = [rule(serpent, 7), rule(serpent, 4.6, RED),
               *(rune(sign, 0, y, 23, OXBLOOD, 1.4) for sign, y in ((4, -36), (7, -4), (10, 28))),
               line("M20 -72L14 -60L18 -52M-42 20L-32 26L-30 36", 1.2), glow(-28, 66, 18, MOSS, 0.9)]
    return group(field("#5b6f78"), stars(-90, -80, 180, 100, 40), rays(0, -6, 40, 100, 56, opacity=0.5),
                 wood(fir, -100, -48, 52, 50, 4), wood(fir, 50, 100, 52, 50, 4),
                 hill("M-102 54Q0 40 102 54", 102, MOSS),
                 form(outline, STONE, 13, *carving), hill("M-102 84Q0 54 102 84", 102, LEAF),
                 *(tuft(x, 75, 13) for x in (-42, -24, 30, 46)))


def high_magic():
    return group(field("#3d3040"), stars(-90, -90, 180, 110, 40), glow(0, -26, 46, FIRE, 0.6),
                 rays(0, -22, 34, 84, 56), place(0, 20, open_book(), scale=0.95), place(0, 10, flame()))


def minstrels():
    return group(field(OXBLOOD), sprig("M20 84C62 70 88 30 76 -20", 10, 21), place(0, -1, harp(), scale=0.97),
                 star(22, -72, 9, 8), star(-78, 10, 6))


def healers():
    return group(field("#3f6260"), rays(0, -40, 14, 62, 40),
                 mirrored(sprig("M4 80C50 78 84 30 62 -40", 12, 26), sprig("M20 66Q44 44 42 16", 5, 17, MEADOW),
                          flower(74, 14, 9), flower(52, 60, 8), flower(62, -36, 7)),
                 place(0, 14, chalice(WATER), scale=1.05),
                 form("M0 -84C6 -70 12 -64 11 -57C9 -45 -9 -45 -11 -57C-12 -64 -6 -70 0 -84Z", "#d5e4e2", 4))


def kings():
    return group(field(MIDNIGHT), rays(0, 0, 40, 104, 72), mirrored(sprig("M-10 84Q44 84 72 44", 9, 20)),
                 place(0, -2, crown(), scale=1.1))


def medallion(device):
    rim = (wash(oval(0, 0, 93), INK) + rule(oval(0, 0, 91.4), 2.4, GOLD) + rule(oval(-0.3, -0.3, 91.4), 0.7, PALE_GOLD)
           + rune_ring(84, 7.2, PALE_GOLD, device.__name__))
    wear = place(-100, -100, mottle(200, 200, SEPIA, 0.035, 0.6, 0.45, 5))
    return document(190, 190, place(95, 95, rim, place(0, 0, clipped(oval(0, 0, 100), device(), wear), scale=0.765),
                                    rule(oval(0, 0, 77), 3.4), rule(oval(0, 0, 77.3), 1.8, BRASS)))


def icon():
    disc = graded(oval(0, 0, 50), RED, mix(OXBLOOD, NIGHT, 0.3))
    return document(128, 128, place(64, 64, wash(oval(0, 0, 58), INK), disc, rule(oval(0, 0, 52), 7, BRASS),
                                    rule(oval(0, 0, 48), 1.5), faceted_star(62, CREAM, BRASS, 2, 0.27), gem(0, 0, 6.5)))


DEVICES = (high_elves, woodland_elves, sea_kings, horse_lords, halflings, dwarves, men, rune_stone, high_magic,
           minstrels, healers, kings)
PICTURES = {f"emblem-{number:02}.png": partial(medallion, device) for number, device in enumerate(DEVICES, 1)}
PICTURES["icon.png"] = icon
