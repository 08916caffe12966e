#pragma once

#include "platform/display/Node.h"
#include "platform/library/Track.h"

#include <optional>

namespace thornvale {

/// The joints of a puppet, with their keys for one move.
class Skeleton {
public:
    /// A joint's departure from its rest, in the order in which poses are written.
    enum Change { TURN, DX, DY, STRETCH_X, STRETCH_Y, FADE, CHANGES };
    using Changes = Track<CHANGES>::Values;
    static constexpr Changes AT_REST{0, 0, 0, 1, 1, 1};

    /// A point fixed to a joint.
    struct Anchor {
        int joint = 0;
        Point at;
    };

    struct Limb {
        Anchor from;
        Anchor to;
        double length = 1;
    };

    struct Joint {
        int parent = -1;
        Node::Pose rest;
        std::optional<Limb> limb;
        Track<CHANGES> track;
    };

    /// No joint may hang, through parents or limb ends, from itself.
    explicit Skeleton(std::vector<Joint> joints) : _joints(std::move(joints)) {}

    /// Where a joint stands in the puppet on a frame.
    const Node::Pose& pose(int joint, int frame) const;

private:
    struct Solved {
        int frame = 0;
        Node::Pose pose;
    };

    std::vector<Joint> _joints;
    /// Each joint's last answer: its children ask for the same frame right after.
    mutable std::vector<Solved> _solved{_joints.size()};
};

} // namespace thornvale
