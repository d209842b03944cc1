"""The engraver's hand: swelling lines, hatching and washes. The light always falls from the upper left.

A shape is SVG path data limited to the absolute commands M, L, Q, C and Z.
"""

import math
import random
import re
import zlib

from atlas import CREAM, INK, mix

POINTS_TAKEN = {"M": 1, "L": 1, "Q": 2, "C": 3}


def between(first, second, share):
    return first[0] + (second[0] - first[0]) * share, first[1] + (second[1] - first[1]) * share


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from (x, y); 0 degrees is to the right and 90 is down."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def bezier(controls, share):
    while len(controls) > 1:
        controls = [between(a, b, share) for a, b in zip(controls, controls[1:])]
    return controls[0]


def trace(shape):
    """Each run of a shape as a list of closely spaced points."""
    runs = []
    for command, text in re.findall(r"([MLQC])([^MLQCZ]*)", shape):
        numbers = [float(number) for number in re.findall(r"-?[\d.]+(?:e-?\d+)?", text)]
        points = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            runs.append([points.pop(0)])
        for start in range(0, len(points), POINTS_TAKEN[command]):
            controls = [runs[-1][-1]] + points[start:start + POINTS_TAKEN[command]]
            steps = 1 + int(sum(map(math.dist, controls, controls[1:])) / 2)
            runs[-1] += [bezier(controls, (step + 1) / steps) for step in range(steps)]
    return runs


def along(shape, share):
    """The point that lies `share` of the way along a shape, and the heading there in degrees."""
    points = trace(shape)[0]
    index = min(int(share * (len(points) - 1)), len(points) - 2)
    here, ahead = points[index:index + 2]
    x, y = between(here, ahead, share * (len(points) - 1) - index)
    return x, y, math.degrees(math.atan2(ahead[1] - here[1], ahead[0] - here[0]))


def path(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def oval(x, y, across, down=None):
    steps = max(24, int(across * 1.5))
    circle = (polar(1, step * 360 / steps) for step in range(steps))
    return path((x + across * u, y + (down or across) * v) for u, v in circle) + "Z"


def box(x, y, width, height):
    return path([(x, y), (x + width, y), (x + width, y + height), (x, y + height)]) + "Z"


def symmetric(half):
    """Closes the right half of a shape with its reflection in x = 0."""
    points = trace(half)[0]
    return path(points + [(-x, y) for x, y in reversed(points)]) + "Z"


def ribbon(points, widths):
    """The shape of a band through the points that is as wide as `widths` says at each."""
    left, right = [], []
    for index, ((x, y), width) in enumerate(zip(points, widths)):
        behind, ahead = points[max(index - 1, 0)], points[min(index + 1, len(points) - 1)]
        heading = math.degrees(math.atan2(ahead[1] - behind[1], ahead[0] - behind[0]))
        left.append(polar(width / 2, heading - 90, x, y))
        right.append(polar(width / 2, heading + 90, x, y))
    return path(left + right[::-1]) + "Z"


def limb(spine, *widths):
    """The shape of a band along each run of `spine` whose width moves smoothly through `widths`."""
    controls = [(width, 0) for width in widths]
    return "".join(ribbon(run, [bezier(controls, step / (len(run) - 1))[0] for step in range(len(run))])
                   for run in trace(spine))


def dice(*seeds):
    """Chance that is the same on every run for the same seeds."""
    return random.Random(repr(seeds))


def label(text):
    return f"id{zlib.crc32(text.encode()):x}"


def group(*parts, opacity=1):
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def place(x, y, *parts, scale=1, turn=0, flip=False):
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f}) '
            f'scale({-scale if flip else scale:.3f} {scale:.3f})">{"".join(parts)}</g>')


def stretched(across, down, *parts):
    return f'<g transform="scale({across} {down})">{"".join(parts)}</g>'


def mirrored(*parts):
    """The parts and their reflection in x = 0."""
    return "".join(parts) + place(0, 0, *parts, flip=True)


def clipped(shape, *parts):
    return (f'<clipPath id="{label(shape)}"><path d="{shape}"/></clipPath>'
            f'<g clip-path="url(#{label(shape)})">{"".join(parts)}</g>')


def blurred(radius, *parts):
    name = label(f"blur {radius:.1f}")
    return (f'<filter id="{name}" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">'
            f'<feGaussianBlur stdDeviation="{radius:.1f}"/></filter><g filter="url(#{name})">{"".join(parts)}</g>')


def feathered(shape, radius, *parts):
    """The parts inside a shape, fading into the paper at its edge."""
    name = label("feather" + shape)
    return (f'<mask id="{name}">{blurred(radius, wash(shape, "#ffffff"))}</mask>'
            f'<g mask="url(#{name})">{"".join(parts)}</g>')


def wash(shape, colour, opacity=1):
    return f'<path d="{shape}" fill="{colour}" fill-opacity="{opacity:.2f}"/>'


def graded(shape, *colours):
    """A wash that passes through the colours from top to bottom."""
    name = label("".join(colours))
    stops = "".join(f'<stop offset="{index / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                    for index, colour in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + wash(shape, f"url(#{name})")


def glow(x, y, radius, colour, opacity=0.6):
    return blurred(radius * 0.45, wash(oval(x, y, radius), colour, opacity))


def rule(shape, width=1, colour=INK, opacity=1):
    """A line of even weight."""
    return f'<path d="{shape}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-opacity="{opacity}"/>'


def line(shape, width=1.2, colour=INK, opacity=1):
    """A pen stroke that swells in the middle and lifts off at both ends."""
    return wash(limb(shape, width * 0.15, width * 1.8, width * 0.15), colour, opacity)


def spans(shape, angle, gap):
    """Where parallel lines heading towards `angle` enter and leave a shape."""
    (cos, sin), crossings = polar(1, angle), {}
    for run in trace(shape):
        turned = [(x * cos + y * sin, y * cos - x * sin) for x, y in run]
        for (u0, v0), (u1, v1) in zip(turned, turned[1:] + turned[:1]):
            for row in range(math.ceil(min(v0, v1) / gap), math.ceil(max(v0, v1) / gap)):
                crossings.setdefault(row, []).append(u0 + (u1 - u0) * (row * gap - v0) / (v1 - v0))
    for row, cuts in sorted(crossings.items()):
        ends = [(u * cos - row * gap * sin, u * sin + row * gap * cos) for u in sorted(cuts)]
        yield from zip(ends[::2], ends[1::2])


def hatch(shape, reach, angle=30, gap=2.2, width=0.8, colour=INK, opacity=0.85):
    """Tapering strokes, about `reach` long, drawn inwards from the side of a shape that faces `angle`."""
    chance, strokes = dice(shape, angle), []
    for entry, root in spans(shape, angle, gap):
        length = min(reach * chance.uniform(0.75, 1.25), math.dist(entry, root) * 0.92)
        tip = polar(-length, angle + chance.uniform(-1, 1) * min(2, 30 / reach), *root)
        strokes.append(ribbon([root, tip], [width, width * 0.15]))
    return wash("".join(strokes), colour, opacity)


def engraved(shape, tone, colour=INK, gap=2.6, sway=0.5, opacity=1):
    """Level lines across a shape whose width at each point is tone(x, y)."""
    chance, strokes = dice(shape), []
    for (left, y), (right, _) in spans(shape, 0, gap):
        phase, steps = chance.uniform(0, 7), 2 + int((right - left) / 4)
        across = [left + (right - left) * step / steps for step in range(steps + 1)]
        widths = [max(0, tone(x, y)) * (1 + 0.3 * math.sin(x / 17 + phase)) for x in across]
        strokes.append(ribbon([(x, y + sway * math.sin(x / 23 + y / 14)) for x in across], widths))
    return wash("".join(strokes), colour, opacity)


def form(shape, colour, depth=6, *details, angle=25, weight=1.3):
    """A solid thing: washed, rounded by shadow `depth` deep, hatched and outlined. Details are kept inside it."""
    modelling = []
    if depth:
        lit = place(*polar(-depth * 0.7, angle), wash(shape, colour))
        gleam = place(*polar(depth * 0.35, angle), rule(shape, depth * 0.4, CREAM, 0.4))
        modelling = [wash(shape, mix(colour, INK, 0.4)), blurred(depth * 0.25, lit, clipped(shape, gleam))]
        details += (hatch(shape, depth * 1.2, angle), hatch(shape, depth * 0.55, angle + 50, width=0.65))
    return (place(weight * 0.35, weight * 0.4, rule(shape, weight)) + wash(shape, colour)
            + clipped(shape, *modelling, *details) + rule(shape, weight * 0.8))
