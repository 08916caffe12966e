/*
 * Names text formats by their use, so callers need not know a font or a size and a look is changed
 * in one place. The accessors return constant references to function-local statics, which stay
 * valid until the statics are destroyed at exit.
 */
#pragma once

#include "platform/text/TextFormat.h"

namespace thornvale {

/// The game's text formats and its English texts.
class Texts {
public:
    /// Fills the text table, once.
    static void init();

    static const TextFormat& buttonTitle();
    static const TextFormat& buttonTab();
    static const TextFormat& buttonMedium();
    static const TextFormat& buttonSmall();
    static const TextFormat& cleanSmall();
    static const TextFormat& comboBox();
    static const TextFormat& infoBox();
    static const TextFormat& enterKey();
    static const TextFormat& invalidKey();
    static const TextFormat& keyFunction();
    static const TextFormat& keyName();
    static const TextFormat& keyInfo();
    static const TextFormat& titleMenu();
    // The four result formats differ only in size: 25, 30, 42 and 48.
    static const TextFormat& result();
    static const TextFormat& resultChallenge();
    static const TextFormat& resultTotal();
    static const TextFormat& resultSurvival();
    static const TextFormat& tooltip();
};

} // namespace thornvale
