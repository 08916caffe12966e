/*
 * Keeps the options in one static instance, copies them to the store on each change and passes
 * them on to the stage and the audio. A setter changes the option first, then applies or announces
 * it where that is its job, and saves last. Quality is only stored by its setter, so
 * applyQuality() must follow for the stage to change.
 */
#include "kit/system/Settings.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "platform/audio/Audio.h"
#include "platform/store/Store.h"

namespace thornvale {

namespace {

struct Options {
    std::string quality = "medium";
    std::string currLanguage{Settings::EN};
    bool muted = false;
    bool sounds = true;
    bool music = true;
};

Options& options()
{
    static Options instance;
    return instance;
}

// Kept apart from the muted flag, so that unmuting can bring the volume back.
double volumeMax = 1;

Store& store()
{
    return Store::open("settings/gameSettings");
}

void save()
{
    store().set("quality", options().quality);
    store().set("currLanguage", options().currLanguage);
    store().set("muted", options().muted);
    store().set("sounds", options().sounds);
    store().set("music", options().music);
    store().flush();
}

} // namespace

void Settings::load()
{
    // A fresh set rather than options(), so that loading again never falls back on the values in
    // use.
    const Options defaults;
    // A language without a table would show "null" for every text.
    std::string language = store().get("currLanguage").asText(defaults.currLanguage);
    if (language != EN && language != FR)
        language = defaults.currLanguage;
    options() = {
        .quality = store().get("quality").asText(defaults.quality),
        .currLanguage = std::move(language),
        .muted = store().get("muted").asBool(defaults.muted),
        .sounds = store().get("sounds").asBool(defaults.sounds),
        .music = store().get("music").asBool(defaults.music),
    };
    // Sent once the options are replaced, so that listeners asking sounds() or music() get the
    // loaded values.
    Global::stage().send(SystemEvent::CHANGE_SOUND_SETTING);
    Global::stage().send(SystemEvent::CHANGE_MUSIC_SETTING);
}

void Settings::applyMute()
{
    Audio::setVolume(muted() ? 0 : volumeMax);
}

void Settings::applyQuality()
{
    // Whatever is neither "low" nor "high", an unknown stored text included, counts as medium.
    Global::stage().quality = quality() == "low"    ? Quality::low
                              : quality() == "high" ? Quality::high
                                                    : Quality::medium;
}

void Settings::bestQuality()
{
    Global::stage().quality = Quality::high;
}

void Settings::setVolumeMax(double volume)
{
    volumeMax = volume;
    // Going through applyMute() keeps the silence: 0.5 set while muted is heard only after
    // setMuted(false).
    applyMute();
}

// The reference is to the live option and follows later changes, so a caller that needs the old
// value must copy it.
const std::string& Settings::quality()
{
    return options().quality;
}

void Settings::setQuality(std::string_view quality)
{
    options().quality = quality;
    save();
}

const std::string& Settings::currLanguage()
{
    return options().currLanguage;
}

void Settings::setCurrLanguage(std::string_view language)
{
    options().currLanguage = language;
    // The option has already changed here, so a listener that calls TextLanguage::getText() gets
    // the new language.
    Global::stage().send(SystemEvent::UPDATE_LANGUAGE);
    save();
}

bool Settings::muted()
{
    return options().muted;
}

void Settings::setMuted(bool muted)
{
    options().muted = muted;
    applyMute();
    save();
}

bool Settings::sounds()
{
    return options().sounds;
}

void Settings::setSounds(bool allowed)
{
    options().sounds = allowed;
    Global::stage().send(SystemEvent::CHANGE_SOUND_SETTING);
    save();
}

bool Settings::music()
{
    return options().music;
}

void Settings::setMusic(bool allowed)
{
    options().music = allowed;
    Global::stage().send(SystemEvent::CHANGE_MUSIC_SETTING);
    save();
}

} // namespace thornvale
