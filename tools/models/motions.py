"""Every motion, as key poses (see poses.py). One-sided motions are written for the right and mirrored for the left.

They play on the spot: whoever plays a run moves the footballer. A kick or a header meets the ball at 0.3 s.
"""

from collections import namedtuple

from bodies import body
from poses import FLAT, bake, mirror, pose, reach
from skeleton import skinned_model

Motion = namedtuple('Motion', 'keys loop', defaults=(False,))


def both(base, arms=None, legs=None, **channels):
    return pose(base, **({'la': arms, 'ra': arms} if arms else {}), **({'ll': legs, 'rl': legs} if legs else {}),
                **channels)


def mirrored(motion):
    return Motion({time: mirror(p) for time, p in motion.keys.items()}, motion.loop)


def cycle(seconds, *poses):
    return Motion({seconds * i / len(poses): p for i, p in enumerate(poses + poses[:1])}, True)


def stride(seconds, *right_step):
    return cycle(seconds, *right_step, *map(mirror, right_step))


def breathing(p, seconds=3.2):
    lean, turn, side = p['spine']
    nod, look, tilt = p['head']
    return cycle(seconds, p, pose(p, spine=(lean - 2, turn, side), head=(nod + 1.5, look, tilt)))


# Standing

STAND = pose(la=(0, 9, -12, 14), ra=(0, 9, -12, 14), ll=(2, 4, 8, 4, FLAT), rl=(2, 4, 8, 4, FLAT))
WIDE = both(STAND, legs=(2, 7, 10, 4, FLAT))
ON_HIP = reach(0.225, 1.09, 0.0, elbow=(1, 0, -0.5))
BEHIND = reach(0.09, 1.02, -0.15, elbow=(1, 0, -0.6))
HANDS_ON_HIPS = both(WIDE, arms=ON_HIP, spine=(-3, 0, 0), head=(2, 0, 0))
ARMS_FOLDED = pose(WIDE, la=reach(-0.04, 1.225, 0.165, (1, -1, 0.3)), ra=reach(-0.04, 1.285, 0.185, (1, -1, 0.5)),
                   spine=(-3, 0, 0), head=(3, 0, 0))


def turned(p, degrees):
    """Stands at an angle, still looking nearly ahead."""
    return pose(p, hips=(0, degrees, 0), head=(p['head'][0], -degrees * 0.6, 0))


PORTRAITS = {
    'StandB': turned(both(WIDE, arms=(-3, 10, -12, 16), spine=(-2, 0, 0), head=(3, 0, 0)), 14),
    'ScoutStandA': turned(ARMS_FOLDED, 18),
    'ScoutStandG': turned(HANDS_ON_HIPS, -14),
    'ScoutStandH': turned(both(WIDE, arms=BEHIND, spine=(-4, 0, 0), head=(4, 0, 0)), 16),
    'StatusStandA': turned(HANDS_ON_HIPS, 16),
    'StatusStandB': turned(ARMS_FOLDED, -18),
    'StatusStandC': turned(pose(WIDE, la=ON_HIP, spine=(-2, 0, 0), head=(3, 0, 0)), 12),
}

# Walking and running: the right foot lands, carries, and pushes off.

WALK = stride(
    1.06,
    pose(hips=(2, -5, 0), spine=(0, 9, 0), head=(0, -4, 0), rl=(26, 1, 5, 5, -6), ll=(-14, 1, 5, 14, 4),
         la=(20, 7, -8, 26), ra=(-18, 7, -8, 12)),
    pose(hips=(2, 0, 0), rl=(6, 1, 5, 9, FLAT), ll=(16, 1, 5, 56, 6), la=(2, 7, -8, 16), ra=(0, 7, -8, 16)))

JOG_LAND = pose(hips=(7, -6, 0), spine=(3, 15, 0), head=(-7, -9, 0), rl=(36, 0, 3, 20, -2), ll=(-16, 1, 3, 68, 28),
                la=(26, 10, -22, 98), ra=(-38, 13, -14, 78), move=(0, 0.02, 0))
JOG_CARRY = pose(hips=(8, 0, 0), spine=(4, 0, 0), head=(-8, 0, 0), rl=(22, 0, 3, 40, FLAT), ll=(22, 1, 3, 100, 22),
                 la=(-6, 11, -18, 86), ra=(-8, 11, -18, 86))
JOG_PUSH = pose(hips=(7, 7, 0), spine=(3, -17, 0), head=(-7, 10, 0), rl=(-20, 0, 3, 16, 26), ll=(54, 1, 3, 76, 8),
                la=(-42, 13, -14, 76), ra=(30, 10, -22, 102), move=(0, 0.035, 0))
SPRINT_LAND = pose(hips=(13, -7, 0), spine=(6, 18, 0), head=(-14, -11, 0), rl=(52, 0, 2, 26, 6), ll=(-20, 1, 2, 92, 36),
                   la=(44, 10, -16, 100), ra=(-54, 14, -8, 72), move=(0, 0.05, 0))
SPRINT_CARRY = pose(hips=(14, 0, 0), spine=(7, 0, 0), head=(-15, 0, 0), rl=(26, 0, 2, 42, -22), ll=(38, 1, 2, 128, 24),
                    la=(0, 11, -12, 80), ra=(-4, 11, -12, 80))
SPRINT_PUSH = pose(hips=(13, 8, 0), spine=(6, -21, 0), head=(-14, 13, 0), rl=(-26, 0, 2, 14, 38), ll=(80, 1, 2, 96, 6),
                   la=(-62, 14, -8, 70), ra=(56, 10, -16, 106), move=(0, 0.05, 0))
JOG = (JOG_LAND, JOG_CARRY, JOG_PUSH)
SPRINT = (SPRINT_LAND, SPRINT_CARRY, SPRINT_PUSH)


def dribble(seconds, steps):
    """Eyes on the ball and arms wide; the right foot pushes the ball on as it comes through."""
    def careful(p):
        return pose(p, spine=(13, p['spine'][1], 0), head=(8, p['head'][1], 0),
                    **{arm: (p[arm][0] * 0.7, 26, -20, 72) for arm in ('la', 'ra')})

    poses = [careful(p) for p in steps + tuple(map(mirror, steps))]
    poses[-1] = pose(poses[-1], rl=(52, 2, -10, 32, 38))
    return cycle(seconds, *poses)


# Kicks

ALERT = both(STAND, arms=(4, 15, -14, 46), legs=(18, 6, 8, 24, FLAT), hips=(8, 0, 0), spine=(5, 0, 0), head=(-7, 0, 0))
BACKSWING = pose(hips=(0, 22, -9), spine=(-4, -30, 4), head=(26, 8, 4), ll=(30, 7, 0, 30, FLAT),
                 rl=(-42, 8, 0, 104, 44),
                 la=(24, 78, 0, 26), ra=(-34, 26, 0, 34))
STRIKE = pose(hips=(-3, -4, -12), spine=(20, 10, 4), head=(24, -4, 6), ll=(14, 11, 0, 30, FLAT), rl=(30, 3, 0, 26, 52),
              la=(44, 52, -20, 44), ra=(-28, 32, 0, 26))
FOLLOW = pose(hips=(-12, -24, -7), spine=(28, 42, 0), head=(0, -14, 0), ll=(-14, 6, 0, 16, 26), rl=(76, -12, 0, 8, 42),
              la=(56, 4, -46, 66), ra=(-48, 42, 0, 24), move=(0, 0.07, 0.12))
STEP_THROUGH = pose(JOG_LAND, move=(0, 0, 0.12))


def kick(start=mirror(JOG_CARRY), backswing=BACKSWING, strike=STRIKE, follow=FOLLOW):
    return Motion({0: start, 0.18: backswing, 0.3: strike, 0.47: follow, 0.72: STEP_THROUGH, 1.05: ALERT})


SHOT = kick()
PASS = kick(backswing=pose(BACKSWING, hips=(5, 18, -4), spine=(6, -18, 0), rl=(-26, 8, 44, 62, -6), la=(18, 48, 0, 34)),
            strike=pose(STRIKE, hips=(0, 10, -5), spine=(15, -4, 0), rl=(24, 2, 70, 22, -12), la=(28, 40, -10, 40)),
            follow=pose(FOLLOW, hips=(-6, 0, -4), spine=(14, 14, 0), ll=(0, 4, 0, 18, FLAT), rl=(48, -4, 66, 14, -12),
                        la=(34, 26, -20, 50), ra=(-30, 28, 0, 28), move=(0, 0, 0.06)))
CROSS = kick(backswing=pose(BACKSWING, hips=(-4, 30, -16), rl=(-36, 20, 16, 96, 30)),
             strike=pose(STRIKE, hips=(-10, -8, -20), spine=(12, 12, 8), ll=(8, 17, 0, 30, FLAT),
                         rl=(28, 10, 36, 22, 20)),
             follow=pose(FOLLOW, hips=(-14, -48, -12), rl=(70, -26, 30, 14, 14), move=(0, 0.02, 0.08)))
DRIVE = kick(follow=pose(FOLLOW, spine=(40, 36, 0), ll=(-26, 0, 0, 70, 40), rl=(88, -8, 0, 4, 46), move=(0, 0.26, 0.2)))
VOLLEY = kick(backswing=pose(BACKSWING, hips=(0, 52, -30), ll=(14, 24, 0, 26, FLAT), rl=(-16, 46, -20, 100, 44)),
              strike=pose(STRIKE, hips=(-12, 0, -42), spine=(14, 14, 16), head=(10, 0, 20), ll=(0, 36, 0, 24, FLAT),
                          rl=(52, 42, -30, 14, 50), la=(10, 70, 0, 30), ra=(-10, 60, 0, 30)),
              follow=pose(FOLLOW, hips=(-12, -56, -28), ll=(-4, 22, 0, 22, FLAT), rl=(82, 6, -20, 20, 40),
                          move=(0, 0, 0.1)))
SET_STAND = pose(HANDS_ON_HIPS, hips=(2, 14, 0), head=(8, -12, 0), ll=(12, 4, 4, 10, FLAT), rl=(-8, 6, 18, 8, FLAT))

ON_BACK = both(STAND, hips=(-88, 0, 0), spine=(10, 0, 0), head=(16, 0, 0), arms=(-4, 44, 0, 24), ll=(44, 6, 0, 84, 26),
               rl=(14, 8, 0, 24, 26))
SITTING = both(STAND, hips=(-38, 0, 0), spine=(22, 0, 0), head=(10, 0, 0), arms=(-44, 20, 0, 8), ll=(92, 10, 0, 84, 30),
               rl=(60, 10, 8, 18, 18))
CROUCH = both(STAND, hips=(30, 0, 0), spine=(16, 0, 0), head=(-26, 0, 0), arms=(34, 16, -10, 40),
              legs=(92, 10, 8, 100, FLAT))
OVERHEAD = Motion({
    0: pose(ALERT, head=(-26, 0, 0)),
    0.15: both(STAND, hips=(-48, 0, 0), head=(-10, 0, 0), arms=(10, 64, 0, 30), ll=(86, 4, 0, 44, 30),
               rl=(-14, 2, 0, 44, 40),
               move=(0, 0.32, 0)),
    0.3: both(STAND, hips=(-104, 0, 0), spine=(22, 0, 0), head=(22, 0, 0), arms=(-24, 62, 0, 24), ll=(6, 4, 0, 64, 30),
              rl=(94, 0, 0, 6, 20), move=(0, 0.78, 0)),
    0.58: pose(ON_BACK, hips=(-100, 0, 0), rl=(78, 4, 0, 30, 30), move=(0, 0.02, -0.1)),
    0.9: pose(ON_BACK, move=(0, 0, -0.1)), 1.3: pose(SITTING, move=(0, 0, -0.1))})

TRAP = Motion({0: ALERT, 0.3: pose(ALERT, hips=(2, 10, -4), head=(26, 0, 0), rl=(46, 6, 58, 46, -14),
                                   la=(14, 40, 0, 36),
                                   ra=(-14, 32, 0, 36)),
               0.5: pose(ALERT, head=(24, 0, 0), rl=(12, 8, 50, 44, -10), la=(10, 30, 0, 40)), 0.8: ALERT})
CHEST_TRAP = Motion({0: ALERT, 0.3: both(ALERT, hips=(-8, 12, 0), spine=(-24, 0, 0), head=(26, 0, 0),
                                         arms=(-14, 48, 0, 70),
                                         ll=(16, 6, 8, 34, FLAT), rl=(-12, 6, 14, 26, FLAT)),
                     0.62: pose(ALERT, head=(26, 0, 0), rl=(50, 4, 20, 60, 20), la=(10, 36, 0, 40)), 0.95: ALERT})
TURN = Motion({0: JOG_CARRY, 0.2: pose(ALERT, hips=(12, 20, 20), spine=(10, 26, 0), head=(-6, 26, -12),
                                       ll=(22, 16, 0, 26, FLAT),
                                       rl=(50, -6, 20, 72, FLAT), la=(34, 36, -20, 70), ra=(-26, 34, 0, 60)),
               0.42: pose(mirror(JOG_PUSH), hips=(12, 26, 12)), 0.65: JOG_LAND})

# Duels and jumps

DIP = both(ALERT, hips=(20, 0, 0), head=(-30, 0, 0), arms=(-36, 16, 0, 30), legs=(56, 5, 6, 70, FLAT))
LANDING = both(DIP, head=(-16, 0, 0), arms=(14, 30, -10, 44))
AIRBORNE = both(STAND, arms=(24, 48, 0, 70), ll=(14, 4, 0, 54, 36), rl=(-4, 4, 0, 40, 40), move=(0, 0.56, 0))
HEADER = Motion({0: DIP, 0.19: both(AIRBORNE, hips=(-4, 0, 0), spine=(-26, 0, 0), head=(-10, 0, 0),
                                    arms=(56, 46, 0, 76),
                                    legs=(-12, 5, 0, 66, 40), move=(0, 0.56, 0)),
                 0.32: both(AIRBORNE, hips=(8, 0, 0), spine=(26, 0, 0), head=(4, 0, 0), arms=(-34, 42, 0, 80),
                            legs=(32, 5, 0, 36, 36), move=(0, 0.6, 0.1)),
                 0.66: pose(LANDING, move=(0, 0, 0.14)), 1.0: ALERT})


def jump(in_the_air):
    return Motion({0: ALERT, 0.12: DIP, 0.4: in_the_air, 0.72: LANDING, 1.0: ALERT})


PRONE = both(STAND, hips=(88, 0, 0), spine=(-16, 0, 0), head=(-34, 0, 0), arms=(112, 40, -50, 74), ll=(0, 6, 0, 30, 50),
             rl=(2, 8, 0, 8, 56))
DIVING_HEADER = Motion({0: pose(SPRINT_CARRY, hips=(30, 0, 0)),
                        0.3: both(PRONE, hips=(80, 0, 0), head=(-48, 0, 0), arms=(30, 44, 0, 60), move=(0, 0.62, 0.5)),
                        0.62: pose(PRONE, ll=(-8, 6, 0, 56, 50), move=(0, 0, 0.95)),
                        1.2: pose(PRONE, move=(0, 0, 1.15))})
SLIDING = pose(hips=(-58, -14, -22), spine=(26, 14, 12), head=(24, 0, 8), rl=(33, -2, 0, 4, 24),
               ll=(42, 26, 62, 116, 30),
               la=(-48, 38, 0, 14), ra=(52, 52, 0, 44), move=(0, 0, 0.4))
SLIDE = Motion({0: mirror(SPRINT_CARRY),
                0.15: pose(SLIDING, hips=(-26, -8, -10), rl=(44, 0, 0, 22, 10), ll=(20, 8, 20, 92, 10),
                           move=(0, 0, 0.15)),
                0.32: SLIDING, 0.8: pose(SLIDING, ra=(30, 40, 0, 50), move=(0, 0, 0.7)),
                1.15: pose(CROUCH, move=(0, 0, 0.55)), 1.5: pose(ALERT, move=(0, 0, 0.4))})
TRIP = Motion({0: SPRINT_CARRY,
               0.2: both(SPRINT_CARRY, hips=(46, 0, 6), head=(-36, 0, 0), arms=(84, 36, 0, 30), ll=(44, 4, 0, 70, 30),
                         rl=(-16, 2, 0, 30, 44), move=(0, 0.12, 0.25)),
               0.48: pose(PRONE, hips=(94, 0, 0), ll=(-14, 8, 0, 70, 50), rl=(-10, 8, 0, 40, 50), move=(0, 0.02, 0.7)),
               0.8: pose(PRONE, head=(-12, 20, 0), move=(0, 0, 0.9)),
               1.4: pose(PRONE, ll=(0, 6, 0, 64, 40), move=(0, 0, 0.9))})

# Feelings

ARMS_UP = (158, 26, 0, 12)
FISTS = reach(0.26, 1.42, 0.24, elbow=(0.4, -1, 0))
JOY = cycle(0.9, both(DIP, hips=(10, 0, 0), spine=(4, 0, 0), head=(-12, 0, 0), arms=FISTS, legs=(38, 7, 8, 52, FLAT)),
            both(AIRBORNE, spine=(-12, 0, 0), head=(-16, 0, 0), arms=ARMS_UP, move=(0, 0.34, 0)),
            both(WIDE, spine=(-10, 0, 0), head=(-14, 0, 0), arms=(140, 34, 0, 34)))
DEJECTED = both(WIDE, hips=(3, 0, 0), spine=(14, 0, 0), head=(32, 0, 0), arms=ON_HIP)
DECLINE = cycle(3, DEJECTED, pose(DEJECTED, head=(34, 16, 0)), pose(DEJECTED, spine=(18, 0, 0), head=(34, -16, 0)))
HEAD_IN_HANDS = both(WIDE, spine=(-8, 0, 0), head=(-14, 0, 0), arms=reach(0.15, 1.7, 0.02, elbow=(0.7, 0, 1)))
APPLAUSE = cycle(0.42, both(STAND, arms=reach(0.045, 1.32, 0.27)), both(STAND, arms=reach(0.17, 1.3, 0.28)))

# The keeper

READY = both(STAND, hips=(24, 0, 0), spine=(8, 0, 0), head=(-26, 0, 0), arms=(38, 24, 12, 56),
             legs=(52, 14, 10, 50, FLAT))
ON_SIDE = pose(hips=(0, 0, 88), spine=(10, 0, -8), head=(0, 0, -18), la=(140, -4, 0, 34), ra=(150, 4, 0, 24),
               ll=(44, -4, 0, 66, 30), rl=(16, 0, 0, 30, 30))
HOLDING = reach(0.11, 1.24, 0.22, elbow=(0.5, -1, 0))


def dive(tilt, clearance):
    stretched = pose(ON_SIDE, hips=(0, 0, tilt), spine=(0, 0, 6), head=(-8, 0, -12), la=(172, -8, 0, 12),
                     ra=(172, 4, 0, 6),
                     ll=(26, 10, 0, 56, 40), rl=(0, 2, 0, 8, 46), move=(0.95, clearance, 0.1))
    return Motion({0: READY,
                   0.14: both(READY, hips=(16, 0, 24), arms=(64, 24, 0, 60), rl=(62, 26, 16, 80, FLAT),
                              ll=(24, 10, 0, 22, FLAT),
                              move=(0.25, 0, 0)),
                   0.38: stretched, 0.7: pose(ON_SIDE, ll=(24, 22, 0, 40, 40), move=(1.45, 0, 0.15)),
                   1.2: pose(ON_SIDE, move=(1.55, 0, 0.15))})


def catch(reaching):
    return Motion({0: READY, 0.28: reaching, 0.55: both(READY, spine=(22, 0, 0), head=(-6, 0, 0), arms=HOLDING,
                                                        move=reaching['move']),
                   1.1: both(WIDE, arms=HOLDING, move=reaching['move'])})


PRATFALL = Motion({0: READY, 0.25: both(READY, hips=(-14, 0, 22), arms=(50, 66, 0, 24), move=(0.2, 0, -0.1)),
                   0.55: pose(SITTING, hips=(-52, 0, 12), rl=(74, 14, 0, 24, 20), move=(0.4, 0, -0.3)),
                   1.2: pose(SITTING, head=(4, 44, 0), move=(0.4, 0, -0.3))})
SMOTHER = Motion({0: READY, 0.2: pose(SPRINT_CARRY, hips=(34, 0, 14), move=(0, 0, 0.35)),
                  0.5: both(ON_SIDE, arms=(104, 4, 0, 20), move=(0.25, 0.05, 1)),
                  1.0: both(ON_SIDE, arms=HOLDING, spine=(26, 0, -8), move=(0.3, 0, 1.2))})

# Ceremonies

CUP_AT_CHEST = both(WIDE, arms=reach(0.15, 1.22, 0.3, elbow=(0.6, -1, 0)))
CUP_ALOFT = both(WIDE, arms=reach(0.16, 1.92, 0.14, elbow=(1, 0, 0.6)), spine=(-8, 0, 0), head=(-16, 0, 0))
ONE_HAND_UP = pose(WIDE, ra=(164, 16, 0, 10), la=ON_HIP, spine=(-4, 0, -6), head=(-10, 10, 0))


def hop(standing):
    return cycle(0.7, both(standing, legs=(28, 6, 8, 50, FLAT)),
                 both(standing, legs=(6, 5, 4, 26, 36), move=(0, 0.26, 0)))


# What every footballer can do from the start. The first is his default.
COMMON = {
    'Stand': breathing(STAND),
    'StandB': breathing(both(WIDE, arms=(-3, 10, -12, 16), spine=(-2, 0, 0), head=(2, 0, 0))),
    'Walk': WALK,
    'HalfSpeed': stride(0.7, *JOG),
    'FullSpeed': stride(0.56, *SPRINT),
    'Ready': cycle(0.8, READY, both(READY, legs=(58, 14, 10, 62, FLAT))),
    'Joy': JOY,
    'Decline': DECLINE,
    'Applause': APPLAUSE,
}
ONE_SIDED = {
    'Sliding': SLIDE, 'TrapA': TRAP, 'TrapB': CHEST_TRAP, 'DirectShot': SHOT, 'VolleyShot': VOLLEY,
    'DribbleShot': kick(start=mirror(SPRINT_CARRY)), 'TurnA': TURN, 'Path': PASS, 'CrossShot': CROSS,
    'PlaySet': kick(start=mirror(JOG_LAND), strike=CROSS.keys[0.3]), 'PlaySetStand': breathing(SET_STAND),
    'Jump': dive(78, 0.42), 'HighJump': dive(56, 0.72), 'Pratfall': PRATFALL, 'OverHead': OVERHEAD,
    'Catch': catch(both(READY, hips=(10, 0, 14), spine=(4, 16, 16), la=(86, -24, 0, 24), ra=(80, 34, 0, 24),
                        move=(0.4, 0, 0))),
}
MATCH = {
    **COMMON,
    **{name + 'Right': motion for name, motion in ONE_SIDED.items()},
    **{name + 'Left': mirrored(motion) for name, motion in ONE_SIDED.items()},
    'JumpA': jump(AIRBORNE),
    'JumpB': jump(both(AIRBORNE, arms=reach(0.04, 1.0, 0.15), legs=(8, 2, 0, 24, 40), head=(12, 14, 0),
                       move=(0, 0.42, 0))),
    'Heading': HEADER,
    'DivingHead': DIVING_HEADER,
    'DribbleA': dribble(0.66, JOG),
    'DribbleB': dribble(0.56, SPRINT),
    'DriveShotARight': DRIVE,
    'Trip': TRIP,
    'VerticalJump': jump(both(AIRBORNE, arms=(168, 2, 0, 10), head=(-26, 0, 0), ll=(62, 4, 0, 90, 30))),
    'CatchFront': catch(both(READY, hips=(12, 0, 0), head=(-12, 0, 0), arms=reach(0.12, 1.45, 0.44))),
    'Frustrated': Motion({0: STAND, 0.5: HEAD_IN_HANDS, 1.2: pose(HEAD_IN_HANDS, head=(-10, 14, 0)),
                          2: pose(HEAD_IN_HANDS, spine=(22, 0, 0), head=(20, 0, 0))}),
    'Lie': breathing(ON_BACK),
    'JumpOutLeft': mirrored(SMOTHER),
    'StandUp': Motion({0: ON_BACK, 0.4: SITTING, 0.9: CROUCH, 1.4: STAND}),
    'Select': Motion({0: STAND, 0.35: pose(WIDE, ra=FISTS, head=(4, 0, 0)), 0.6: ONE_HAND_UP, 1.2: ONE_HAND_UP,
                      1.7: STAND}),
    'TrophyA': breathing(CUP_AT_CHEST),
    'TrophyB': cycle(2.4, CUP_AT_CHEST, CUP_ALOFT, CUP_ALOFT),
    'TrophyHurryA': cycle(1, CUP_ALOFT, both(CUP_ALOFT, arms=reach(0.16, 1.72, 0.24, elbow=(1, 0, 0.6)))),
    'TrophyHurryB': cycle(1, both(WIDE, arms=FISTS), both(CUP_ALOFT, arms=ARMS_UP)),
    'TrophyJumpA': hop(CUP_ALOFT),
    'TrophyJumpB': hop(both(CUP_ALOFT, arms=ARMS_UP)),
    'TrophyOneHand': cycle(1.2, ONE_HAND_UP, pose(ONE_HAND_UP, ra=(136, 20, 0, 50))),
}


def files():
    figure = body(keeper=False)
    clips = {name: bake(*motion) for name, motion in MATCH.items()}
    yield 'bundles/motion_legacy/ModelMotion.glb', skinned_model('body', figure, clips)
    yield 'bundles/motion_legacy_common/Player.glb', skinned_model('body', figure,
                                                                   {name: clips[name] for name in COMMON})
    folder = 'bundles/animator_common_playerpicture/'
    yield folder + 'Poses.glb', skinned_model('body', figure, {name: bake(*breathing(p)) for name,
                                                               p in PORTRAITS.items()})
    states = ''.join('  <state name="%s" motion="%s"/>\n' % (name, name) for name in PORTRAITS)
    yield folder + 'RenderPlayer.anim', ('<animator default="StandB">\n%s</animator>\n' % states).encode()
    yield from scout_files(figure, clips)
    yield from advertise_files(figure)
    yield from championship_files(figure, clips)


# The home screen's club photo: each place of the line-up has a stance of its own.
ADVERTISE_POSES = {
    'AdvertiseArmsFolded': breathing(ARMS_FOLDED),
    'AdvertiseHandsOnHips': breathing(HANDS_ON_HIPS),
    'AdvertiseArmsBehind': breathing(both(WIDE, arms=BEHIND, spine=(-4, 0, 0), head=(4, 0, 0))),
    'AdvertiseKeeper': breathing(pose(WIDE, la=ON_HIP, spine=(-2, 0, 0), head=(3, 0, 0))),
}


def advertise_files(figure):
    folder = 'bundles/animator_advertise/'
    yield folder + 'AdvertisePoses.glb', skinned_model('body', figure,
                                                        {name: bake(*p) for name, p in ADVERTISE_POSES.items()})
    for name in ADVERTISE_POSES:
        yield folder + name + '.anim', ('<animator default="Pose">\n  <state name="Pose" motion="%s"/>\n</animator>\n'
                                        % name).encode()


# The victory ceremony: the captain lifts the cup, the others cheer, clap or stand proud with their medals.
CHAMPIONSHIP_CONTROLLERS = {
    'ChampTrophy': 'TrophyB',
    'ChampTrophyHurry': 'TrophyHurryB',
    'ChampJoy': 'Joy',
    'ChampApplause': 'Applause',
    'ChampStand': 'StandB',
}


def championship_files(figure, clips):
    folder = 'bundles/animator_championship/'
    moves = {motion: clips[motion] for motion in CHAMPIONSHIP_CONTROLLERS.values()}
    yield folder + 'ChampionshipMotions.glb', skinned_model('body', figure, moves)
    for name, motion in CHAMPIONSHIP_CONTROLLERS.items():
        yield folder + name + '.anim', ('<animator default="Pose">\n  <state name="Pose" motion="%s"/>\n</animator>\n'
                                        % motion).encode()


# The lottery's figures: what they play in the pick-up showcase and in the reveal.
SCOUT_CLIPS = {'ScoutStandA': breathing(ARMS_FOLDED), 'StatusStandA': breathing(HANDS_ON_HIPS)}
SCOUT_CONTROLLERS = {
    # The pick-up showcase.
    'ScoutPickup': ('Stand', [('Stand', 'ScoutStandA', None)]),
    # The reveal: he celebrates, then stands proud.
    'ScoutReveal': ('Joy', [('Joy', 'Joy', 'Stand'), ('Stand', 'StatusStandA', None)]),
    # The stand-in for an item prize.
    'ScoutMob': ('Applause', [('Applause', 'Applause', 'Stand'), ('Stand', 'StandB', None)]),
}


def scout_files(figure, clips):
    folder = 'bundles/animator_scout/'
    moves = {name: bake(*motion) for name, motion in SCOUT_CLIPS.items()}
    moves.update({name: clips[name] for name in ('Joy', 'Applause', 'StandB')})
    yield folder + 'ScoutMotions.glb', skinned_model('body', figure, moves)
    for name, (first, states) in SCOUT_CONTROLLERS.items():
        lines = ''.join('  <state name="%s" motion="%s"%s/>\n' % (state, motion, ' next="%s"' % after if after else '')
                        for state, motion, after in states)
        yield folder + name + '.anim', ('<animator default="%s">\n%s</animator>\n' % (first, lines)).encode()
    yield 'bundles/scout_prefab1/MobModel.glb', mob_model(figure)


def mob_model(figure):
    """Nobody in particular: the body takes the club's kit over a plain skin, the head and hair are plain."""
    import heads
    from gltf import Model
    from pictures import png
    from skeleton import BONES
    model = Model()
    skin = model.skeleton(BONES)
    picture = png(256, 256, lambda x, y: (214, 164, 128))
    parts = ((figure, model.material('body', 'Standard', picture)),
             (heads.head(heads.SHAPES[0]), model.material('head', 'Standard', colour=(0.84, 0.64, 0.5, 1))),
             (heads.hair(heads.STYLES[1]), model.material('hair', 'Standard', colour=(0.12, 0.09, 0.07, 1))))
    model.node('MobModel', mesh=model.mesh(*parts), skin=skin)
    return model.glb()
