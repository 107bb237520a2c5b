"""The traveller as a jointed puppet, in the units of art/kit/embermarch-poses.svg."""

from math import acos, atan2, cos, hypot, pi, radians, sin, sqrt, tau

STRIDE = 740  # the ground that two steps cover
THIGH, SHIN, UPPER_ARM, FOREARM, STAFF = 284, 219, 150, 168, 770
HEEL, TOE = (-40, 62), (96, 62)  # from the ankle
PLANTED = 0.6  # the share of a stride that a foot spends on the ground


def ease(value, start=0, end=1):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = min(1, max(0, (value - start) / (end - start)))
    return share * share * (3 - 2 * share)


def blend(first, second, share):
    return [a + (b - a) * share for a, b in zip(first, second)]


def bend(root, end, upper, lower, side):
    """The middle joint of a limb, and the directions of its two bones."""
    dx, dy = end[0] - root[0], end[1] - root[1]
    reach = min(hypot(dx, dy), upper + lower - 0.01)
    first = atan2(dy, dx) + side * acos((upper**2 + reach**2 - lower**2) / (2 * upper * reach))
    joint = root[0] + upper * cos(first), root[1] + upper * sin(first)
    return joint, first, atan2(end[1] - joint[1], end[0] - joint[0])


def ankle(phase, pace):
    """Its x and y and the foot's tilt. A planted foot rolls from heel to toe and never slides."""
    if phase > PLANTED:
        swing = (phase - PLANTED) / (1 - PLANTED)
        x, y, tilt = blend(ankle(PLANTED, pace), ankle(0, pace), ease(swing))
        return x, y - 46 * sin(pi * swing) * (1 - swing / 2), tilt
    tilt = pace * radians(42 * ease(phase, 0.34, 0.68) - 17 * ease(phase, 0.12, 0))
    px, py = TOE if tilt > 0 else HEEL
    x = 185 - STRIDE * phase + px
    return x - px * cos(tilt) + py * sin(tilt), -px * sin(tilt) - py * cos(tilt), tilt


def leg(hip, floor, phase, pace):
    x, y, tilt = ankle(phase % 1, pace)
    foot = hip[0] + x, floor + y
    knee, thigh, shin = bend(hip, foot, THIGH, SHIN, -1)
    return [("thigh", *hip, thigh - pi / 2), ("foot", *foot, tilt), ("shin", *knee, shin - pi / 2)]


def arm(shoulder, phase):
    """The staff is planted for half of a stride, and swung ahead in the other half."""
    swing = max(0, phase % 1 * 2 - 1)
    back = min(1, phase % 1 * 2) - ease(swing)
    tip = 440 - back * STRIDE / 2, -14 - 44 * sin(pi * swing)
    x = 262 + 42 * cos(tau * phase)
    hand = x, tip[1] - sqrt(STAFF**2 - (tip[0] - x) ** 2)
    elbow, upper, lower = bend(shoulder, hand, UPPER_ARM, FOREARM, 1)
    lean = atan2(x - tip[0], tip[1] - hand[1])
    return [("upper-arm", *shoulder, upper - pi / 2), ("staff", *hand, lean),
            ("forearm", *elbow, lower)]


def pose(phase, pace):
    """Each part's name, x, y and turn, from back to front. `pace` is 1 walking, 0 at rest."""
    dip = 3 + 13 * cos(2 * tau * (phase - 0.02))
    lean = radians(pace * (4 + sin(2 * tau * phase)))

    def on_spine(x, height):
        return x + height * sin(lean), dip - 560 - height * cos(lean)

    return [
        ("lining", *on_spine(0, 280), lean + 0.04),
        *arm(on_spine(66, 308), phase + 0.5),
        *leg((30, dip - 572), -14, phase + 0.5, pace),
        *leg((-16, dip - 546), 12, phase, pace),
        ("tunic", *on_spine(0, 0), lean),
        ("cloak", *on_spine(-40, 330), lean + 0.03),
        ("mantle", *on_spine(0, 330), lean),
        ("head", *on_spine(0, 370), lean * 1.4 - 0.07),
    ]
