#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// A stretch of wall around its origin that the hero runs up while the jump key is held, once a jump.
class WallRunable : public Element {
public:
    /// Whether the hero's feet have reached the top.
    bool onTop() const;

    /// The wall being run on, if any.
    static WallRunable* last();
    static void setLast(WallRunable* wall);

protected:
    void _manage() override;
    void _removeListeners() override;

private:
    void _heroLanded();

    bool _used = false;
};

} // namespace thornvale
