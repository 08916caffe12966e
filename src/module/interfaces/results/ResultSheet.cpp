/*
 * Runs the timer, texts and pop-in effects that the result sheets build on. _open() starts a Delay
 * whose loops call _nextLine(), and that hands the loop number to the subclass's _showLine().
 * Counts, pop-ins and postponements are multiplied by _coef when they begin, so a change to it
 * acts on what starts later, not on what is under way. init() must come first, since it sets the
 * screen, the panel and the two texts that the rest uses.
 */
#include "module/interfaces/results/ResultSheet.h"

#include "module/game/GlimonsManager.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/system/Sounds.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr double POP_FRAMES = 16;
constexpr double POP_SCALE = 0.75;

Ref<TextFieldMax> addText(Clip& holder, std::string_view anchor, const TextFormat& format,
                          const GlowFilter& glow)
{
    const Node& place = holder.child(anchor);
    return make<TextFieldMax>(holder, place.x(), place.y(), format, "", glow);
}

} // namespace

void ResultSheet::init(Screen& screen)
{
    _screen = ref(&screen);
    _panel = ref(&screen.clip("result"));
    _title = addText(screen, "titleAt", Texts::titleMenu(), TextFields::filterBlack());
    _glimonsTotal = addText(screen, "bankAt", Texts::resultTotal(), TextFields::filterGlimon());
}

void ResultSheet::_open()
{
    _screen->playFrom(2);
    Sounds::openChest().read(0.3);
    _glimonsTotal->setAlpha(1);
    _glimonsTotal->setText(GlimonsManager::totalFormated());
    // A new timer for each opening makes the line numbers start over.
    _delayNext = make<Delay>(LINE_INTERVAL, 1, 0, 0, callback(&ResultSheet::_nextLine));
    _delayNext->start();
}

void ResultSheet::_nextLine()
{
    _showLine(_delayNext->loopCnt());
}

void ResultSheet::_typeTitle(std::string_view title)
{
    _title->setAlpha(1);
    _title->write(0, title, 1);
}

void ResultSheet::_postpone(double frameCount)
{
    // A lower counter takes longer to fill: at a _coef of 0.5, 10 more frames lower it by 5.
    _delayNext->setCounter(_delayNext->counter() - frameCount * _coef);
}

Ref<TextFieldMax> ResultSheet::_addFigure(std::string_view anchor, const TextFormat& format,
                                          const GlowFilter& glow)
{
    return addText(*_panel, anchor, format, glow);
}

void ResultSheet::_popLabel(std::string_view name, std::string_view text)
{
    Clip& label = _panel->child<Clip>(name);
    label.child<TextField>("txt").setText(text);
    tween(label, frames(POP_FRAMES * _coef))
        .fromTo(Prop::alpha, 0, 1)
        .fromTo(Prop::scale, POP_SCALE, 1)
        .ease(Ease::elasticOut);
}

void ResultSheet::_popValue(TextFieldMax& figure, int value, double frameCount, std::string_view prefix,
                            std::string_view suffix)
{
    Sounds::pop().read(0.16);
    figure.setAlpha(1);
    // For 40 with the prefix "+", the text reads "+0" until the count's first step, or "+40" at
    // once when frameCount is 0.
    if (frameCount > 0)
        figure.increaseTo(value, frameCount * _coef, prefix, suffix);
    // Also before a count, which shows the last result's figure until its first step.
    figure.setText(std::string(prefix).append(std::to_string(frameCount > 0 ? 0 : value)).append(suffix));
    tween(figure, frames(POP_FRAMES * _coef))
        .ease(Ease::elasticOut)
        .value(POP_SCALE, 1, [&figure](double scale) {
            figure.setScale(scale);
            // A figure finds its anchor again only when it is written.
            figure.setText(std::string(figure.text()));
        });
}

void ResultSheet::_countBank(int from, double frameCount)
{
    _glimonsTotal->increaseTo(GlimonsManager::total(), frameCount * _coef, "", "", from);
    // Written at once, so the old amount stands until the first step.
    _glimonsTotal->setText(std::to_string(from));
}

void ResultSheet::_pay(int glimons, double frameCount)
{
    const int before = GlimonsManager::total();
    // Set before the count, which reads the new total as its goal: 50 paid into 200 runs from 200
    // to 250.
    GlimonsManager::setTotal(before + glimons);
    _countBank(before, frameCount);
}

} // namespace thornvale
