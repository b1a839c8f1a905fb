"""Everything the figure does. A clip is a length and a function from its progress (0 to 1) to a pose."""

import math
from collections import namedtuple

from skeleton import Pose

Clip = namedtuple("Clip", "seconds pose samples_per_second", defaults=[30])

STRIKE = 0.35  # the share of an attack at which the game deals its damage


def wave(t, cycles=1, lag=0):
    return math.sin(math.tau * (t * cycles - lag))


def keyed(*keys):
    """Eases through (progress, pose) pairs."""
    def pose(t):
        (start, before), (end, after) = next(pair for pair in zip(keys, keys[1:]) if t <= pair[1][0])
        share = (t - start) / (end - start)
        return before.towards(after, share * share * (3 - 2 * share))
    return pose


def timed(*keys):
    """A clip through (seconds, pose) pairs."""
    seconds = keys[-1][0]
    return Clip(seconds, keyed(*((time / seconds, pose) for time, pose in keys)))


READY = Pose(shift=(0, -0.06, 0), spine=(5, 0, 0), head=(-5, 0, 0),
             right_hand=(0.17, -0.2, 0.22), right_fist=(12, 0, -20, 1), left_hand=(0.13, -0.26, 0.22),
             right_foot=(0.08, 0, -0.05, 0), left_foot=(0.08, 0, 0.06, 0))
GUARD = READY.but(spine=(6, 14, 0), head=(-6, -14, 0), left_hand=(0.05, -0.2, 0.33), left_fist=(0, 0, 0, 1),
                  right_hand=(0.28, -0.08, 0.16))
AIM = READY.but(spine=(0, -8, 0), head=(0, 8, 7), right_hand=(0.22, -0.16, 0.24), right_fist=(-4, -3, 0, 1),
                left_hand=(0.1, -0.32, 0.1))
SWAGGER = Pose(shift=(0, -0.05, 0), spine=(-4, 0, 0), head=(1, 0, 0),
               right_hand=(0.25, -0.26, 0.14), right_fist=(10, 8, 0, 0.8), left_hand=(0.25, -0.28, 0.1),
               right_foot=(0.13, 0, 0, 0), left_foot=(0.13, 0, 0, 0))


def bouncing(stance, bounce=1.0):
    """Two bobs and one sway, the head and the fists trailing behind."""
    def pose(t):
        bob, late, sway = bounce * wave(t, 2), bounce * wave(t, 2, 0.15), wave(t)
        return stance.plus(shift=(0.03 * sway, 0.025 * bob, 0), hips=(0, 4 * sway, 2 * sway),
                           spine=(-2 * late, 0, -4 * wave(t, 1, 0.1)), head=(-4 * late, 0, 6 * wave(t, 1, 0.2)),
                           right_hand=(0, 0.03 * late, 0), left_hand=(0, 0.03 * late, 0))
    return pose


def footfall(t, stride, lift, grounded):
    """A foot that slides back evenly for the `grounded` share of the cycle, then swings forward."""
    t %= 1
    if t < grounded:
        return (0.02, 0, stride * (0.5 - t / grounded), 0)
    swing = (t - grounded) / (1 - grounded)
    height, ahead = math.sin(math.pi * swing), -math.cos(math.pi * swing) / 2 - 0.3 * wave(swing)
    return (0.02, lift * height, stride * ahead, height * (25 + 45 * math.cos(math.pi * swing)))


def striding(stance, stride, lift, grounded, lean, swings=(1, 1), roll=4):
    """Two steps; `swings` is how freely the right and the left arm swing."""
    def pose(t):
        beat, bob = wave(t, 1, 0.2), -math.cos(2 * math.tau * (t - grounded / 2))
        right, left = swings[0] * beat, -swings[1] * beat
        return stance.but(shift=(0.02 * wave(t), -0.055 + 0.035 * bob, 0),
                          right_foot=footfall(t, stride, lift, grounded),
                          left_foot=footfall(t + 0.5, stride, lift, grounded)).plus(
            hips=(lean / 2, 8 * beat, roll * wave(t)), spine=(lean / 2, -8 * beat - 6 * (right - left), 0),
            head=(-lean + 4 * wave(t, 2, 0.3), 5 * (right - left), -1.5 * roll * wave(t, 1, 0.1)),
            right_hand=(0, 0.09 * right, 0.16 * right), left_hand=(0, 0.09 * left, 0.2 * left))
    return pose


def attack(stance, raised, coiled, struck, spent):
    """The game plays the wind-up at a fifth of the speed, so the blow itself is only 0.03 s long here."""
    keys = keyed((0, stance), (0.12, raised), (STRIKE - 0.035, coiled), (STRIKE, struck), (0.45, spent),
                 (0.6, spent), (1, stance))

    def pose(t):
        strain = wave(t, 30) * (0.16 < t < STRIKE - 0.04)
        return keys(t).plus(spine=(0, 0, strain), right_hand=(0.008 * strain, 0, 0))
    return Clip(1, pose, 120)


LUNGE = READY.but(shift=(0, -0.15, 0.5), hips=(14, -10, 0), left_foot=(0.05, 0, 0.72, 0),
                  right_foot=(0.05, 0.07, 0.1, 45), left_hand=(0.25, -0.2, -0.22))


def overhead_smash():
    raised = READY.but(shift=(0, -0.03, -0.04), spine=(-8, 14, 4), head=(6, -12, 0), left_hand=(0.15, -0.05, 0.36),
                       right_hand=(0.22, 0.34, 0.06), right_fist=(-20, 0, -8, 1))
    coiled = raised.but(shift=(0.06, -0.02, -0.1), hips=(-8, 10, 0), spine=(-14, 16, 6), head=(20, -22, 0),
                        right_hand=(0.2, 0.41, -0.06), right_fist=(-58, 0, 8, 1), left_foot=(0.05, 0.32, 0.24, -15))
    struck = LUNGE.but(spine=(12, -18, 0), head=(-22, 22, 0), right_hand=(0.08, 0.2, 0.42), right_fist=(62, -10, 0, 1))
    spent = struck.but(spine=(26, -24, 0), right_hand=(0.02, -0.08, 0.44), right_fist=(112, -20, 0, 1))
    return attack(READY, raised, coiled, struck, spent)


def haymaker():
    raised = READY.but(shift=(0.06, -0.1, -0.03), hips=(0, 14, 0), spine=(0, 22, 0), head=(0, -32, 0),
                       right_hand=(0.38, 0.06, 0.1), right_fist=(-5, 0, -35, 1), left_hand=(0.1, -0.05, 0.38))
    coiled = raised.but(shift=(0.1, -0.13, -0.1), hips=(0, 24, 0), spine=(-6, 32, 8), head=(0, -50, -8),
                        right_hand=(0.42, 0.16, 0.06), right_fist=(-35, 0, -50, 1), left_foot=(0.02, 0.2, 0.2, 10))
    struck = LUNGE.but(spine=(4, -24, 0), head=(-14, 30, 0), right_hand=(0.2, 0.16, 0.38), right_fist=(72, -8, -10, 1))
    spent = struck.but(hips=(14, -24, 0), spine=(8, -40, -6),
                       right_hand=(-0.06, 0.02, 0.44), right_fist=(88, -85, 0, 1))
    return attack(READY, raised, coiled, struck, spent)


def shield_bash():
    raised = GUARD.but(shift=(0, -0.12, -0.08), right_hand=(0.24, 0.33, 0.04), right_fist=(-20, 0, -10, 1))
    coiled = raised.but(shift=(0.03, -0.18, -0.18), spine=(-6, 22, 5), head=(6, -22, 0),
                        right_hand=(0.22, 0.4, -0.02), right_fist=(-50, 0, 0, 1))
    struck = LUNGE.but(spine=(6, 0, 0), head=(-18, 8, 0), left_hand=(-0.02, -0.02, 0.44), left_fist=(4, 0, 0, 1),
                       right_hand=(0.26, 0.3, 0.24), right_fist=(55, 4, 0, 1))
    spent = struck.but(spine=(14, -4, 0), right_hand=(0.26, 0.02, 0.38), right_fist=(100, 0, 0, 1))
    return attack(GUARD, raised, coiled, struck, spent)


def rattled(stance):
    """Shaken by the drill. The trunk moves little, since the drill's tip rides on it."""
    def pose(t):
        buzz, flap = wave(t, 6), wave(t, 3)
        return stance.plus(shift=(0.008 * buzz, 0.01 * wave(t, 4), 0), spine=(1.5 * buzz, 3 * flap, 0),
                           head=(0, 9 * wave(t, 4), 4 * buzz),
                           right_hand=(0, 0.1 * flap, 0.04 * buzz), left_hand=(0, -0.1 * flap, -0.04 * buzz),
                           right_foot=(0, 0.09 * max(0, wave(t, 2)), 0, 0),
                           left_foot=(0, 0.09 * max(0, -wave(t, 2)), 0, 0))
    return Clip(0.6, pose, 60)


STARTLED = Pose(shift=(0, -0.05, -0.04), spine=(-12, 0, 0), head=(16, 0, 0),
                right_hand=(0.38, 0.08, 0.14), left_hand=(0.38, 0.08, 0.14),
                right_foot=(0.09, 0, 0, 0), left_foot=(0.09, 0, 0, 0))
CLUTCHING_HEAD = STARTLED.but(shift=(0, -0.1, 0), spine=(-5, 0, 0), head=(-10, 0, 0),
                              right_hand=(0.17, 0.28, 0.08), left_hand=(0.17, 0.28, 0.08))
DOUBLED_UP = STARTLED.but(shift=(0, -0.1, -0.12), hips=(16, 0, 0), spine=(14, 0, 0), head=(-26, 0, 0),
                          right_hand=(0.16, -0.28, 0.2), left_hand=(0.16, -0.28, 0.2),
                          right_foot=(0.14, 0, 0, 0), left_foot=(0.14, 0, 0, 0))


def dangling(t):
    """Pedals the air and windmills."""
    def foot(lag):
        return (0.08, 0.15 + 0.12 * wave(t, 2, lag), 0.02 + 0.2 * wave(t, 2, lag + 0.25), 35)

    def hand(lag):
        return (0.34, 0.14 + 0.17 * wave(t, 2, lag), 0.08 + 0.14 * wave(t, 2, lag + 0.25))
    return Pose(shift=(0, 0, 0), hips=(4, 6 * wave(t, 2), 5 * wave(t)), spine=(-6, -6 * wave(t, 2), -5 * wave(t)),
                head=(4, 20 * wave(t), 6 * wave(t, 2, 0.2)),
                right_hand=hand(0.5), left_hand=hand(0), right_foot=foot(0), left_foot=foot(0.5))


def firing(release, seconds):
    """Braces until `release`, then is nearly knocked over by the kick."""
    braced = AIM.but(shift=(0, -0.13, 0.03), spine=(7, -10, 0), head=(-6, 10, 14), right_hand=(0.22, -0.05, 0.3),
                     right_fist=(0, -3, 0, 1))
    kicked = AIM.but(shift=(0, -0.04, -0.16), hips=(-8, 8, 0), spine=(-14, 10, 0), head=(14, -10, 0),
                     right_hand=(0.26, -0.04, 0.12), right_fist=(-34, 0, 0, 1), left_hand=(0.36, 0.12, 0.14),
                     left_foot=(0.08, 0.2, 0.2, -25))
    return timed((0, AIM), (0.3, braced), (release, braced.plus(shift=(0, -0.02, 0.02))), (release + 0.1, kicked),
                 (seconds, AIM))


def boss_throw():
    """Fetches a bomb from behind by 0.41 s, shows it off and lets go of it at 2.43 s."""
    fetch = SWAGGER.but(spine=(6, 28, 0), head=(0, -22, 0), right_hand=(0.2, -0.3, -0.2))
    aloft = SWAGGER.but(spine=(-6, 8, 8), head=(8, -6, -10), right_hand=(0.38, 0.25, 0.08), right_fist=(0, 0, -10, 1),
                        left_hand=(0.06, -0.04, 0.44))
    dipped = aloft.plus(shift=(0, -0.06, 0), right_hand=(0, -0.13, 0), head=(0, 16, 0))
    coiled = aloft.but(shift=(0.06, -0.03, -0.1), hips=(-6, 16, 0), spine=(-14, 24, 8), head=(18, -34, 0),
                       right_hand=(0.32, 0.3, -0.08), right_fist=(-35, 0, -10, 1), left_foot=(0.06, 0.34, 0.24, -10))
    thrown = SWAGGER.but(shift=(0, -0.12, 0.18), spine=(14, -20, 0), head=(-12, 16, 0), left_foot=(0.1, 0, 0.36, 0),
                         right_hand=(0.2, 0.24, 0.36), right_fist=(50, 0, 0, 1), left_hand=(0.25, -0.2, -0.2))
    spent = thrown.but(spine=(28, -30, 0), right_hand=(0, -0.16, 0.42), right_fist=(95, 0, 0, 1))
    return timed((0, SWAGGER), (0.35, fetch), (0.8, aloft), (1.05, dipped), (1.3, aloft), (1.55, dipped),
                 (2.1, coiled), (2.3, coiled.plus(spine=(-3, 4, 0))), (2.45, thrown), (2.6, spent), (3.1, SWAGGER))


def cheer():
    crouched = READY.but(shift=(0, -0.2, -0.03), spine=(14, 0, 0), right_hand=(0.22, -0.05, 0.16),
                         left_hand=(0.22, -0.05, 0.16))
    airborne = READY.but(shift=(0, 0.3, 0), spine=(-10, 0, 0), head=(-12, 0, 0),
                         right_hand=(0.26, 0.39, 0.05), left_hand=(0.26, 0.39, 0.05),
                         right_foot=(0.2, 0.44, -0.12, 40), left_foot=(0.2, 0.44, -0.12, 40))
    return timed((0, crouched), (0.3, airborne), (0.4, airborne), (0.7, crouched))


def taunt(t):
    """Wiggles the hips and waggles both fists beside the head."""
    sway = wave(t, 2)
    return READY.but(right_hand=(0.24, 0.2 + 0.08 * sway, 0.1), left_hand=(0.24, 0.2 - 0.08 * sway, 0.1)).plus(
        shift=(0.1 * sway, 0.025 * wave(t, 4, 0.75), 0), hips=(0, 0, 13 * sway), spine=(6, 0, -12 * sway),
        head=(-6, 0, 14 * wave(t, 2, 0.6)))


def get_up():
    squatting = READY.but(shift=(0, -0.38, -0.12), hips=(30, 0, 0), spine=(24, 0, 0), head=(10, 0, 0),
                          right_hand=(0.1, -0.2, 0.38), left_hand=(0.1, -0.2, 0.38), right_fist=(12, 0, -20, 0))
    shake = [(0.45 + 0.1 * i, READY.plus(head=(0, 28 * (-1) ** i, 0))) for i in range(3)]
    return timed((0, squatting), *shake, (0.8, READY))


# The runs cover 2 m/s, the walks 1.2 m/s (the boss's before he is scaled up) and the retreat 1.5 m/s.
CLIPS = {
    "Idle": Clip(1.4, bouncing(READY)),
    "Run": Clip(0.5, striding(READY.but(left_hand=(0.13, -0.24, 0.1)), 0.4, 0.24, 0.4, 12, (0.6, 1)), 60),
    "WalkBack": Clip(0.5, striding(READY, -0.375, 0.12, 0.5, -8, (0.3, 0.5))),
    "Attack1": overhead_smash(),
    "Attack2": haymaker(),
    "ShieldIdle": Clip(1.4, bouncing(GUARD, 0.7)),
    "ShieldWalk": Clip(0.6, striding(GUARD, 0.36, 0.13, 0.5, 4, (0.4, 0))),
    "ShieldAttack": shield_bash(),
    "HitBody": rattled(STARTLED),
    "HitHead": rattled(CLUTCHING_HEAD),
    "HitHips": rattled(DOUBLED_UP),
    "Grabbed": Clip(1, dangling),
    "AimIdle": Clip(1.6, bouncing(AIM, 0.6)),
    "AimRun": Clip(0.5, striding(AIM, 0.4, 0.22, 0.4, 8, (0, 1)), 60),
    "Shoot": firing(0.5, 1.1),
    "BossIdle": Clip(2.4, bouncing(SWAGGER, 0.8)),
    "BossWalk": Clip(0.7, striding(SWAGGER, 0.42, 0.17, 0.5, 2, (0.6, 0.6), roll=7)),
    "BossThrow": boss_throw(),
    "BossShoot": firing(2.43, 3.1),
    "Cheer": cheer(),
    "Taunt": Clip(1.2, taunt),
    "GetUp": get_up(),
}
