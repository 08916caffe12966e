/*
 * Shows a box with the text of an id, at the pointer or beside an owner. `appear` puts the shared
 * layer on top of the stage, resets the box, picks a paper that holds the text, and only then
 * places it, because placing needs the final bounds. `disappear` removes it at once or after
 * folding. Text and offset are read at each appearance, so a change to them shows at the next one.
 */
#include "kit/interfaces/Tooltip.h"

#include "kit/interfaces/TextFieldMax.h"
#include "kit/system/Global.h"
#include "kit/system/TextLanguage.h"
#include "kit/utils/Service.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

/// What a drawing of the box must have beyond its text's height.
constexpr double TEXT_MARGIN = 12;

struct Style {
    Ref<Container> layer = make<Container>();
    TextFormat format;
};

// Layer and format are shared by all tooltips; the layer made by default serves until
// `setContainer` gives another.
Style& style()
{
    static Style instance;
    return instance;
}

} // namespace

void Tooltip::init(std::string_view textId, double delayS, bool stickToMouse, Node* linkedObject)
{
    Container::init();
    mouseEnabled = false;
    mouseChildren = false;
    _textId = textId;
    _delay = delayS;
    _stickToMouse = stickToMouse;
    _owner = ref(linkedObject);

    _box = create("TooltipBox");
    _box->stop();
    addChild(_box);
    // A drawing that brings its own text field keeps it; otherwise one is made in the shared
    // format.
    _text = ref(Service::findChild<TextField>(*_box));
    if (!_text) {
        // Read before the text joins the box, since a child can change the box's width.
        const double wrapWidth = _box->width() - 32;
        _text = make<TextFieldMax>(*_box, 20, 38, style().format);
        _text->setWrapWidth(wrapWidth);
    }
    listen(Event::REMOVED, {this, &Tooltip::_leaveDisplay});
}

void Tooltip::setContainer(Container& layer)
{
    style().layer = ref(&layer);
}

void Tooltip::setTextFormat(const TextFormat& format)
{
    style().format = format;
}

void Tooltip::appear()
{
    Global::stage().addChild(style().layer).addChild(*this);
    // An earlier fold leaves the box transparent and flat; the full height is needed to measure it
    // in `_showText`.
    _box->setAlpha(1);
    _box->setScaleY(1);
    _showText();

    if (_stickToMouse) {
        // Placed at once, so that it does not wait a frame at its old position.
        _follow();
        onFrame(&Tooltip::_follow);
    } else if (const Ref<Node> owner = _owner.lock()) {
        _moveTo({Service::x(*owner) + _decay.x, Service::y(*owner) + _decay.y});
    }

    if (_delay != 0)
        tween(*_box, seconds(0.13))
            .from(Prop::alpha, 0)
            .from(Prop::scaleY, 0.35)
            .delay(_delay)
            .ease(Ease::quintOut)
            .overwrite(Tween::Overwrite::atOnce);
}

void Tooltip::disappear()
{
    // Off the stage there is nothing to fold, so the tooltip goes at once.
    if (_delay == 0 || !onStage()) {
        remove();
        return;
    }
    tween(*_box, seconds(0.17))
        .to(Prop::alpha, 0)
        .to(Prop::scaleY, 0.2)
        .ease(Ease::quintOut)
        .onComplete(callback(&Tooltip::remove))
        .overwrite(Tween::Overwrite::atOnce);
}

void Tooltip::_showText()
{
    _text->setText(TextLanguage::textOrId(_textId));

    // The frames of the box are ever taller papers; the first that holds the text stays.
    for (int frame = 1; frame <= _box->totalFrames(); ++frame) {
        _box->stopAt(frame);
        // If no paper is tall enough, the last one stays. A text 50 high needs a paper of at least
        // 62.
        if (_box->height() >= _text->height() + TEXT_MARGIN)
            break;
    }
}

void Tooltip::_follow()
{
    _moveTo(Global::stage().mouse);
}

void Tooltip::_moveTo(Point position)
{
    setPosition(position.x, position.y);

    // Near an edge of the stage the box steps aside, so that it can be read whole.
    const Rect paper = _box->localBounds();
    // The box moves only as far as it must. On a stage 800 wide, a paper from 0 to 200 at x 700
    // may shift by -700 to -100, so 0 becomes -100 and the paper ends at the edge.
    _box->setX(Maths::limit(0, -x() - paper.x, Stage::WIDTH - x() - paper.right()));
    // Above the top edge the paper flips to the other side of the point: one from -80 to -10 moves
    // by 90 and then spans 10 to 80.
    _box->setY(y() + paper.y < 0 ? -paper.y - paper.bottom() : 0);
}

void Tooltip::_leaveDisplay()
{
    offFrame(&Tooltip::_follow);
}

} // namespace thornvale
