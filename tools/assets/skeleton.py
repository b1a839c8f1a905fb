"""The figure's bones, and poses for them stated by where the hands and feet go.

At rest the figure stands in a T and no bone is turned, so each bone's axes are the model's.
"""

import math
from dataclasses import dataclass, fields, replace

from mathutils import Matrix, Vector

from modelling import rotation

SIDES = {"Right": 1, "Left": -1}
HEAD_CENTRE, HEAD_RADIUS = Vector((0, 1.53, 0)), 0.27
FIST_REACH = 0.07  # from the wrist to the middle of the fist


@dataclass(frozen=True)
class Bone:
    parent: str
    joint: Vector
    end: Vector


def _bones():
    rows = [("Hips", None, (0, 0.76, 0), (0, 0.92, 0)),
            ("Spine", "Hips", (0, 0.92, 0), (0, 1.28, 0)),
            ("Head", "Spine", (0, 1.28, 0), (0, 1.8, 0))]
    for side, x in SIDES.items():
        arm = [(x * reach, 1.16, 0) for reach in (0.24, 0.49, 0.71, 0.86)]
        leg = [(x * 0.125, y, z) for y, z in ((0.7, 0), (0.4, 0), (0.11, 0), (0.05, 0.17))]
        for root, names, joints in (("Spine", ("Arm", "Forearm", "Hand"), arm),
                                    ("Hips", ("Thigh", "Shin", "Foot"), leg)):
            chain = [side + name for name in names]
            rows += zip(chain, [root] + chain, joints, joints[1:])
    return {name: Bone(parent, Vector(joint), Vector(end)) for name, parent, joint, end in rows}


BONES = _bones()


def grip(side):
    """Turns a hand from rest to knuckles forward and thumb up, the way it holds things."""
    return rotation(0, 0, -90 * SIDES[side]) @ rotation(0, -90 * SIDES[side], 0)


@dataclass(frozen=True)
class Pose:
    """Left-side values are mirrored, so x is always outwards and equal values are symmetric."""

    shift: tuple = (0, -0.02, 0)  # of the hips from rest
    hips: tuple = (0, 0, 0)  # Euler angles, each relative to its parent
    spine: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    right_hand: tuple = (0.14, -0.42, 0.06)  # the wrist from the shoulder, along the chest's axes
    left_hand: tuple = (0.14, -0.42, 0.06)
    right_fist: tuple = (0, 0, 0, 0)  # Euler angles from the grip, and how firmly they are held (0 to 1)
    left_fist: tuple = (0, 0, 0, 0)
    right_foot: tuple = (0.04, 0, 0, 0)  # the ankle from its rest position, and the toe's dip in degrees
    left_foot: tuple = (0.04, 0, 0, 0)

    def but(self, **changes):
        return replace(self, **changes)

    def plus(self, **offsets):
        return self.but(**{name: tuple(Vector(getattr(self, name)) + Vector(offset))
                           for name, offset in offsets.items()})

    def towards(self, other, share):
        pairs = [(getattr(self, f.name), getattr(other, f.name)) for f in fields(self)]
        return Pose(*(tuple(Vector(a).lerp(b, share)) for a, b in pairs))


def _frame(along, hinge):
    return Matrix((along, hinge, along.cross(hinge))).transposed().to_quaternion()


def _reach(upper, lower, offset, pole, rest_pole):
    """Turns for a two-bone limb to end at `offset` from its root with the joint towards `pole`."""
    rest = (upper.end - upper.joint).normalized()
    near, far = (upper.end - upper.joint).length, (lower.end - lower.joint).length
    along, span = offset.normalized(), min(offset.length, (near + far) * 0.998)
    hinge = along.cross(pole).normalized()
    ahead = (near**2 - far**2 + span**2) / (2 * span)
    joint = along * ahead + hinge.cross(along) * math.sqrt(near**2 - ahead**2)
    from_rest = _frame(rest, rest.cross(rest_pole)).inverted()
    return [_frame(part.normalized(), hinge) @ from_rest for part in (joint, along * span - joint)]


def _arm(side, chest, hand, fist):
    x = SIDES[side]
    offset, pole = Vector((x * hand[0], hand[1], hand[2])), Vector((x * 0.8, -0.6, -0.45))
    arm, forearm = _reach(BONES[side + "Arm"], BONES[side + "Forearm"], chest @ offset, chest @ pole,
                          Vector((0, 0, -1)))
    held = rotation(fist[0], x * fist[1], x * fist[2]) @ grip(side)
    return {side + "Arm": arm, side + "Forearm": forearm, side + "Hand": forearm.slerp(held, fist[3])}


def _leg(side, hips, shift, foot):
    x, pelvis, upper = SIDES[side], BONES["Hips"].joint, BONES[side + "Thigh"]
    root = pelvis + Vector(shift) + hips @ (upper.joint - pelvis)
    ankle = BONES[side + "Foot"].joint + Vector((x * foot[0], foot[1], foot[2]))
    thigh, shin = _reach(upper, BONES[side + "Shin"], ankle - root, Vector((x * 0.2, 0.2, 1)),
                         Vector((0, 0, 1)))
    return {side + "Thigh": thigh, side + "Shin": shin, side + "Foot": rotation(foot[3], x * 10)}


def solve(pose):
    """Each bone's rotation relative to its parent."""
    hips = rotation(*pose.hips)
    chest = hips @ rotation(*pose.spine)
    turns = {None: rotation(), "Hips": hips, "Spine": chest, "Head": chest @ rotation(*pose.head)}
    turns |= _arm("Right", chest, pose.right_hand, pose.right_fist)
    turns |= _arm("Left", chest, pose.left_hand, pose.left_fist)
    turns |= _leg("Right", hips, pose.shift, pose.right_foot)
    turns |= _leg("Left", hips, pose.shift, pose.left_foot)
    return {name: turns[bone.parent].inverted() @ turns[name] for name, bone in BONES.items()}
