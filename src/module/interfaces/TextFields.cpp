/*
 * Builds the HUD's diagnostic counters on demand: each accessor creates its field at the first
 * call and returns that same field from then on.
 */
#include "module/interfaces/TextFields.h"

#include "kit/interfaces/TextFieldMax.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Texts.h"

namespace thornvale {

namespace {

Ref<TextFieldMax> counterAt(double x, double y)
{
    // HudManager::texts is read when a counter is first asked for, not at program start.
    return make<TextFieldMax>(HudManager::texts(), x, y, Texts::cleanSmall());
}

} // namespace

TextFieldMax& TextFields::speedCnt()
{
    static const Ref<TextFieldMax> field = counterAt(120, 12);
    return *field;
}

TextFieldMax& TextFields::fpsCnt()
{
    static const Ref<TextFieldMax> field = counterAt(750, 590);
    return *field;
}

TextFieldMax& TextFields::memCnt()
{
    static const Ref<TextFieldMax> field = counterAt(650, 590);
    return *field;
}

} // namespace thornvale
