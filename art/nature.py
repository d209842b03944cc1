"""Land, sea and sky: the parts from which the landscapes are put together."""

import math

from atlas import CREAM, GOLD, INK, MOSS, PALE_GOLD, PAPER, SEPIA, SLATE, mix
from pen import (along, between, box, clipped, dice, engraved, form, glow, graded, hatch, limb, line, oval, path, place,
                 polar, rule, trace, wash)

MEADOW = mix(MOSS, "#ecd993", 0.62)
LEAF = mix(MOSS, "#cfc878", 0.35)
WATER = mix(SLATE, CREAM, 0.5)
STONE = "#d9c8a2"
WOOD = "#9a6a3a"


def jagged(points, chance, roughness=0.17, passes=4):
    """A line through the points, broken up like rock."""
    for _ in range(passes):
        broken = points[:1]
        for first, second in zip(points, points[1:]):
            shift = math.dist(first, second) * roughness * chance.uniform(0.3, 1)
            broken += [polar(shift, chance.uniform(0, 360), *between(first, second, 0.5)), second]
        points = broken
    return points


def spur(top, foot, height, chance, dark):
    """A ridge that runs down from `top` to the level `foot`, with a hatched shadow on its right."""
    drop = foot - top[1]
    bend = (top[0] + drop * chance.uniform(-0.3, 0.15), top[1] + drop * 0.5)
    crest = jagged([top, bend, (bend[0] + drop * chance.uniform(-0.4, 0.3), foot)], chance, 0.24)
    shadow = path(crest + jagged([crest[-1], (top[0] + drop * 0.3, top[1] + drop * 0.55), top], chance)) + "Z"
    return (wash(shadow, dark, 0.5) + hatch(shadow, height * 0.2, 235, 1.7, 0.6)
            + wash(limb(path(crest), 0.9, 0.7, 0.1), INK))


def mountain(x, y, width, height, light=CREAM, dark=mix(SLATE, PAPER, 0.4), foot=STONE):
    """A peak that stands on (x, y)."""
    chance = dice(x, y, height)
    top = (x + width * chance.uniform(-0.06, 0.06), y - height)
    west = jagged([top, (x - width * 0.2, y - height * chance.uniform(0.45, 0.58)), (x - width / 2, y)], chance)
    east = jagged([top, (x + width * 0.21, y - height * chance.uniform(0.42, 0.58)), (x + width / 2, y)], chance)
    crest = jagged([top, (x - width * 0.04, y - height * 0.68), (x + width * 0.06, y - height * 0.36),
                    (x - width * 0.03, y)], chance, 0.24)
    body, shadow = path(west[::-1] + east) + "Z", path(crest[::-1] + east) + "Z"
    spurs = [spur(point, min(y, point[1] + height * chance.uniform(0.3, 0.5)), height, chance, dark)
             for point in west[5:26:5] + crest[14:40:10] + east[8:24:6]]
    return (graded(body, light, mix(light, foot, 0.6), foot)
            + clipped(body, graded(shadow, dark, dark, mix(dark, foot, 0.8)),
                      hatch(shadow, height * 0.42, 232, 1.9, 0.8), hatch(shadow, height * 0.1, 160, 2.2, 0.6), *spurs)
            + wash(limb(path(west), 1.2, 0.9, 0.3) + limb(path(east), 1.7, 1.3, 0.3)
                   + limb(path(crest), 1.4, 1, 0.1), INK))


def mountains(y, peaks, **colours):
    """A range of (x, height) peaks, the first at the back."""
    return "".join(mountain(x, y, height * 2.3, height, **colours) for x, height in peaks)


def tuft(x, y, size, colour=INK):
    return line("".join(f"M{x + lean * size * 0.3} {y}Q{x + lean * size * 0.35} {y - size * 0.5} "
                        f"{x + lean * size * 0.8} {y - size * (1 - abs(lean) * 0.35)}"
                        for lean in (-1, -0.3, 0.3, 1)), 0.6, colour)


def hill(crest, floor, colour=MEADOW):
    """Ground from a crest, drawn left to right, down to the level `floor`."""
    points, chance = trace(crest)[0], dice(crest)
    body = path(points + [(points[-1][0], floor), (points[0][0], floor)]) + "Z"
    furrows = []
    for row in range(1, 9):
        for start in range(0, len(points) - 4, 7):
            if chance.random() < 0.95 - row * 0.11:
                run = points[start + row % 3:start + chance.randint(5, 12)]
                furrows.append(path((x, y + row * (1.7 + row * 0.16)) for x, y in run))
    grass = [tuft(x, chance.uniform(y + 6, floor + 6), chance.uniform(2.5, 4.5)) for x, y in points[::9]]
    return (graded(body, mix(colour, INK, 0.08), colour)
            + clipped(body, line("".join(furrows), 0.5, opacity=0.7), *grass) + rule(crest, 0.9))


def billow(x, y, across, down, lobes, chance):
    """A scalloped oval."""
    rim = [polar(chance.uniform(0.85, 1.1), (step + chance.uniform(-0.25, 0.25)) * 360 / lobes)
           for step in range(lobes)]
    rim = [(x + u * across, y + v * down) for u, v in rim]
    shape = path(rim[-1:])
    for (x0, y0), (x1, y1) in zip(rim[-1:] + rim, rim):
        shape += f"Q{(x0 + x1) / 2 + (y1 - y0) * 0.55:.2f} {(y0 + y1) / 2 - (x1 - x0) * 0.55:.2f} {x1:.2f} {y1:.2f}"
    return shape + "Z"


def oak(x, y, height, colour=LEAF):
    chance = dice(x, y)
    parts = [wash(oval(x + height * 0.15, y, height * 0.36, height * 0.05), INK, 0.3),
             form(limb(f"M{x} {y}Q{x + height * 0.05} {y - height * 0.2} {x} {y - height * 0.5}",
                       height * 0.18, height * 0.04, height * 0.1), SEPIA, 0, weight=0.7)]
    for across, up in ((0, 0.84), (0.2, 0.72), (-0.2, 0.7), (0.32, 0.5), (-0.32, 0.48), (0.13, 0.44), (-0.06, 0.58)):
        size = height * chance.uniform(0.16, 0.21)
        clump = billow(x + across * height, y - up * height, size * 1.1, size * 0.85, 7 + int(height / 9), chance)
        parts += [wash(clump, mix(colour, INK, max(0, across * 0.6 + 0.05))),
                  hatch(clump, size * 0.9, 60, 1.5, 0.7), rule(clump, 0.65)]
    return "".join(parts)


def fir(x, y, height, colour=mix(MOSS, SLATE, 0.3), ink=INK):
    chance, tiers = dice(x, y), 4 + int(height / 11)
    parts = [rule(path([(x, y), (x, y - height * 0.5)]), height * 0.045, ink)]
    for tier in range(tiers, 0, -1):
        level, reach = y - height * (1 - 0.88 * tier / tiers), height * (0.02 + 0.22 * tier / tiers)
        top, teeth = level - height / tiers * (1.9 if tier > 1 else 1.2), 4 + 2 * int(reach / 4)
        hem = [(x + reach * (1 - 2 * step / teeth) * chance.uniform(0.85, 1.15),
                level - height / tiers * (step % 2 * 0.45 + chance.uniform(-0.15, 0.15))) for step in range(teeth + 1)]
        bough = (f"M{x} {top}Q{x + reach * 0.3} {level - reach * 0.3} {path(hem)[1:]}"
                 f"Q{x - reach * 0.3} {level - reach * 0.3} {x} {top}Z")
        parts += [wash(bough, colour), hatch(bough, reach * 0.7, 55, 1.4, 0.7, ink), rule(bough, 0.55, ink)]
    return "".join(parts)


def wood(tree, left, right, y, height, count, **style):
    """A stand of trees, nearer ones in front."""
    chance = dice(left, y)
    spots = sorted((y + chance.uniform(-0.18, 0.18) * height, left + (right - left) * (n + chance.random()) / count)
                   for n in range(count))
    return "".join(tree(x, foot, height * chance.uniform(0.7, 1.15), **style) for foot, x in spots)


def leaf(x, y, length, heading, colour=LEAF, weight=0.7):
    side = length * 0.3
    blade = f"M0 0C{side / 2} {-side} {length * 0.6} {-side} {length} 0C{length * 0.6} {side} {side / 2} {side} 0 0Z"
    veins = "".join(f"M{length * at} 0L{length * (at + 0.16)} {side * lean * (0.85 - at * 0.6)}"
                    for at in (0.15, 0.32, 0.5, 0.66) for lean in (-1, 1)) if length > 15 else ""
    return place(x, y, wash(blade, colour), wash(f"M0 0L{length} 0C{length * 0.6} {side} {side / 2} {side} 0 0Z",
                                                 INK, 0.22),
                 rule(blade, weight), rule(f"M0 0L{length * 0.8} 0{veins}", weight * 0.6), turn=heading)


def sprig(stem, count, length, colour=LEAF):
    """A stem with leaves to either side that dwindle towards its tip."""
    parts = [wash(limb(stem, length * 0.12, length * 0.05), INK)]
    for index in range(1, count + 1):
        x, y, heading = along(stem, index / count)
        splay = 0 if index == count else 42 * (-1) ** index
        parts.append(leaf(x, y, length * (1 - 0.3 * index / count), heading + splay,
                          mix(colour, PALE_GOLD, index % 3 * 0.16)))
    return "".join(parts)


def noble_tree(colour=GOLD, bark=WOOD, leaf_length=11):
    """A tree with every leaf drawn, 150 high and 140 wide, rooted at the origin."""
    def twig(stem):
        return sprig(path(stem), max(3, int(len(stem) * 4.4 / leaf_length)), leaf_length, colour)
    boughs = ("M0 -34C8 -62 34 -50 62 -62", "M0 -42C6 -72 38 -66 60 -92", "M0 -50C4 -82 34 -88 43 -117",
              "M0 -60C2 -92 18 -102 18 -133")
    shoots = ("M26 -55Q40 -54 52 -42", "M34 -57Q46 -70 64 -77", "M26 -71Q38 -88 54 -105", "M15 -80Q20 -104 31 -126")
    stems = [trace(shoot)[0] for shoot in shoots] + [run[len(run) * 2 // 5:] for run in trace("".join(boughs))]
    side = form(limb("".join(boughs), 6, 2, 0.6), bark, 0, weight=0.8) + "".join(map(twig, stems))
    trunk = "M-24 3C-6 -4 -4 -16 -5 -36C-5 -60 -2 -90 0 -128C2 -90 5 -60 5 -36C4 -16 6 -4 24 3L9 0L7 6L0 1L-8 6L-9 0Z"
    return (side + place(0, -2, side, flip=True, turn=-2, scale=0.98)
            + form(trunk, bark, 3, line("M-6 -3Q1 -20 -2 -50M3 -2Q0 -14 2 -34", 0.7), weight=0.9)
            + twig(trace("M0 -96L0 -138")[0]))


def cloud(x, y, width, colour=CREAM, ink=SEPIA):
    """A bank of cloud whose flat underside is centred on (x, y)."""
    chance, puffs = dice(x, y), []
    for across, size in ((0.02, 0.19), (-0.18, 0.14), (0.22, 0.12), (-0.34, 0.08), (0.37, 0.07), (-0.02, 0.1)):
        radius = size * width * chance.uniform(0.85, 1.1)
        puff = billow(x + across * width, y - radius * 0.25, radius * 1.15, radius * 0.75, 9, chance)
        puffs += [wash(puff, colour), hatch(puff, radius * 0.7, 0, 1.8, 0.55, ink, 0.7), rule(puff, 0.65, ink)]
    wisps = "".join(f"M{x - width * reach + shift} {y + drop}L{x + width * reach + shift} {y + drop}"
                    for reach, drop, shift in ((0.62, 0, 0), (0.4, 2.2, 8), (0.2, 4.4, -6)))
    return clipped(box(x - width, y - width, width * 2, width), *puffs) + line(wisps, 0.75, ink)


def star(x, y, radius, points=4, colour=PALE_GOLD):
    return wash(path(polar(radius * (0.2 if step % 2 else 0.6 if points > 4 and step % 4 else 1),
                           step * 180 / points - 90, x, y) for step in range(points * 2)) + "Z", colour)


def stars(x, y, width, height, count, colour=PALE_GOLD):
    chance, parts = dice(x, y, count), []
    for index in range(count):
        spot = x + chance.random() * width, y + chance.random() * height
        parts.append(star(*spot, chance.uniform(2.5, 5.5), colour=colour) if index % 6 == 0
                     else wash(oval(*spot, chance.uniform(0.35, 0.95)), colour, chance.uniform(0.4, 1)))
    return "".join(parts)


def rays(x, y, inner, outer, count, colour=PALE_GOLD, width=1, opacity=0.7):
    reaches = [outer - (outer - inner) * (0, 0.45, 0.2, 0.45)[step % 4] for step in range(count)]
    beams = (path(polar(radius, step * 360 / count, x, y) for radius in (inner, reach))
             for step, reach in enumerate(reaches))
    return line("".join(beams), width, colour, opacity)


def moon(x, y, radius):
    chance, disc = dice(radius), oval(x, y, radius)
    seas = [billow(*polar(radius * chance.uniform(0.2, 0.8), step * 47, x, y), size, size * 0.8, 8, chance)
            for step in range(9) for size in [radius * chance.uniform(0.06, 0.2)]]
    return (glow(x, y, radius * 1.5, PALE_GOLD, 0.35) + wash(disc, "#f3e4b4")
            + clipped(disc, *(wash(sea, GOLD, 0.16) + hatch(sea, radius * 0.2, 200, 1.8, 0.5, GOLD) for sea in seas))
            + hatch(disc, radius * 0.4, 20, 2, 0.7, GOLD) + rule(disc, 0.8, GOLD))


def after_dark(*parts):
    """The parts redrawn in black, since sepia ink is lighter than a night sky."""
    return "".join(parts).replace(INK, "#0e1114")


def birds(*flock, colour=INK):
    """Far birds, each given as (x, y, scale)."""
    wings = line("M-7 -1Q-3 -5 0 1M0 1Q3 -5 8 -3", 1.2, colour)
    return "".join(place(x, y, wings, scale=scale) for x, y, scale in flock)


def swell(left, right, y, size, colour=WATER, foam=CREAM):
    """A row of curling waves, each `size` long."""
    crest = "M-4 8C12 8 16 -9 29 -9C36 -9 39 -3 35 0C34 -4 28 -3 28 2C28 7 36 9 44 8"
    lines = "M4 11C16 9 19 -3 26 -5M12 13C20 10 21 4 24 0M20 14Q25 12 26 8M28 12Q36 14 44 11M0 16Q20 20 40 15"
    wave = (wash(crest + "L44 30L-4 30Z", colour) + place(0, 1.6, line(crest, 3, foam)) + line(lines, 0.8)
            + line(crest, 1.4))
    return "".join(place(left + step * size, y, wave, scale=size / 40)
                   for step in range(int((right - left) / size) + 1))


def bow_wave(x, y, length, colour):
    """The water that parts round a hull whose waterline is centred on (x, y)."""
    crests = []
    for step in range(7):
        left, size = x + length * (step / 7 - 0.53), length / 4.5
        crest = (f"M{left} {y + size * 0.1}C{left + size * 0.3} {y - size * 0.36} {left + size * 0.5} "
                 f"{y + size * 0.2} {left + size} {y + size * 0.12}")
        crests += [wash(crest + f"L{left} {y + size * 0.2}Z", colour), line(crest, length / 90, CREAM),
                   place(size * 0.3, size * 0.2, line(crest, length / 200, CREAM, 0.6))]
    return "".join(crests)


def ripples(x, y, width, height, count, colour=INK, opacity=0.8):
    """Strokes on water that lengthen as they come nearer."""
    chance, parts = dice(x, y, count), []
    for _ in range(count):
        near = chance.random()
        left, level, length = x + chance.random() * width, y + near ** 1.4 * height, 4 + near * chance.uniform(6, 22)
        parts.append(line(f"M{left - length / 2} {level}Q{left} {level - near * 2.5} {left + length / 2} {level}",
                          0.5 + near * 0.8, colour, opacity))
    return "".join(parts)


def lit_water(x, y, width, height, light_x, colours, shine=PALE_GOLD):
    """Open water with a path of light that spreads from the horizon at `light_x`."""
    def gleam(u, v):
        spread = 16 + (v - y) * 0.45
        return ((0.3 + 2.2 * math.exp(-((u - light_x) / spread) ** 2)) * (1 - (v - y) / height) ** 1.3
                * (0.45 + 0.6 * math.sin(u / 7 + v * v * 0.37) * math.sin(u / 19 + v * 2.3)))
    water = box(x, y, width, height)
    return graded(water, *colours) + engraved(water, gleam, shine, 2.2) + ripples(x, y, width, height, int(width * 0.7))
