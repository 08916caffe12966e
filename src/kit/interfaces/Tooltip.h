#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextFormat.h"

namespace thornvale {

class Clip;
class TextField;

/// The box that explains a button or a spot. It follows the pointer, or stands at an offset from its owner.
class Tooltip : public Container {
public:
    /// With a delay, in seconds, the box unfolds and folds away; without, it comes and goes at once.
    void init(std::string_view textId, double delayS, bool stickToMouse = true, Node* linkedObject = nullptr);

    /// The layer of all tooltips; each appearance puts it on top of the stage.
    static void setContainer(Container& layer);
    static void setTextFormat(const TextFormat& format);

    void appear();
    void disappear();
    void setDecay(double xDecay, double yDecay) { _decay = {xDecay, yDecay}; }
    void setTextId(std::string_view textId) { _textId = textId; }

private:
    void _showText();
    void _follow();
    void _moveTo(Point position);
    void _leaveDisplay();

    Ref<Clip> _box;
    Ref<TextField> _text;
    std::weak_ptr<Node> _owner;
    std::string _textId;
    Point _decay;
    double _delay = 0;
    bool _stickToMouse = true;
};

} // namespace thornvale
