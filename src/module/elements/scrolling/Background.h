#pragma once

#include "module/elements/scrolling/ScrollingElement.h"

namespace thornvale {

/// A parallax layer. Its graphic has a labelled frame for each biome and repeats after half its width.
class Background : public ScrollingElement {
public:
    void init(std::string_view graphic, double coef);

protected:
    void _manage() override;
    void _removeListeners() override;

private:
    void _showBiome();

    Ref<Clip> _graphic;
};

} // namespace thornvale
