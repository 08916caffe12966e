/*
 * Defines the fonts, sizes, colours and alignments used across the interface. Each accessor holds
 * one constant format, built at its first call and returned by reference, so callers share the
 * object instead of copying it. Waiting for the first call also means that code run during static
 * initialisation can ask for a format without depending on the order of source files.
 */
#include "module/interfaces/Texts.h"

namespace thornvale {

namespace {

constexpr Color WHITE = 0xFFFFFF;

} // namespace

const TextFormat& Texts::buttonTitle()
{
    static const TextFormat format{"Mouse", 42, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::buttonTab()
{
    static const TextFormat format{"Mouse", 36, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::buttonMedium()
{
    static const TextFormat format{"Mouse", 29, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::buttonSmall()
{
    static const TextFormat format{"Mouse", 20, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::cleanSmall()
{
    // The HUD's speed, frame rate and memory counters are built with this format, so a change here
    // shows in all three.
    static const TextFormat format{"Verdana", 12, 0x000000, Align::left};
    return format;
}

const TextFormat& Texts::comboBox()
{
    static const TextFormat format{"Mouse", 35, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::infoBox()
{
    static const TextFormat format{"Mouse", 25, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::enterKey()
{
    static const TextFormat format{"Mouse", 40, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::invalidKey()
{
    static const TextFormat format{"Verdana", 20, 0xFF0000, Align::center};
    return format;
}

const TextFormat& Texts::keyFunction()
{
    static const TextFormat format{"EstrangeloEdessa", 15, 0x473E36, Align::left};
    return format;
}

const TextFormat& Texts::keyName()
{
    static const TextFormat format{"EstrangeloEdessa", 18, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::keyInfo()
{
    static const TextFormat format{"EstrangeloEdessa", 36, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::titleMenu()
{
    static const TextFormat format{"Mouse", 65, WHITE, Align::center};
    return format;
}

const TextFormat& Texts::result()
{
    // Right alignment holds the last digit in place while a figure counts up; going from 99 to 100
    // grows the text to the left.
    static const TextFormat format{"Mouse", 25, WHITE, Align::right};
    return format;
}

const TextFormat& Texts::resultChallenge()
{
    static const TextFormat format{"Mouse", 30, WHITE, Align::right};
    return format;
}

const TextFormat& Texts::resultTotal()
{
    static const TextFormat format{"Mouse", 42, WHITE, Align::right};
    return format;
}

const TextFormat& Texts::resultSurvival()
{
    // Distance and score on the survival sheet share this format, which keeps the two figures the
    // same size.
    static const TextFormat format{"Mouse", 48, WHITE, Align::right};
    return format;
}

const TextFormat& Texts::tooltip()
{
    static const TextFormat format{"Mouse", 15, 0x4D4529, Align::justify};
    return format;
}

} // namespace thornvale
