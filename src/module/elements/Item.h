#pragma once

#include "module/elements/Element.h"

#include <map>

namespace thornvale {

class SoundMax;

/// A pick-up, of the kind that its symbol names. It decides once whether it is in this run, waits for
/// the hero, and flies to its icon on the HUD.
class Item : public Element {
public:
    void init();
    void getItem();
    /// The kind in lower case, as the statistics and the glim book know it.
    std::string formatedName() const;

    /// The glimons that a kind is worth, by its lower-case name; 0 if it is not loot.
    static int valueOf(std::string_view formatedName);
    /// The HUD icons to fly to: "ProjectileItem", "ArmorItem", "Glimons", "Coin" and "Feather".
    static std::map<std::string, Ref<Node>>& TARGETS();

protected:
    void _manage() override;
    /// Once taken, it flies on through a pause.
    void _pause() override { holdFrames(_enabled); }
    void _removeListeners() override;

private:
    enum class Role { loot, armor, projectile, token };

    double _chance() const;
    void _followMagnet(Point position);
    void _applyEffect();
    void _record();
    void _fly();

    Role _role = Role::loot;
    bool _counted = false;
    bool _pulled = false;
    Ref<Node> _target;
    Ref<SoundMax> _coinSound;
};

} // namespace thornvale
