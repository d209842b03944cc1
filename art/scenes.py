"""The full illustrations: the opening plate and the three pictures of dusk and night."""

import math

from atlas import (CREAM, GOLD, INK, MOSS, NIGHT, OXBLOOD, PALE_GOLD, PAPER, SEPIA, SLATE, document, mix, mottle,
                   rune_band)
from nature import (LEAF, STONE, WATER, after_dark, birds, bow_wave, cloud, fir, hill, jagged, lit_water, moon,
                    mountains, oak, rays, ripples, sprig, spur, star, stars, tuft, wood)
from pages import FAR_MEADOW, corner_leaves, page, rhumb_lines
from pen import (along, blurred, box, dice, engraved, feathered, form, glow, graded, group, limb, line, mirrored, oval,
                 path, place, polar, rule, stretched, symmetric, wash)
from things import (BRASS, amphora, bridge, castle, chalice, cottage, dragon, drinking_horn, faceted_star, flask, gem,
                    hourglass, rune_ring, ship, wayfarer, wind_rose)

DEEP_SKY = "#111a21"
MOONLIT = {"light": "#b4b8a6", "dark": "#2b3c48", "foot": "#33454e"}
SHADOW = "#10120e"
LAMP = "#ffd77a"


def cartouche():
    """A scrolled tablet that is blank for 330 by 116 about the origin."""
    tablet = "M0 -72Q90 -72 160 -66Q162 -48 180 -46Q188 0 180 46Q162 48 160 66Q90 72 0 72"
    curl = path(polar(17 - step * 0.3, 200 + step * 11, 192, -38) for step in range(50))
    volute = form(limb("M180 8Q168 -14 " + curl[1:], 3, 12, 5, 3), BRASS, 2.5, weight=1)
    side = group(sprig("M10 -74Q70 -92 140 -76", 13, 19), sprig("M10 74Q70 92 140 76", 13, 19), volute,
                 place(0, 0, volute, turn=180, flip=True), sprig("M186 0L214 0", 3, 18), gem(186, 0, 6))
    stains = place(-190, -80, mottle(380, 160, GOLD, 0.015, 0.4, 0.4, 12))
    return group(blurred(5, place(4, 6, wash(symmetric(tablet), SEPIA, 0.5))), mirrored(side),
                 form(symmetric(tablet), BRASS, 4),
                 stretched(0.96, 0.91, form(symmetric(tablet), CREAM, 0, stains, weight=1)),
                 stretched(0.935, 0.85, rule(symmetric(tablet), 0.6, OXBLOOD)),
                 place(0, -80, faceted_star(22)), gem(0, 72, 7))


def panorama():
    """Mountains, farmland and the sea, as a plate in an atlas."""
    river = ("M540 600C500 616 560 626 520 646C480 664 560 690 470 745L600 745C640 690 530 668 562 648"
             "C596 624 516 616 548 600Z")
    return group(
        graded(box(0, 600, 480, 150), mix(WATER, CREAM, 0.5), WATER), ripples(0, 601, 420, 140, 420),
        engraved(box(0, 600, 480, 150), lambda x, y: 0.5 - (y - 600) / 400, SLATE),
        cloud(110, 560, 130), cloud(915, 410, 110), birds((230, 540, 1), (252, 528, 0.8), (210, 524, 0.7)),
        mountains(616, ((760, 150), (880, 122), (660, 108), (985, 140), (560, 76), (470, 54), (395, 32))),
        hill("M170 745C250 690 220 660 290 628C340 606 420 604 520 602C660 596 800 620 1027 600", 745, FAR_MEADOW),
        wood(fir, 590, 760, 616, 26, 26), wood(oak, 390, 500, 618, 20, 12),
        hill("M640 700C720 670 750 636 820 636C900 636 940 670 1027 660", 745), place(820, 644, castle(), scale=0.9),
        hill("M190 745C240 690 330 650 430 660C540 670 700 690 800 745", 745),
        form(river, WATER, 0, ripples(470, 604, 150, 140, 130), weight=0.8), place(548, 692, bridge(), scale=1.45),
        oak(342, 682, 48), place(388, 686, cottage(), scale=1.2), place(436, 700, cottage(), scale=1.4),
        wood(oak, 640, 730, 706, 46, 5), oak(310, 728, 62), hill("M660 745C780 706 900 704 1027 712", 746, LEAF),
        wood(fir, 900, 1027, 726, 84, 9), place(120, 650, ship(), scale=0.62),
        bow_wave(120, 680, 116, WATER))


def splash():
    chart = group(rhumb_lines(510, 370, 700), rule(oval(510, 370, 262) + oval(510, 370, 284), 0.8, SEPIA),
                  place(510, 370, rune_ring(273, 12, SEPIA, 6)), opacity=0.35)
    sky = group(place(103, 127, wind_rose(86)), place(900, 146, dragon(SEPIA, STONE, CREAM), scale=0.85),
                cloud(720, 130, 120), cloud(330, 96, 100), cloud(110, 380, 110))
    land = group(panorama(), mottle(1027, 768, PAPER, 0.02, 0.7, 0.3, 9), opacity=0.8)
    return page(1027, 768, feathered(box(0, 0, 1027, 560), 16, chart), group(sky, opacity=0.65), land,
                place(510, 370, cartouche()), band=26, tone=PAPER, age=0.9, edge=0.45)


def night_sky(width, horizon, light_x, light_y):
    """Ruled finely, and more boldly near the light."""
    def brightness(x, y):
        return 0.12 + 0.9 * math.exp(-math.hypot(x - light_x, y - light_y) / 130) + 0.4 * (y / horizon) ** 3
    sky = box(0, 0, width, horizon)
    return graded(sky, DEEP_SKY, "#1c2b35", "#3b4f58") + engraved(sky, brightness, PALE_GOLD, 3, opacity=0.4)


def gilt_frame(width, height):
    return (rule(box(0, 0, width, height), 14, NIGHT) + rule(box(3, 3, width - 6, height - 6), 2, GOLD)
            + rule(box(7, 7, width - 14, height - 14), 0.7, PALE_GOLD))


def crag(outline, colour):
    """Bare rock within the outline, whose ends lie on level ground."""
    chance = dice(outline)
    edge = jagged(outline, chance, 0.13)
    foot = outline[0][1]
    clefts = [spur(point, min(foot, point[1] + chance.uniform(40, 110)), 90, chance, SHADOW) for point in edge[6:-6:4]]
    return form(path(edge) + "Z", colour, 18, *clefts)


def castle_by_the_lake():
    shore = "M170 432Q210 416 260 420L416 416L416 440Q300 444 170 432ZM0 376Q70 374 140 384Q70 390 0 390Z"
    return after_dark(
        mountains(380, ((190, 128), (60, 104), (390, 130), (130, 66)), **MOONLIT),
        lit_water(0, 378, 416, 120, 150, ("#33454e", DEEP_SKY)),
        place(312, 319, castle("#9a9c8a", "#6e3226", LAMP), scale=1.02),
        crag([(206, 424), (238, 372), (248, 316), (310, 314), (376, 314), (392, 360), (440, 424)], "#56605c"),
        wash(shore, "#161e18"), wood(fir, 0, 104, 383, 24, 18, colour="#22322f"),
        wood(fir, 206, 416, 428, 42, 22, colour="#2b3d33"))


def near_bank():
    brow = "M0 452C60 440 120 462 170 474C250 492 340 486 416 470"
    chance = dice(brow)
    grass = [tuft(x, y + chance.uniform(1, 14), chance.uniform(5, 10), mix(MOSS, SHADOW, chance.uniform(0, 0.6)))
             for step in range(70) for x, y, _ in [along(brow, step / 70)]]
    return group(graded(brow + "L416 600L0 600Z", "#27301f", SHADOW, SHADOW), line(brow, 1.4, MOSS),
                 fir(24, 466, 170, "#22332a", SHADOW), fir(396, 484, 110, "#22332a", SHADOW),
                 glow(136, 470, 16, LAMP, 0.2), place(112, 470, wayfarer("#4c2018", PALE_GOLD), scale=1.1), *grass)


def credit_plate():
    return document(
        416, 600, night_sky(416, 390, 140, 140), stars(10, 10, 396, 280, 130), moon(140, 140, 78),
        cloud(76, 226, 130, "#54656a", DEEP_SKY), cloud(340, 84, 100, "#3b4c55", DEEP_SKY),
        place(140, 156, dragon(NIGHT, "#5a2a1e", SEPIA), scale=0.8, turn=-8, flip=True), castle_by_the_lake(),
        near_bank(), gilt_frame(416, 600), place(208, 14, mirrored(place(-194, 0, corner_leaves(GOLD)))))


def astrolabe(radius):
    ticks = "".join(path([polar(radius - (8 if step % 5 else 13), step * 2), polar(radius - 3, step * 2)])
                    for step in range(180))
    rings = "".join(oval(0, 0, radius - inset) for inset in (0, 3, 15, 41, 44))
    return (rule(oval(0, 0, radius - 22), 44, NIGHT, 0.75) + rule(rings + ticks, 0.9, GOLD)
            + rune_ring(radius - 28, 14, PALE_GOLD, 8) + rays(0, 0, 70, radius - 48, 120, opacity=0.45))


def parapet():
    slab = "M0 612L1016 612L1016 668L0 668Z"
    return group(graded(slab, "#3a3022", "#6a5638"), engraved(slab, lambda x, y: 0.4 + abs(x - 508) / 400, NIGHT),
                 line("M-100 612L1116 612", 1.2, GOLD), graded(box(0, 668, 1016, 52), "#33271a", NIGHT),
                 place(508, 694, mirrored(*(sprig(f"M{x} 0Q{x + 50} -9 {x + 104} 0", 9, 17, GOLD)
                                            for x in range(22, 500, 122))), gem(0, 0, 7)),
                 line("M-100 668L1116 668", 2, PALE_GOLD))


def pool_notice():
    shadows = [blurred(4, wash(oval(x + 12, 648, reach, 9), NIGHT, 0.8))
               for x, reach in ((130, 48), (290, 74), (508, 140), (728, 70), (890, 50))]
    return document(
        1016, 741, night_sky(1016, 620, 508, 420), stars(10, 125, 996, 340, 260), stars(10, 26, 996, 34, 26),
        after_dark(mountains(616, ((60, 230), (220, 170), (960, 240), (790, 160), (380, 90), (640, 96)), **MOONLIT)),
        graded(box(0, 380, 1016, 240), DEEP_SKY + "00", DEEP_SKY + "99"), moon(868, 226, 42),
        cloud(904, 276, 150, "#3b4c55", DEEP_SKY), cloud(140, 280, 170, "#3b4c55", DEEP_SKY),
        place(508, 390, astrolabe(246)), parapet(), *shadows, place(508, 648, hourglass(), scale=1.42),
        place(130, 648, amphora(), scale=1.25), place(284, 611, chalice(INK), turn=-86, scale=1.15),
        wash(oval(214, 655, 22, 3.5) + oval(180, 659, 5, 1.5), OXBLOOD), place(740, 644, drinking_horn(), scale=1.05),
        place(890, 648, flask(), scale=1.25), rune_band(0, 0, 1016, 22, 5), rune_band(0, 719, 1016, 22, 6))


def farewell():
    sky = box(0, 0, 549, 204)
    dusk = {"light": "#b9834e", "dark": "#3a3438", "foot": "#54413a"}
    return document(
        549, 354, graded(sky, "#22313d", "#4f5a60", "#b9784a", "#efc470"), glow(140, 200, 90, LAMP, 0.7),
        engraved(sky, lambda x, y: min(0.8, math.hypot((x - 140) / 2, y - 200) / 260), opacity=0.55),
        stars(10, 10, 530, 60, 46), star(76, 48, 10, 8, CREAM), rays(140, 198, 36, 170, 72, LAMP, 1.1, 0.6),
        form(oval(140, 198, 30), "#ffeab0", 0, weight=0.4),
        cloud(70, 140, 110, "#d9a064", OXBLOOD), cloud(214, 104, 84, "#b98460", INK),
        cloud(478, 100, 110, "#8a6c5c", INK),
        mountains(205, ((530, 66), (468, 36)), **dusk),
        after_dark(lit_water(0, 204, 549, 110, 140, ("#7a6650", "#26343c", DEEP_SKY), LAMP)),
        wash(box(0, 313, 549, 41), DEEP_SKY),
        blurred(4, wash(oval(340, 258, 84, 10), DEEP_SKY, 0.8)),
        ripples(400, 250, 100, 16, 26, STONE, 0.6), place(330, 200, ship("#f0d9a4", OXBLOOD, "#6e4626"), scale=1.1),
        bow_wave(336, 255, 186, "#222e35"),
        birds((196, 146, 1.1), (176, 160, 0.8), (208, 166, 0.6)), gilt_frame(549, 354))


PICTURES = {"splash.jpg": splash, "credits.jpg": credit_plate, "pool-notice.jpg": pool_notice, "farewell.jpg": farewell}
