/*
 * Keeps one shared state, made on first use, with the sounds loaded so far, the current back end
 * and the channels in play. A play finds or loads its sound, drops the ended channels and has the
 * back end start a voice inside a new channel. The update of each frame then feeds the voices and
 * reports completions. Switching the back end stops the channels but keeps the sounds, which are
 * prepared again for the new one.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/MixerChannel.h"
#include "platform/audio/OpenAlMixer.h"
#include "platform/audio/SilentMixer.h"
#include "platform/audio/Sound.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <map>

namespace thornvale {
namespace {

struct State {
    std::filesystem::path folder = Paths::assets() / "sounds";
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> sounds;
    std::unique_ptr<Mixer> mixer = std::make_unique<SilentMixer>();
    OpenAlMixer* loopback = nullptr;
    std::vector<std::shared_ptr<MixerChannel>> channels;
    double volume = 1;

    ~State() { closeMixer(); }

    /// Callers may hold on to their channels, but no voice may outlive its mixer.
    void closeMixer()
    {
        for (const auto& channel : channels)
            channel->stop();
        // This pointer does not own the mixer, so it is cleared before the mixer that it may point
        // to goes. The silent mixer then fills the place, so that `mixer` is not null even if no
        // device opens.
        loopback = nullptr;
        mixer = std::make_unique<SilentMixer>();
    }

    void use(std::unique_ptr<Mixer> opened)
    {
        // A new mixer knows neither the global volume nor the sounds that were loaded while the
        // game was silent and so were not decoded.
        mixer = std::move(opened);
        mixer->setVolume(volume);
        for (const auto& [symbol, sound] : sounds)
            mixer->prepare(*sound);
    }

    void dropEndedChannels()
    {
        std::erase_if(channels, [](const auto& channel) { return !channel->playing(); });
    }
};

State& state()
{
    static State instance;
    return instance;
}

const std::shared_ptr<Sound>& soundOf(std::string_view symbol)
{
    State& audio = state();
    if (const auto found = audio.sounds.find(symbol); found != audio.sounds.end())
        return found->second;

    auto sound = std::make_shared<Sound>(audio.folder, std::string(symbol));
    audio.mixer->prepare(*sound);
    return audio.sounds.emplace(symbol, std::move(sound)).first->second;
}

} // namespace

void Audio::load(std::string_view symbol)
{
    soundOf(symbol);
}

void Audio::loadAll()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(state().folder, ignored))
        if (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg")
            load(entry.path().stem().string());
}

std::shared_ptr<SoundChannel> Audio::play(std::string_view symbol, const Playback& playback)
{
    State& audio = state();
    const std::shared_ptr<Sound>& sound = soundOf(symbol);
    // Ended channels go before the count. A sound that has run out still holds its place until
    // `update` or `stop` releases its voice.
    audio.dropEndedChannels();
    if (std::ssize(audio.channels) >= MAX_CHANNELS)
        return nullptr;
    return audio.channels.emplace_back(std::make_shared<MixerChannel>(*audio.mixer, sound, playback));
}

double Audio::length(std::string_view symbol)
{
    const Sound& sound = *soundOf(symbol);
    return sound.millisecondsAt(sound.frames());
}

double Audio::volume()
{
    return state().volume;
}

void Audio::setVolume(double volume)
{
    state().volume = volume;
    state().mixer->setVolume(volume);
}

void Audio::update()
{
    // A copy, since completion handlers start and stop sounds.
    const auto channels = state().channels;
    // A channel that a handler starts is not in the copy and gets its first update in the next
    // frame; one that a handler stops returns from `update` at once.
    for (const auto& channel : channels)
        channel->update();
    state().dropEndedChannels();
}

std::vector<std::string> Audio::playing()
{
    std::vector<std::string> symbols;
    for (const auto& channel : state().channels)
        if (channel->playing())
            symbols.push_back(channel->sound().symbol());
    return symbols;
}

void Audio::useDevice()
{
    // The old mixer has to be gone before the next one opens, since its destructor leaves no
    // OpenAL context current.
    state().closeMixer();
    if (auto mixer = OpenAlMixer::openDevice())
        state().use(std::move(mixer));
    else
        Log::warning("No audio device: the game runs silent.");
}

void Audio::useLoopback()
{
    state().closeMixer();
    auto mixer = OpenAlMixer::openLoopback(LOOPBACK_RATE);
    if (!mixer)
        throw FatalError("OpenAL offers no loopback device");
    // Taken before the move, because `render` belongs to `OpenAlMixer` and cannot be reached
    // through `mixer`.
    state().loopback = mixer.get();
    state().use(std::move(mixer));
}

std::vector<float> Audio::render(int frames)
{
    if (!state().loopback)
        throw FatalError("Audio::render needs the loopback device");
    return state().loopback->render(frames);
}

void Audio::setFolder(std::filesystem::path folder)
{
    state().folder = std::move(folder);
    // Channels in play share ownership of their sounds, so they go on with the old ones.
    state().sounds.clear();
}

} // namespace thornvale
