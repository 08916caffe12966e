#pragma once

#include "platform/display/Stage.h"
#include "platform/library/Library.h"

namespace thornvale {

/// Adds clips to the library, as the file "test.xml" whose first line is the first of `clips`.
inline void addTestClips(const std::string& clips)
{
    Library::addClips("<library>" + clips + "</library>", "test.xml");
}

inline void addTestShapes(const std::string& symbols)
{
    Library::addShapes("<svg>" + symbols + "</svg>", "test.svg");
}

/// A new clip of a symbol, on the stage.
template <class T = Clip>
T& show(std::string_view symbol)
{
    return Stage::instance().addChild(create<T>(symbol));
}

} // namespace thornvale
