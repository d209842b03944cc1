"""What every picture shares: the palette, the parchment, the bands of runes and the SVG document.

A module of pictures defines PICTURES, a dictionary from a file name ("map.jpg") to a function that takes no
arguments and returns document(...). Lengths are window pixels; `render` doubles them.
"""

import random

INK = "#3b2a1a"
SEPIA = "#7a5a36"
PAPER = "#efe0bb"
CREAM = "#f8efd6"
OXBLOOD = "#8a3324"
MOSS = "#66703f"
SLATE = "#4f6b7a"
GOLD = "#b98f3e"
PALE_GOLD = "#e6c987"
NIGHT = "#1c140d"

# Our own alphabet. Each rune is a list of strokes in a cell 6 wide and 10 high.
RUNES = (
    "M3 0V10M0 2Q3 6 6 2M1 10H5",
    "M1 0V10M1 1Q8 3 1 6M4 8L6 10",
    "M0 10L3 0L6 10M3 6V7",
    "M5 0V10M5 2L0 5L5 8M0 0L1 1",
    "M0 0H6M3 0V4M3 4L0 7L3 10L6 7Z",
    "M1 10V0L5 3V7M3 10H6",
    "M5 0Q-3 5 5 10M3 5H6",
    "M3 0V10M0 1L3 4M3 6L6 9M6 2V3",
    "M0 0V6Q3 11 6 6V0M3 2V10",
    "M1 0V10M1 3H5V0M1 7L6 10",
    "M0 3L3 0L6 3M3 0V7M0 10Q3 5 6 10",
    "M0 0L5 3L1 6L6 10M0 9V10",
    "M1 0V10M5 3V10M1 6L6 0",
    "M3 3V10M3 3Q-2 0 3 0Q8 0 3 3M0 7L6 6",
    "M0 10V4Q3 -3 6 4V7M0 6H3",
    "M4 0V10L0 7M4 3H0M6 5V6",
    "M0 1H6L1 10M3 5L6 9",
    "M2 0V10M2 2L6 0M2 5Q8 7 2 10M0 5H2",
)


def document(width, height, *parts):
    """A whole SVG picture made of the given fragments, the first at the back."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" stroke-linecap="round" stroke-linejoin="round">'
            + "\n".join(parts) + "</svg>")


def mix(first, second, share):
    """The colour that lies `share` (0 to 1) of the way from one "#rrggbb" to another."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def mottle(width, height, colour, frequency, gain, threshold, seed, octaves=4):
    """A layer of `colour` whose opacity is `gain` times the amount by which noise exceeds `threshold`."""
    name = f"mottle-{seed}-{colour[1:]}-{str(frequency).replace(' ', '-')}"
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{seed}"/>'
            f'<feColorMatrix values="{"0 " * 15}{gain:.3f} 0 0 0 {-gain * threshold:.3f}" result="stains"/>'
            f'<feFlood flood-color="{colour}"/><feComposite in2="stains" operator="in"/></filter>'
            f'<rect width="{width}" height="{height}" filter="url(#{name})"/>')


def parchment(width, height, seed=1, tone=PAPER, age=1.0, edge=0.0):
    """A sheet of parchment. `age` scales its stains; `edge` (0 to 1) is how much its margins have browned."""
    layers = [
        f'<rect width="{width}" height="{height}" fill="{tone}"/>',
        mottle(width, height, "#b98a48", 0.006, 0.55 * age, 0.42, seed, 5),
        mottle(width, height, mix(tone, "#fffbea", 0.7), 0.014, 0.9 * age, 0.48, seed + 1, 5),
        mottle(width, height, "#8a6430", "0.05 0.4", 0.16 * age, 0.5, seed + 2, 2),
        mottle(width, height, "#6b4a22", 0.6, 0.22 * age, 0.5, seed + 3, 2),
    ]
    if edge:
        reach = min(width, height) * 0.05
        layers.append(f'<filter id="browned-{seed}"><feGaussianBlur stdDeviation="{reach:.1f}"/></filter>'
                      f'<rect width="{width}" height="{height}" fill="none" stroke="#8a5a22" opacity="{edge}" '
                      f'stroke-width="{reach * 1.6:.1f}" filter="url(#browned-{seed})"/>')
    return "".join(layers)


def rune(index, x, y, size, colour, weight=1.0):
    """One rune, `size` high, centred on (x, y)."""
    return (f'<path d="{RUNES[index % len(RUNES)]}" fill="none" stroke="{colour}" stroke-width="{weight:.2f}" '
            f'transform="translate({x:.1f} {y:.1f}) scale({size / 10:.3f}) translate(-3 -5)"/>')


def inscription(count, seed):
    """`count` signs that look like words: indices of runes, with None between one word and the next."""
    chance = random.Random(seed)
    signs = []
    while len(signs) < count:
        signs += chance.sample(range(len(RUNES)), chance.randint(3, 7)) + [None]
    return signs[:count]


def rune_band(x, y, width, height, seed=1, ground=INK, letters=PALE_GOLD, lettered=None):
    """A dark horizontal band of runes between two gold rules.

    Only its first `lettered` pixels carry runes, if given: a control that stands over the rest hides none of them.
    """
    size = height * 0.46
    count = int(((lettered or width) - 6) / (size * 0.98))
    step = ((lettered or width) - 6) / count
    middle = y + height / 2
    chance = random.Random(seed)
    parts = [f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{ground}"/>',
             f'<g transform="translate({x} {y})">{mottle(width, height, NIGHT, "0.03 0.2", 1.6, 0.35, seed)}</g>',
             f'<path d="M{x} {y + height * 0.12:.1f}h{width}M{x} {y + height * 0.88:.1f}h{width}" '
             f'stroke="{GOLD}" stroke-width="0.7" stroke-linecap="butt"/>']
    for place, sign in enumerate(inscription(count, seed)):
        centre = x + 3 + step * (place + 0.5)
        if sign is None:
            half = size * 0.2
            parts.append(f'<path d="M{centre - half:.1f} {middle:.1f}l{half:.1f} {-half * 1.4:.1f}l{half:.1f} '
                         f'{half * 1.4:.1f}l{-half:.1f} {half * 1.4:.1f}z" fill="{mix(OXBLOOD, GOLD, 0.45)}"/>')
        else:
            parts.append(rune(sign, centre, middle, size, mix(letters, GOLD, chance.uniform(0, 0.7))))
    return "".join(parts)
