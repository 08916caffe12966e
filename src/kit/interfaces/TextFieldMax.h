#pragma once

#include "kit/interfaces/InterfaceEvent.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

#include <optional>

namespace thornvale {

class Delay;
class SoundMax;

/// A text laid out around an anchor by its alignment. It shows the text of an id, types, or counts.
class TextFieldMax : public TextField {
public:
    /// Adds itself to `container`. An id without a text shows itself.
    void init(Container& container, double x, double y, const TextFormat& format, std::string_view id = "",
              std::optional<Filter> filter = {});

    static void setSound(SoundMax& write, double volumeWrite, SoundMax& increase, double volumeIncrease,
                         int intervalIncrease);

    /// A literal text lasts only while the id is empty.
    void setText(std::string_view text) override;
    void setId(std::string_view id);
    void setMultiline(double width) { setWrapWidth(width); }

    /// Types `numberLetters` letters every `delayInterval` + 1 frames.
    void write(int delayInterval, std::string_view text, int numberLetters = 2);
    /// Counts up by a whole step each frame, also during a pause.
    void increaseTo(int value, double durationF, std::string_view prefix = "", std::string_view suffix = "",
                    int fromValue = 0);
    /// Ends the count and shows the bare target.
    void stopIncrease();

private:
    void _arrange();
    void _typeLetters();
    void _countStep();
    void _haltCount();
    void _enterDisplay();
    void _leaveDisplay();

    Point _anchor;
    std::string _id;
    double _baseHeight = 0;

    Ref<Delay> _writeDelay;
    std::string _toWrite;
    std::size_t _writeIndex = 0;
    int _numberLetters = 2;

    Ref<Delay> _countSoundDelay;
    std::string _prefix;
    std::string _suffix;
    int _count = 0;
    int _target = 0;
    double _step = 1;
};

} // namespace thornvale
