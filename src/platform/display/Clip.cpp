/*
 * Runs the timelines of clips. A shared list holds those that are playing, on the stage and longer
 * than one frame, and advanceAll moves each of them on by a frame. Playing and jumping both end in
 * _enter, which removes and places children to suit the new frame, animates the others and then
 * calls _cue. Handlers may jump again in the middle of this, so flags are set before the calls
 * that can run them.
 */
#include "platform/display/Clip.h"

#include "platform/core/Log.h"
#include "platform/library/Catalog.h"

namespace thornvale {
namespace {

/// The clips that are playing on the display. One that stops leaves a gap until the next frame.
std::vector<Clip*>& running()
{
    static auto& clips = *new std::vector<Clip*>;
    return clips;
}

} // namespace

Clip::~Clip()
{
    // The slot is emptied, not erased, so the indices of the other clips stay right, even in the
    // middle of a pass.
    if (_runningIndex >= 0)
        running()[_runningIndex] = nullptr;
}

void Clip::play()
{
    _playing = true;
    _updateRunning();
}

void Clip::stop()
{
    _playing = false;
    _updateRunning();
}

void Clip::playFrom(int frame)
{
    _jump(frame, true);
}

void Clip::playFrom(std::string_view label)
{
    _jump(_frameOf(label), true);
}

void Clip::stopAt(int frame)
{
    _jump(frame, false);
}

void Clip::stopAt(std::string_view label)
{
    _jump(_frameOf(label), false);
}

int Clip::totalFrames() const
{
    return _definition ? _definition->frames : 1;
}

std::string_view Clip::currentLabel() const
{
    if (!_definition)
        return {};
    // Needs labels sorted by frame. With labels at 1 and 10 and the playhead at 7, the search
    // finds the one at 10, and the one before it is the answer.
    const auto next = std::ranges::upper_bound(_definition->labels, _frame, {}, &ClipDef::Label::frame);
    return next == _definition->labels.begin() ? std::string_view() : (next - 1)->name;
}

std::string_view Clip::currentFrameLabel() const
{
    if (_definition)
        for (const ClipDef::Label& label : _definition->labels)
            if (label.frame == _frame)
                return label.name;
    return {};
}

bool Clip::hasLabel(std::string_view label) const
{
    return _definition && _definition->frameOf(label) > 0;
}

std::string_view Clip::symbol() const
{
    return _definition ? _definition->name : std::string_view();
}

std::string Clip::className() const
{
    return symbol().empty() ? Node::className() : std::string(symbol());
}

std::string_view Clip::parameter(std::string_view name) const
{
    if (_placedBy)
        for (const auto& [given, value] : _placedBy->parameters)
            if (given == name)
                return value;
    return {};
}

void Clip::advanceAll()
{
    std::vector<Clip*>& clips = running();
    // Closing the gaps shifts the remaining clips, so each is given its new index before any of
    // them advances.
    std::erase(clips, nullptr);
    for (std::size_t index = 0; index < clips.size(); ++index)
        clips[index]->_runningIndex = static_cast<int>(index);
    // A clip that starts during this pass shows its first frame for a whole frame.
    for (std::size_t index = 0, count = clips.size(); index < count; ++index)
        if (Clip* clip = clips[index])
            clip->_advance();
}

Rect Clip::_measure() const
{
    return _definition && _definition->bounds ? *_definition->bounds : Container::_measure();
}

bool Clip::_covers(Point local) const
{
    return _definition && _definition->bounds ? _definition->bounds->contains(local)
                                              : Container::_covers(local);
}

void Clip::_setOnStage(bool onStage)
{
    // The clip joins the list before its children hear of the stage, so a parent that arrives
    // playing advances ahead of them.
    _onStage = onStage;
    _updateRunning();
    Container::_setOnStage(onStage);
}

bool Clip::_isGroup() const
{
    return _definition && _definition->group;
}

std::string Clip::_origin() const
{
    return _definition ? _definition->origin.text() + ": " + className() : className();
}

void Clip::_begin(std::string_view symbol, bool required)
{
    Catalog& catalog = Catalog::instance();
    _begin(required ? &catalog.requireClip(symbol) : catalog.findClip(symbol));
}

void Clip::_begin(const ClipDef* definition, int frame)
{
    Frames::retain(ref(this));
    _definition = definition;
    _frame = frame;
    if (!definition)
        return;
    // A stop on the starting frame wins over playing at first.
    _playing = definition->playsAtFirst && !definition->stopsAt(frame);
    _placed.resize(definition->placements.size());
    // Appending in list order puts later placements on top, the order that _depthFor keeps for
    // children that arrive afterwards.
    for (int index = 0; index < static_cast<int>(_placed.size()); ++index)
        if (definition->placements[index].spans(frame))
            _place(index, numChildren());
}

void Clip::_finish()
{
    // The starting frame does not come through _enter, so its cue is given here. If init has
    // jumped elsewhere, _enter has already given the cue for that frame.
    if (_frame == 1)
        _cue(1);
}

void Clip::_advance()
{
    // There is a definition here, because a clip without one counts a single frame and is kept out
    // of the list.
    const int next = _definition->frameAfter(_frame);
    // Stopping comes before entering, so that a _cue for the new frame can call play() and have
    // the last word.
    if (_definition->stopsAt(next))
        stop();
    _enter(next);
}

void Clip::_jump(int frame, bool playing)
{
    _playing = playing;
    _updateRunning();
    // With 20 frames, 25 becomes 20 and 0 becomes 1. A bare clip stays at 1, so _enter returns
    // before it needs a definition.
    _enter(std::clamp(frame, 1, totalFrames()));
}

void Clip::_enter(int frame)
{
    if (frame == _frame)
        return;
    _frame = frame;

    const std::vector<Placement>& placements = _definition->placements;
    for (int index = 0; index < static_cast<int>(placements.size()); ++index) {
        // Code may have removed a child whose flag is still set; it stays away until its span ends
        // and begins again. The frame is read from the member each time, as a handler may have
        // changed it.
        if (_placed[index] == placements[index].spans(_frame))
            continue;
        if (!_placed[index]) {
            _place(index, _depthFor(index));
            continue;
        }
        // Cleared before the removal, whose handlers may lead back into _enter.
        _placed[index] = false;
        const auto leaving =
            std::ranges::find(_children, index, [](const auto& child) { return child->_placement; });
        if (leaving != _children.end())
            removeChild(**leaving);
    }

    for (std::size_t index = 0; index < _children.size(); ++index) {
        Node& child = *_children[index];
        // Children that code added, or took out and put back, belong to no placement and are left
        // alone.
        if (child._placement < 0)
            continue;
        const Placement& placement = placements[child._placement];
        if (placement.moves() && !child._movedByCode) {
            _animate(child, placement);
            _resize(child, placement);
        }
        // The child's frame is worked out from this clip's, and it is set as not playing so that
        // advanceAll does not move it too.
        if (placement.follows())
            static_cast<Clip&>(child)._jump(_frameFor(placement), false);
    }

    // A child's handler may have sent the playhead elsewhere.
    if (_frame == frame)
        _cue(frame);
}

int Clip::_frameOf(std::string_view label) const
{
    // With an unknown label the current frame is returned, so playFrom just plays on from where
    // the clip is.
    if (hasLabel(label))
        return _definition->frameOf(label);
    Log::warning(_origin() + " has no label \"" + std::string(label) + "\"");
    return _frame;
}

void Clip::_updateRunning()
{
    const bool runs = _playing && _onStage && totalFrames() > 1;
    if (runs && _runningIndex < 0) {
        _runningIndex = static_cast<int>(running().size());
        running().push_back(this);
    } else if (!runs && _runningIndex >= 0) {
        running()[_runningIndex] = nullptr;
        _runningIndex = -1;
    }
}

} // namespace thornvale
