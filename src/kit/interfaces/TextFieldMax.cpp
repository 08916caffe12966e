/*
 * Lays a text out around a fixed anchor and changes it over time. Every change of text goes
 * through `_arrange`, which also puts the text of the id back when there is one and runs again
 * when the language changes. Typing is driven by a Delay, counting by a frame handler with a
 * second Delay for its sound. Leaving the display stops both, and coming back does not resume
 * them.
 */
#include "kit/interfaces/TextFieldMax.h"

#include "kit/sounds/SoundMax.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/system/TextLanguage.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"

#include <algorithm>

namespace thornvale {

namespace {

struct FieldSounds {
    SoundCue write;
    SoundCue increase;
    int increaseInterval = 0;
};

// One set of sounds serves all fields. It is created on first use, and `setSound` replaces it.
FieldSounds& sounds()
{
    static FieldSounds instance;
    return instance;
}

/// Where the UTF-8 character at `index` ends.
std::size_t afterLetter(std::string_view text, std::size_t index)
{
    // Bytes of the form 10xxxxxx continue a character. For a two-byte letter at index 0 the loop
    // therefore stops at 2.
    do
        ++index;
    while (index < text.size() && (text[index] & 0xC0) == 0x80);
    // At the end of the text the loop steps one past it, and this brings the index back to the
    // size.
    return std::min(index, text.size());
}

} // namespace

void TextFieldMax::init(Container& container, double x, double y, const TextFormat& format,
                        std::string_view id, std::optional<Filter> filter)
{
    TextField::init();
    _anchor = {x, y};
    _id = id;
    setFormat(format);
    if (filter)
        setFilters({*filter});
    _arrange();
    // Measured after the first layout, as the height on which a typed text is placed.
    _baseHeight = height();

    listen(Event::ADDED, {this, &TextFieldMax::_enterDisplay});
    listen(Event::REMOVED, {this, &TextFieldMax::_leaveDisplay});
    // Comes after the listeners, so that they also hear the ADDED of this very call.
    container.addChild(*this);
}

void TextFieldMax::setSound(SoundMax& write, double volumeWrite, SoundMax& increase, double volumeIncrease,
                            int intervalIncrease)
{
    sounds() = {{ref(&write), volumeWrite}, {ref(&increase), volumeIncrease}, intervalIncrease};
}

void TextFieldMax::setText(std::string_view text)
{
    TextField::setText(text);
    _arrange();
}

void TextFieldMax::setId(std::string_view id)
{
    _id = id;
    _arrange();
}

void TextFieldMax::write(int delayInterval, std::string_view text, int numberLetters)
{
    _toWrite = text;
    _writeIndex = 0;
    _numberLetters = numberLetters;
    // Otherwise the old Delay would go on typing into the new text.
    if (_writeDelay)
        _writeDelay->stop();
    _writeDelay = make<Delay>(delayInterval, 1, 0, 0, callback(&TextFieldMax::_typeLetters));
    _writeDelay->start();
    // Clears the field and, as `_writeDelay` now exists, places it by its base height.
    setText("");
}

void TextFieldMax::increaseTo(int value, double durationF, std::string_view prefix, std::string_view suffix,
                              int fromValue)
{
    // Ends a count still under way, with its sound, before its fields are overwritten.
    stopIncrease();
    _prefix = prefix;
    _suffix = suffix;
    _count = fromValue;
    _target = value;
    // A step below 1 would be floored away: 5 in 20 frames is 0.25 a frame, which is raised to 1,
    // so the count takes 5 frames.
    _step = std::max(1.0, (value - fromValue) / (durationF > 0 ? durationF : 1));
    _countSoundDelay = make<Delay>(sounds().increaseInterval, 1, 0, 0, [] { sounds().increase.play(); });
    _countSoundDelay->start();
    onFrame(&TextFieldMax::_countStep);
}

void TextFieldMax::stopIncrease()
{
    _count = _target;
    _haltCount();
    setText(std::to_string(_target));
}

void TextFieldMax::_arrange()
{
    if (!_id.empty())
        TextField::setText(TextLanguage::textOrId(_id));

    // With the anchor at 100 and a width of 60, a centred text starts at 70, a right-aligned one
    // at 40 and a left-aligned one at 100.
    switch (format().align) {
    case Align::center:
    case Align::justify: setX(_anchor.x - width() / 2); break;
    case Align::right: setX(_anchor.x - width()); break;
    case Align::left: setX(_anchor.x); break;
    case Align::none: break;
    }
    // A typed text grows downwards from its first line.
    setY(_anchor.y - (_writeDelay ? _baseHeight : height()) / 2);
}

void TextFieldMax::_typeLetters()
{
    for (int i = 0; i < _numberLetters; ++i)
        _writeIndex = afterLetter(_toWrite, _writeIndex);
    setText(std::string_view(_toWrite).substr(0, _writeIndex));
    setY(_anchor.y - _baseHeight / _numberLetters);

    send(InterfaceEvent::LETTER_ADDED);
    // `afterLetter` never passes the size, so this equality is reached even when the last step has
    // fewer letters left.
    if (_writeIndex == _toWrite.size()) {
        _writeDelay->stop();
        send(InterfaceEvent::TEXT_WRITTEN);
    }
    sounds().write.play();
}

void TextFieldMax::_countStep()
{
    _count = Maths::floor(Maths::increase(_count, _target, _step));
    if (_count == _target)
        _haltCount();
    setText(_prefix + std::to_string(_count) + _suffix);
    send(InterfaceEvent::TEXT_INCREASE);
}

// Leaves the text as it is, unlike `stopIncrease`, and does no harm when no count is running.
void TextFieldMax::_haltCount()
{
    if (_countSoundDelay)
        _countSoundDelay->stop();
    offFrame(&TextFieldMax::_countStep);
}

void TextFieldMax::_enterDisplay()
{
    Global::stage().listen(SystemEvent::UPDATE_LANGUAGE, {this, &TextFieldMax::_arrange});
}

void TextFieldMax::_leaveDisplay()
{
    if (_writeDelay)
        _writeDelay->stop();
    _haltCount();
    Global::stage().unlisten(SystemEvent::UPDATE_LANGUAGE, {this, &TextFieldMax::_arrange});
}

} // namespace thornvale
