/*
 * Loads the real picture library and checks that each skin on sale can be drawn. A skin needs a
 * picture of its own for the shop button and a labelled frame on each body part or item that wears
 * it.
 */
#include "module/system/SkinManager.h"
#include "platform/library/Library.h"

#include <gtest/gtest.h>

#include <span>

namespace thornvale {
namespace {

// Checks every skin against every part, so one run names all the gaps.
void expectDrawn(std::span<const std::string_view> skins, std::initializer_list<std::string_view> parts)
{
    for (const std::string_view skin : skins)
        EXPECT_TRUE(Library::has(skin)) << skin << " has no picture for its button";
    for (const std::string_view name : parts) {
        const Ref<Clip> part = create(name);
        // A new part has to start on the default look, before any skin is chosen.
        EXPECT_EQ(part->currentLabel(), "default") << name;
        for (const std::string_view skin : skins)
            EXPECT_TRUE(part->hasLabel(SkinManager::getLabel(skin))) << name << " lacks " << skin;
    }
}

TEST(HeroSkins, everySkinOnSaleIsDrawnOnEveryPartThatWearsIt)
{
    // Set before loading, so that the library is read without its classes.
    Library::ignoreClasses();
    Library::load();

    expectDrawn(SkinManager::COSTUMES,
                {"headHero", "headHat", "bodUHero", "bodUSleeve", "bodAHero", "bodALeg", "cap1Hero",
                 "cap2Hero", "hanLHero", "hanRHero", "fooLHero", "fooRHero"});
    expectDrawn(SkinManager::WEAPONS, {"weapHero"});
    expectDrawn(SkinManager::PROJECTILES, {"projSkin", "projHeld", "projFlying"});
    expectDrawn(SkinManager::PARACHUTES, {"paraHero"});
}

} // namespace
} // namespace thornvale
