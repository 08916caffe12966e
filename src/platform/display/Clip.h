#pragma once

#include "platform/display/Container.h"

namespace thornvale {

struct ClipDef;
struct Placement;

/// A container with a timeline from the library. It plays and loops from its creation, one frame for
/// each frame that it spends on the display. Frames count from 1.
class Clip : public Container {
public:
    static constexpr bool HAS_SYMBOL = true;

    ~Clip() override;

    void play();
    void stop();
    void playFrom(int frame);
    void playFrom(std::string_view label);
    void stopAt(int frame);
    void stopAt(std::string_view label);

    bool isPlaying() const { return _playing; }
    int currentFrame() const { return _frame; }
    int totalFrames() const;
    /// The label of the current frame or else the last one before it; empty if there is none.
    std::string_view currentLabel() const;
    /// The label of exactly the current frame.
    std::string_view currentFrameLabel() const;
    bool hasLabel(std::string_view label) const;

    /// The name of the symbol that the clip shows; empty for a bare clip.
    std::string_view symbol() const;
    std::string className() const override;
    /// The value that the placement gave a parameter, as written; empty if it gave none.
    std::string_view parameter(std::string_view name) const;

    /// Called by the runtime.
    static void advanceAll();

    /// The steps of `make` and `makeAs`.
    template <class T, class... Arguments>
    static Ref<T> _build(std::string_view symbol, bool required, Arguments&&... arguments)
    {
        auto clip = std::make_shared<T>();
        clip->Clip::_begin(symbol, required);
        clip->init(std::forward<Arguments>(arguments)...);
        clip->Clip::_finish();
        return clip;
    }

protected:
    /// Runs when the playhead comes to a frame, by playing or by a jump from another frame, once that
    /// frame's children are in place; for frame 1 also right after `init` and the parameters.
    virtual void _cue(int /*frame*/) {}

    Rect _measure() const override;
    bool _covers(Point local) const override;
    void _setOnStage(bool onStage) override;
    bool _isGroup() const override;
    std::string _origin() const override;

private:
    friend class Library;

    void _begin(std::string_view symbol, bool required);
    void _begin(const ClipDef* definition, int frame = 1);
    void _finish();
    void _advance();
    void _jump(int frame, bool playing);
    void _enter(int frame);
    void _place(int index, int depth);
    void _construct(Clip& child, const Placement& placement) const;
    void _animate(Node& child, const Placement& placement) const;
    int _frameFor(const Placement& placement) const;
    static void _resize(Node& child, const Placement& placement);
    void _wearSkin();
    int _depthFor(int index) const;
    int _frameOf(std::string_view label) const;
    void _updateRunning();

    const ClipDef* _definition = nullptr;
    const Placement* _placedBy = nullptr;
    /// For each placement, whether the timeline has put it down for its present span.
    std::vector<bool> _placed;
    int _frame = 1;
    bool _playing = true;
    /// The clip's place in the list of running timelines; -1 when it is not in it.
    int _runningIndex = -1;
};

/// Like `make`, for a class that shows a symbol of another name.
template <class T, class... Arguments>
Ref<T> makeAs(std::string_view symbol, Arguments&&... arguments)
{
    return Clip::_build<T>(symbol, true, std::forward<Arguments>(arguments)...);
}

} // namespace thornvale
