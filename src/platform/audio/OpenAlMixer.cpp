/*
 * Plays sounds through OpenAL, on a sound card or into memory on request. Each voice owns a source
 * and keeps a queue of short decoded blocks: feeding takes the heard ones off the front, adds new
 * ones at the back in the order that the passes give, and starts the source if it is idle. The
 * frames taken off and the offset within the queue together tell how far the voice has got. Voices
 * work on the current context, so they have to go before their mixer.
 */
#include "platform/audio/OpenAlMixer.h"

#include "platform/audio/Passes.h"
#include "platform/audio/Sound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <deque>

namespace thornvale {
namespace {

constexpr float MAX_GAIN = 16;
constexpr int BLOCK_FRAMES = 4096;
/// How long a frame may take before a sound runs dry.
constexpr double SECONDS_AHEAD = 0.6;

/// Swallows standard error for a while. Looking for a sound card makes every driver complain there, at
/// length.
class QuietErrors {
public:
    QuietErrors()
    {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }

    ~QuietErrors()
    {
        ::dup2(_errors, STDERR_FILENO);
        ::close(_errors);
    }

private:
    // This initializer runs before the constructor's body, so it still copies the real standard
    // error, which the destructor puts back.
    int _errors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Plays from a queue of short blocks. One pass follows another inside the queue, so loops have no gap.
class QueuedVoice : public Mixer::Voice {
public:
    QueuedVoice(Sound& sound, const Passes& passes) : _sound(sound), _reader(sound.reader()), _passes(passes)
    {
        alGenSources(1, &_source);
        // OpenAL caps a source's gain at 1 by default, which would keep volumes above 1 from
        // amplifying.
        alSourcef(_source, AL_MAX_GAIN, MAX_GAIN);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~QueuedVoice() override
    {
        // The source goes first, since OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &_source);
        for (const Block& block : _queue)
            alDeleteBuffers(1, &block.buffer);
    }

    std::int64_t played() const override
    {
        // In this order: a source that stops between the two questions gives offset 0.
        const ALint offset = _get(AL_SAMPLE_OFFSET);
        // The offset counts from the oldest block still queued, even if that one has been heard:
        // with 8192 frames taken off and offset 1000, 9192 have played. A source that does not
        // play has run through all it was given.
        return _get(AL_SOURCE_STATE) == AL_PLAYING ? _dequeued + offset : _queued;
    }

    void setVolume(double volume) override
    {
        alSourcef(_source, AL_GAIN, std::clamp(static_cast<float>(volume), 0.0F, MAX_GAIN));
    }

    void feed() override
    {
        // Asked before the processed blocks are counted. If the source stopped between the two
        // questions in the other order, heard blocks could stay queued and the restart would play
        // them again.
        const bool idle = _get(AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint done = _get(AL_BUFFERS_PROCESSED); done > 0; --done)
            _dequeue();
        // At 44100 Hz this asks for 26460 frames ahead, which takes seven full blocks.
        while (!_passes.finished(_queued) && _queued - _dequeued < SECONDS_AHEAD * _sound.rate())
            _enqueue();
        if (idle && !_queue.empty())
            alSourcePlay(_source);
    }

private:
    struct Block {
        ALuint buffer = 0;
        std::int64_t frames = 0;
    };

    ALint _get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void _enqueue()
    {
        const std::int64_t position = _passes.position(_queued);
        // The reader moves on by itself, so a seek is needed only where the position jumps, as at
        // the start of a later pass.
        if (position != _readerPosition)
            _reader->seek(position);

        // A block ends with the sound at the latest, so 10000 frames give blocks of 4096, 4096 and
        // 1808, and the next pass begins in a block of its own.
        Block block{.frames = std::min<std::int64_t>(BLOCK_FRAMES, _sound.frames() - position)};
        std::int16_t samples[2 * BLOCK_FRAMES];
        // Mono fills just the first half of the array. The loop below spreads it from the back, so
        // that each sample is read before its place is overwritten: a b c becomes a a b b c c.
        _reader->read(samples, block.frames);
        // OpenAL would pan a mono sound, and lower it in doing so.
        if (_sound.channels() == 1)
            for (std::int64_t i = 2 * block.frames - 1; i > 0; --i)
                samples[i] = samples[i / 2];

        alGenBuffers(1, &block.buffer);
        alBufferData(block.buffer, AL_FORMAT_STEREO16, samples,
                     static_cast<ALsizei>(2 * block.frames * sizeof(samples[0])), _sound.rate());
        alSourceQueueBuffers(_source, 1, &block.buffer);
        _queue.push_back(block);
        _queued += block.frames;
        _readerPosition = position + block.frames;
    }

    void _dequeue()
    {
        Block& block = _queue.front();
        alSourceUnqueueBuffers(_source, 1, &block.buffer);
        alDeleteBuffers(1, &block.buffer);
        _dequeued += block.frames;
        _queue.pop_front();
    }

    // The `MixerChannel` that owns the voice keeps the sound alive and destroys the voice first.
    const Sound& _sound;
    std::unique_ptr<Sound::Reader> _reader;
    Passes _passes;
    ALuint _source = 0;
    std::deque<Block> _queue;
    std::int64_t _readerPosition = 0;
    // Both totals run over all passes; their difference is the number of frames in the queue.
    std::int64_t _queued = 0;
    std::int64_t _dequeued = 0;
};

} // namespace

struct OpenAlMixer::Output {
    Output(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr)
    {
    }

    // The context must not be current when it is destroyed, and the device closes after it. Either
    // is null if it failed to open.
    ~Output()
    {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<OpenAlMixer> OpenAlMixer::openDevice()
{
    const QuietErrors quiet;
    auto output = std::make_unique<Output>(alcOpenDevice(nullptr), nullptr);
    // If there is no context, `output` still owns whatever did open and closes it on return.
    return std::unique_ptr<OpenAlMixer>(output->context ? new OpenAlMixer(std::move(output)) : nullptr);
}

std::unique_ptr<OpenAlMixer> OpenAlMixer::openLoopback(int rate)
{
    const QuietErrors quiet;
    // With float samples and no limiter, a mix above full scale comes out as values beyond 1
    // instead of being turned down.
    const ALCint attributes[] = {
        ALC_FREQUENCY,
        rate, //
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT, //
        ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, //
        ALC_OUTPUT_LIMITER_SOFT,
        ALC_FALSE, //
        0,
    };
    auto output = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return std::unique_ptr<OpenAlMixer>(output->context ? new OpenAlMixer(std::move(output)) : nullptr);
}

OpenAlMixer::OpenAlMixer(std::unique_ptr<Output> output) : _output(std::move(output))
{
    alcMakeContextCurrent(_output->context);
}

// Defined here because destroying `_output` needs the complete `Output`.
OpenAlMixer::~OpenAlMixer() = default;

void OpenAlMixer::prepare(Sound& sound)
{
    sound.prepare();
}

void OpenAlMixer::setVolume(double volume)
{
    alListenerf(AL_GAIN, std::clamp(static_cast<float>(volume), 0.0F, MAX_GAIN));
}

std::unique_ptr<Mixer::Voice> OpenAlMixer::start(Sound& sound, const Passes& passes, double volume)
{
    auto voice = std::make_unique<QueuedVoice>(sound, passes);
    // The volume is set before the first feed, which starts the source, so nothing is heard at the
    // default gain.
    voice->setVolume(volume);
    voice->feed();
    return voice;
}

std::vector<float> OpenAlMixer::render(int frames)
{
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_output->device, samples.data(), frames);
    return samples;
}

} // namespace thornvale
