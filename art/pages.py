"""Backgrounds that lie under text and controls: plain sheets, with a drawing only where there is room."""

from atlas import CREAM, GOLD, INK, OXBLOOD, PALE_GOLD, PAPER, SEPIA, SLATE, document, mix, mottle, parchment, rune_band
from nature import (LEAF, MEADOW, STONE, WATER, birds, bow_wave, cloud, fir, hill, mountains, noble_tree, oak, rays,
                    ripples, sprig, star, tuft, wood)
from pen import (blurred, box, clipped, feathered, form, group, hatch, line, mirrored, oval, path, place, polar, rule,
                 wash)
from things import (BRASS, candle, castle, closed_book, cottage, faceted_star, gem, inkwell, masonry, open_book, quill,
                    rune_ring, scroll, ship, wind_rose)

LIGHT = "#f3e7c8"
FAR_MEADOW = mix(MEADOW, PAPER, 0.45)


def page(width, height, *drawing, band=0, tone=LIGHT, age=0.6, edge=0.0):
    """A sheet under a drawing, with bands of runes `band` high at its head and foot."""
    seed = width + height
    bands = [rune_band(0, y, width, band, seed + y) for y in (0, height - band) if band]
    return document(width, height, parchment(width, height, seed, tone, age, edge), *drawing, *bands)


def corners(width, height, across, down, ornament):
    """An ornament drawn for the upper left corner, set in all four."""
    pair = mirrored(place(across - width / 2, down - height / 2, ornament))
    return place(width / 2, height / 2, pair, place(0, 0, pair, turn=180))


def corner_leaves(colour=LEAF):
    return sprig("M0 0Q16 5 32 2", 5, 10, colour) + sprig("M0 0Q5 16 2 32", 5, 10, colour) + gem(0, 0, 2.6)


def side_edges(width, height):
    return wash(box(0, 0, 3, height) + box(width - 3, 0, 3, height), INK)


def rhumb_lines(x, y, reach):
    return rule("".join(path([(x, y), polar(reach, step * 11.25, x, y)]) for step in range(32)), 0.6, SEPIA)


def seal():
    """A wizard's circle, 60 in radius."""
    web = path(polar(42, step * 3 * 360 / 8 + 22.5) for step in range(9))
    return group(rule(oval(0, 0, 57) + oval(0, 0, 55) + oval(0, 0, 42) + web, 0.8), rune_ring(48.5, 7, INK, 2),
                 faceted_star(15, dark=SEPIA))


def lowlands():
    """The frieze of the profile: from the sea on the left to the forest on the right."""
    sea = wash(box(0, 684, 320, 40), WATER, 0.8) + ripples(0, 684, 280, 36, 150)
    offing = group(sea, cloud(50, 670, 54), place(112, 690, ship(), scale=0.36), bow_wave(112, 707, 80, WATER))
    return group(
        offing, birds((176, 664, 0.7), (192, 672, 0.5)),
        cloud(470, 590, 84), cloud(800, 572, 96), birds((545, 560, 0.9), (563, 550, 0.7), (528, 548, 0.6)),
        mountains(694, ((560, 112), (715, 128), (640, 156), (800, 92), (480, 76), (868, 54), (415, 44), (935, 36))),
        hill("M236 712C330 660 400 690 470 684C560 676 600 690 680 684C800 668 900 690 1016 680",
             724, FAR_MEADOW),
        wood(fir, 660, 800, 688, 24, 22), wood(oak, 395, 470, 690, 17, 8),
        hill("M440 722C490 700 510 676 560 677C610 676 630 700 700 722", 724), place(560, 683, castle(), scale=0.62),
        form("M556 683C552 694 520 696 528 706Q534 714 500 722L530 722Q552 712 541 704C538 698 562 696 564 683Z", LIGHT,
             0, weight=0.6),
        hill("M196 722C230 700 290 690 350 697C400 702 440 712 480 722", 724),
        oak(262, 704, 34), place(296, 704, cottage(), scale=0.9), place(334, 709, cottage()), oak(372, 710, 42),
        oak(398, 714, 28), hill("M640 722C740 700 860 696 1016 702", 724), wood(oak, 630, 700, 712, 26, 4),
        wood(fir, 850, 1016, 706, 42, 20), wood(oak, 790, 900, 714, 34, 5))


def profile():
    return page(1016, 741, group(place(508, 290, wind_rose(220)), opacity=0.05), lowlands(), band=22, edge=0.2)


def characteristics():
    vignette = group(
        mountains(712, ((900, 62), (845, 46), (962, 50), (795, 28))),
        hill("M700 721C760 700 820 706 870 708C920 700 970 700 1016 704", 724), wood(fir, 940, 1012, 714, 32, 9),
        place(800, 714, cottage(), scale=0.8), oak(768, 715, 28), oak(830, 716, 22),
        birds((750, 664, 0.7), (766, 656, 0.5)))
    return page(1016, 741, group(place(508, 360, rhumb_lines(0, 0, 640), wind_rose(270)), opacity=0.055), vignette,
                band=22, edge=0.2)


def skills():
    return page(406, 581, group(place(150, 540, noble_tree(SEPIA)), opacity=0.08), band=25, age=0.45)


def bar():
    return page(1024, 66, age=0.45)


def magic():
    return page(1022, 768, group(place(520, 118, seal()), opacity=0.2), side_edges(1022, 768), band=22, age=0.5)


def high_magic():
    return page(700, 350, group(place(350, 175, seal(), scale=2.3), opacity=0.045), side_edges(700, 350), band=20,
                age=0.5)


def legend():
    ornament = mirrored(line("M22 0L170 0", 1, GOLD), sprig("M16 0Q50 -4 84 0", 9, 12, GOLD), star(112, 0, 5))
    # The two headings in brown would be lost on the dark ground, so each has a tab of parchment.
    tabs = [wash(f"M0 {top}L{length + 3} {top}L{length} {top + 8.5}L{length + 3} {top + 17}L0 {top + 17}Z", LIGHT)
            for top, length in ((86, 107), (270, 51))]
    return document(364, 413, wash(box(0, 0, 364, 413), "#17100a"), mottle(364, 413, INK, 0.012, 0.9, 0.42, 3), *tabs,
                    rune_band(0, 0, 364, 22, 9), place(182, 40, ornament, faceted_star(14, PALE_GOLD, weight=0.4)))


def magic_notice():
    return page(554, 213, corners(554, 213, 8, 22, place(0, 0, corner_leaves(), scale=0.75)), band=15, edge=0.2)


def history():
    return page(687, 594, group(place(343, 540, noble_tree(SEPIA, leaf_length=9), scale=3.2), opacity=0.05),
                age=0.45)


def tribute():
    night = [star(*polar(139, heading, 150, 172), 7 if heading % 20 else 4.5, 8, GOLD)
             for heading in range(200, 341, 10)]
    return page(300, 405, rule(box(5, 5, 290, 395), 1.2), rule(box(8, 8, 284, 389), 0.5, SEPIA),
                rays(150, 172, 40, 130, 120, GOLD, 0.8, 0.55), *night, place(150, 33, faceted_star(14, weight=0.6)),
                place(150, 252, open_book(), scale=1.22), place(150, 262, noble_tree(LEAF, leaf_length=10), scale=1.42),
                place(112, 338, quill(), turn=80, scale=0.9), place(88, 347, inkwell(), scale=0.62), edge=0.3)


def gateway():
    """An open arch, 76 high, with the road running through it."""
    opening = "M-20 0L-20 -40C-20 -68 20 -68 20 -40L20 0Z"
    wall = "M-31 0L-31 -42C-31 -82 31 -82 31 -42L31 0L20 0L20 -40C20 -68 -20 -68 -20 -40L-20 0Z"
    joints = "".join(path([polar(16, heading, 0, -41), polar(36, heading, 0, -41)]) for heading in range(180, 361, 20))
    view = clipped(opening, wash(opening, "#f1cf86"), rays(4, -26, 8, 40, 28, GOLD), wash(oval(4, -26, 7), CREAM),
                     mountains(-14, ((-14, 18), (19, 14))), hill("M-22 -16Q0 -19 22 -15", 2))
    wing = form("M31 0L31 -24L46 -24L46 -19L58 -19L58 -12L68 -12L68 0Z", STONE, 4, masonry(31, -24, 40, 24, 4),
                weight=0.9)
    courses = "M-32 -30L32 -30M-32 -20L32 -20M-32 -10L32 -10"
    return group(view, mirrored(wing), form(wall, STONE, 4, rule(joints + courses, 0.6)),
                 form("M-5 -74L5 -74L3.5 -60L-3.5 -60Z", BRASS, 0, weight=0.8),
                 sprig("M-36 -2C-26 -20 -36 -40 -24 -58", 12, 7))


def exit_gate():
    road = "M159 120C150 126 146 132 146 140C146 160 166 168 128 210L192 210C198 176 174 160 172 140Q158 128 163 120Z"
    verge = feathered("M52 128L268 128C236 150 204 150 206 180Q206 206 196 213L122 213C108 170 130 152 52 128Z", 6,
                      hill("M50 134Q160 128 270 134", 216, FAR_MEADOW))
    ruts = line("M155 142C156 164 172 176 150 210M164 142C166 160 186 178 174 210", 0.7, SEPIA)
    return page(312, 213, verge, oak(98, 132, 52), fir(218, 132, 58), fir(234, 134, 38), place(160, 137, gateway()),
                form(road, LIGHT, 0, ruts, hatch(road, 6, 180, 2.4, 0.6), weight=0.6),
                *(tuft(x, y, 7) for x, y in ((136, 164), (190, 160), (130, 188))),
                rule(box(3, 3, 306, 207), 1.2),
                corners(312, 213, 9, 9, place(0, 0, corner_leaves(), scale=0.55)), edge=0.3)


def question():
    return page(284, 147, rule(box(1.5, 1.5, 281, 144), 1, SEPIA), group(place(142, 73, wind_rose(66)), opacity=0.05),
                tone="#f5d9a6", edge=0.25)


def conversion():
    return page(270, 207, group(place(135, 103, wind_rose(92)), opacity=0.045), age=0.5, edge=0.15)


def sheet():
    # "Crea >>" stands over the right end of the foot band, so its runes end short of the button.
    desk = "".join(f"M{24 + n * 9} {346 + n * 2.2}L{478 - n * 13} {346 + n * 2.2}" for n in range(7))
    return page(617, 389, blurred(4, wash(oval(250, 350, 220, 7), SEPIA, 0.3)), line(desk, 0.7, SEPIA),
                place(34, 350, closed_book(84, SLATE)), place(42, 334, closed_book(70, OXBLOOD)),
                place(74, 318, candle(), scale=0.66), place(248, 320, scroll(), scale=0.94),
                place(388, 330, quill(), turn=46, scale=0.78), place(386, 354, inkwell(), scale=0.8),
                sprig("M416 352Q440 350 464 338", 7, 13), rune_band(0, 0, 617, 24, 5),
                rune_band(0, 365, 617, 24, 6, lettered=520), edge=0.25)


PICTURES = {
    "profile.jpg": profile, "characteristics.jpg": characteristics, "skills.jpg": skills, "bar.jpg": bar,
    "magic.jpg": magic, "high-magic.jpg": high_magic, "legend.jpg": legend, "magic-notice.jpg": magic_notice,
    "history.jpg": history, "tribute.jpg": tribute, "exit.jpg": exit_gate, "question.jpg": question,
    "conversion.jpg": conversion, "sheet.jpg": sheet,
}
