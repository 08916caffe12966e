/*
 * Works out where a joint stands on a frame, by applying its track to its rest pose and then
 * placing the result by its limb ends or its parent. `pose` calls itself for the joints that this
 * one depends on, and keeps the last answer of each joint.
 */
#include "platform/library/Skeleton.h"

#include <cmath>

namespace thornvale {
namespace {

// Scales, then turns, then moves: (10, 0) on a joint at (5, 5) with scale 2 and rotation 90 lands
// on (5, 25).
Point place(const Node::Pose& joint, Point local)
{
    const double cos = std::cos(joint.rotation * RADIANS_PER_DEGREE);
    const double sin = std::sin(joint.rotation * RADIANS_PER_DEGREE);
    const Point scaled{local.x * joint.scaleX, local.y * joint.scaleY};
    return {joint.x + cos * scaled.x - sin * scaled.y, joint.y + sin * scaled.x + cos * scaled.y};
}

} // namespace

// The reference is to the joint's single slot, so asking for another frame of that joint
// overwrites it.
const Node::Pose& Skeleton::pose(int index, int frame) const
{
    Solved& solved = _solved[index];
    if (solved.frame == frame)
        return solved.pose;

    const Joint& joint = _joints[index];
    const Changes change = joint.track.at(frame);
    Node::Pose result = joint.rest;
    result.x += change[DX];
    result.y += change[DY];
    result.rotation += change[TURN];
    result.scaleX *= change[STRETCH_X];
    result.scaleY *= change[STRETCH_Y];
    result.alpha *= change[FADE];

    // A limb spans two anchors and ignores `parent`. With ends 50 apart and a length of 25, scaleX
    // doubles; scaleY is untouched.
    if (joint.limb) {
        const Point from = place(pose(joint.limb->from.joint, frame), joint.limb->from.at);
        const Point to = place(pose(joint.limb->to.joint, frame), joint.limb->to.at);
        result.x += from.x;
        result.y += from.y;
        result.rotation += std::atan2(to.y - from.y, to.x - from.x) / RADIANS_PER_DEGREE;
        result.scaleX *= std::hypot(to.x - from.x, to.y - from.y) / joint.limb->length;
    } else if (joint.parent >= 0) {
        // Scales multiply axis by axis, so a squashed parent never shears its children.
        const Node::Pose& parent = pose(joint.parent, frame);
        const Point position = place(parent, {result.x, result.y});
        // A reflection reverses the sense of turning: under a mirrored parent at 10 degrees, a
        // child at 30 ends at -20.
        const bool mirrored = parent.scaleX * parent.scaleY < 0;
        result.x = position.x;
        result.y = position.y;
        result.rotation = parent.rotation + (mirrored ? -result.rotation : result.rotation);
        result.scaleX *= parent.scaleX;
        result.scaleY *= parent.scaleY;
    }
    solved = {frame, result};
    return solved.pose;
}

} // namespace thornvale
