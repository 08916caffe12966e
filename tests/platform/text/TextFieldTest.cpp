/*
 * Checks line breaking, alignment and UTF-8 handling of the text layout, then the shrinking of a
 * field to a given width.
 */
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

using namespace thornvale;

TEST(TextLayout, BreaksWrapsAndAligns)
{
    const TextFormat format{"Verdana", 10, 0, Align::right};
    const double oneWord = TextLayout("mmm", format, 0).width;
    // A wrap width of 0 means no wrapping. With room for one word, seven letters split into 3, 3
    // and 1.
    const std::tuple<const char*, double, std::size_t> cases[] = {
        {"mmm mmm", 0, 1}, {"mmm\rmmm\nm", 0, 3}, {"mmm mmm m", oneWord + 1, 3}, {"mmmmmmm", oneWord + 1, 3}};
    for (const auto& [text, wrap, lines] : cases) {
        const TextLayout layout(text, format, wrap);
        std::set<double> baselines;
        for (const TextLayout::Glyph& glyph : layout.glyphs)
            baselines.insert(glyph.at.y);
        EXPECT_EQ(baselines.size(), lines) << text;
        // The last letter must end at the right gutter. Taking 4 for both gutters from the word's
        // width and dividing by 3 gives one letter's width.
        EXPECT_NEAR(layout.glyphs.back().at.x, layout.width - TextLayout::GUTTER - (oneWord - 4) / 3, 1e-9)
            << text;
    }
}

TEST(TextLayout, DropsACharacterThatATypewriterHasCutInTwo)
{
    const std::string text = "a’";
    EXPECT_EQ(TextLayout(text, {}, 0).glyphs.size(), 2U);
    // The apostrophe takes three bytes in UTF-8, and the cut leaves two of them.
    EXPECT_EQ(TextLayout(text.substr(0, 3), {}, 0).glyphs.size(), 1U);
}

TEST(TextField, ShrinksALongTextToFit)
{
    const Ref<TextField> field = make<TextField>();
    field->setText("far too long a title");
    field->setFitWidth(40);
    EXPECT_NEAR(field->width(), 40, 1e-9);
}
