/*
 * Builds a button from a library graphic, with an optional title and tooltip. `init` creates the
 * graphic, runs the base set-up, then fits the title to the graphic. Title formats come from a
 * table shared by all buttons and are looked up once, in `init`, so `addFormat` must run earlier
 * to have an effect. The roll handlers extend the base by switching the frames of the graphic, a
 * child with a timeline of its own.
 */
#include "kit/interfaces/buttons/ButtonMax.h"

#include "kit/animations/AnimationStop.h"
#include "kit/interfaces/TextFieldMax.h"
#include "kit/utils/Service.h"
#include "platform/library/Library.h"

#include <map>

namespace thornvale {

namespace {

/// The part of the graphic's width that a title may take.
constexpr double TITLE_ROOM = 0.88;

auto& formats()
{
    static std::map<std::string, ButtonFormat, std::less<>> table;
    return table;
}

} // namespace

void ButtonMax::init(std::string_view graphic, Container& container, std::string_view title, double x,
                     double y, ButtonFunction function, const std::optional<TextFormat>& textFormat,
                     std::optional<Filter> textFilter, std::string_view tooltipId)
{
    // Ahead of the base, whose first run of the hooks needs the graphic.
    container.addChild(*this);
    _graphic = create(graphic);
    _graphic->stop();
    addChild(_graphic);
    ButtonCore::init();

    setPosition(x, y);
    setFunctionClick(std::move(function));
    _title = title;
    if (!title.empty()) {
        const auto registered = formats().find(graphic);
        // A format passed in wins, along with `textFilter`. A registered one brings its own
        // filter, and `textFilter` is then ignored.
        if (!textFormat && registered != formats().end())
            _addTitle(registered->second);
        else
            _addTitle({textFormat.value_or(TextFormat{}), textFilter});
    }
    if (!tooltipId.empty())
        setTooltip(tooltipId, 0.2);
    // Replaces the base's result, whose search began at the button, with one that begins at the
    // graphic.
    _effectOver = ref(Service::findChild<AnimationStop>(*_graphic));
}

void ButtonMax::addFormat(std::string_view graphic, const TextFormat& textFormat, const Filter& textFilter)
{
    formats()[std::string(graphic)] = {textFormat, textFilter};
}

void ButtonMax::_rollOut(const Event& event)
{
    ButtonCore::_rollOut(event);
    if (_hasOverState)
        _graphic->stopAt(1);
}

void ButtonMax::_rollOver(const Event& event)
{
    ButtonCore::_rollOver(event);
    if (_hasOverState)
        _graphic->stopAt(2);
}

void ButtonMax::_addTitle(const ButtonFormat& format)
{
    const auto field = make<TextFieldMax>(*this, 0, 0, format.textFormat, "", format.textFilter);
    // A graphic 200 wide leaves 176 for the title.
    field->setFitWidth(_graphic->width() * TITLE_ROOM);
    field->setId(_title);
}

} // namespace thornvale
