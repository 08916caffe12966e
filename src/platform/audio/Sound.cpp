/*
 * Reads a file's rate, channels and length up front, and hands out readers that deliver
 * interleaved 16-bit samples. A WAV file is decoded whole through libsndfile, by `prepare` or at
 * the latest by the first reader, and its readers just keep a place in that one array. Each reader
 * of an Ogg file loads the compressed bytes for itself and decodes them through callbacks that
 * treat the memory as a file.
 */
#include "platform/audio/Sound.h"

#include "platform/core/FatalError.h"
#include "platform/core/Files.h"

#include <sndfile.h>
// The library defines callbacks for files of its own, which this reader has no use for.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace thornvale {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// Takes ownership of the handle. Given null, `sf_strerror` tells why the last open failed, so this
// has to follow the open directly.
Handle checked(SNDFILE* handle, const fs::path& file)
{
    if (!handle)
        throw FatalError(file.string() + ": " + sf_strerror(nullptr));
    return {handle, sf_close};
}

class DecodedReader : public Sound::Reader {
public:
    DecodedReader(const std::int16_t* samples, int channels) : _samples(samples), _channels(channels) {}

    void seek(std::int64_t frame) override { _frame = frame; }

    void read(std::int16_t* samples, std::int64_t frames) override
    {
        // Frames are interleaved, so frame 10 of a stereo sound begins at sample 20. The range is
        // not checked: a caller must stay within the sound, as `QueuedVoice` does by shortening
        // its last block.
        std::copy_n(_samples + _frame * _channels, frames * _channels, samples);
        _frame += frames;
    }

private:
    const std::int16_t* _samples;
    int _channels;
    std::int64_t _frame = 0;
};

/// Decodes an Ogg Vorbis file that it holds in memory, so that playing never waits for the disk. Vorbis is
/// read with its own library, whose seek lands on the very frame asked for; a seek that missed by a few
/// hundred frames would start a resumed piece off its place and then put a jump into its loop.
class StreamReader : public Sound::Reader {
public:
    explicit StreamReader(const fs::path& file) : _bytes(Files::read(file).value_or(""))
    {
        // There is no close callback, since the bytes belong to the reader and `ov_clear` has
        // nothing to close.
        const ov_callbacks memory{_readBytes, _seekBytes, nullptr, _tell};
        if (ov_open_callbacks(this, &_vorbis, nullptr, 0, memory) != 0)
            throw FatalError(file.string() + ": not an Ogg Vorbis sound");
        _channels = ov_info(&_vorbis, -1)->channels;
    }

    // The library holds the reader's address for its callbacks, so a copy would still read through
    // the first object.
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;
    ~StreamReader() override { ov_clear(&_vorbis); }

    void seek(std::int64_t frame) override { ov_pcm_seek(&_vorbis, frame); }

    void read(std::int16_t* samples, std::int64_t frames) override
    {
        while (frames > 0) {
            float** channels = nullptr;
            int section = 0;
            // A call may give fewer frames than asked, so the loop goes on until all are there.
            // Each channel comes in an array of its own and is interleaved below.
            const long got = ov_read_float(&_vorbis, &channels, static_cast<int>(frames), &section);
            if (got <= 0)
                break;
            // Vorbis may overshoot full scale, which a plain conversion would wrap around.
            for (long frame = 0; frame < got; ++frame)
                for (int channel = 0; channel < _channels; ++channel)
                    *samples++ =
                        static_cast<std::int16_t>(std::clamp(channels[channel][frame], -1.0F, 1.0F) * 32767);
            frames -= got;
        }
        // After an early end or a decoding error, the rest of the request becomes silence, so the
        // caller gets a full block either way.
        std::fill_n(samples, frames * _channels, std::int16_t{0});
    }

private:
    static StreamReader& _self(void* user) { return *static_cast<StreamReader*>(user); }
    static long _tell(void* user) { return static_cast<long>(_self(user)._cursor); }

    static int _seekBytes(void* user, ogg_int64_t offset, int whence)
    {
        StreamReader& reader = _self(user);
        const auto size = static_cast<ogg_int64_t>(reader._bytes.size());
        const ogg_int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader._cursor : size;
        // Holding the cursor within the bytes keeps the subtraction in `_readBytes` from going
        // below zero. A seek to the end makes `_tell` give the size.
        reader._cursor = std::clamp<ogg_int64_t>(origin + offset, 0, size);
        return 0;
    }

    static std::size_t _readBytes(void* destination, std::size_t size, std::size_t count, void* user)
    {
        StreamReader& reader = _self(user);
        const auto left =
            static_cast<std::size_t>(static_cast<ogg_int64_t>(reader._bytes.size()) - reader._cursor);
        const std::size_t bytes = std::min(size * count, left);
        std::copy_n(reader._bytes.data() + reader._cursor, bytes, static_cast<char*>(destination));
        reader._cursor += static_cast<ogg_int64_t>(bytes);
        // Counts whole items as `fread` does, not bytes, and gives 0 at the end of the data.
        return size == 0 ? 0 : bytes / size;
    }

    std::string _bytes;
    ogg_int64_t _cursor = 0;
    OggVorbis_File _vorbis{};
    int _channels = 1;
};

} // namespace

Sound::Sound(const fs::path& folder, std::string symbol)
    : _symbol(std::move(symbol)), _file(folder / (_symbol + ".wav"))
{
    std::error_code ignored;
    // `replace_extension` changes `_file` itself, so a missing WAV file leaves it naming the Ogg
    // file, which is also what `_streamed` goes by. If both exist, the WAV file is used.
    if (!fs::exists(_file, ignored) && !fs::exists(_file.replace_extension(".ogg"), ignored))
        throw FatalError((folder / _symbol).string() + ": no such sound, neither .wav nor .ogg");

    SF_INFO info{};
    // The temporary handle closes the file at the end of this statement; only `info` is needed.
    checked(sf_open(_file.c_str(), SFM_READ, &info), _file);
    // `Passes` and the decoded array rely on a known length above zero.
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw FatalError(_file.string() + ": not a whole mono or stereo sound");
    _rate = info.samplerate;
    _channels = info.channels;
    _frames = info.frames;
}

std::int64_t Sound::frameAt(double milliseconds) const
{
    // At 44100 Hz, 500 ms is frame 22050. Times before the start give 0 and times past the end
    // give the frame count.
    return std::llround(std::clamp(milliseconds * _rate / 1000, 0.0, static_cast<double>(_frames)));
}

void Sound::prepare()
{
    // Samples that are there are not decoded again; readers point into the array, so it must not
    // be resized once filled.
    if (_streamed() || !_samples.empty())
        return;

    SF_INFO info{};
    const Handle file = checked(sf_open(_file.c_str(), SFM_READ, &info), _file);
    _samples.resize(static_cast<std::size_t>(_frames * _channels));
    sf_read_short(file.get(), _samples.data(), std::ssize(_samples));
}

std::unique_ptr<Sound::Reader> Sound::reader()
{
    if (_streamed())
        return std::make_unique<StreamReader>(_file);
    // A sound loaded under the silent mixer has not been decoded yet.
    prepare();
    return std::make_unique<DecodedReader>(_samples.data(), _channels);
}

} // namespace thornvale
