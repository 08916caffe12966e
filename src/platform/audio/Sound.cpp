#include "platform/audio/Sound.h"

#include "platform/core/FatalError.h"
#include "platform/core/Files.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace thornvale {
namespace {

namespace fs = std::filesystem;

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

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
        std::copy_n(_samples + _frame * _channels, frames * _channels, samples);
        _frame += frames;
    }

private:
    const std::int16_t* _samples;
    int _channels;
    std::int64_t _frame = 0;
};

/// Decodes a file that it holds in memory, so that playing never waits for the disk.
class StreamReader : public Sound::Reader {
public:
    explicit StreamReader(const fs::path& file) : _bytes(Files::read(file).value_or(""))
    {
        SF_VIRTUAL_IO memory{_size, _seekBytes, _readBytes, nullptr, _tell};
        _handle = checked(sf_open_virtual(&memory, SFM_READ, &_info, this), file);
    }

    void seek(std::int64_t frame) override { sf_seek(_handle.get(), frame, SEEK_SET); }

    void read(std::int16_t* samples, std::int64_t frames) override
    {
        // Vorbis may overshoot full scale, which the library's own conversion would wrap around.
        std::vector<float> decoded(static_cast<std::size_t>(frames * _info.channels));
        sf_readf_float(_handle.get(), decoded.data(), frames);
        std::ranges::transform(decoded, samples, [](float sample) {
            return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * 32767);
        });
    }

private:
    static StreamReader& _self(void* user) { return *static_cast<StreamReader*>(user); }
    static sf_count_t _size(void* user) { return std::ssize(_self(user)._bytes); }
    static sf_count_t _tell(void* user) { return _self(user)._cursor; }

    static sf_count_t _seekBytes(sf_count_t offset, int whence, void* user)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? _tell(user) : _size(user);
        return _self(user)._cursor = std::clamp<sf_count_t>(origin + offset, 0, _size(user));
    }

    static sf_count_t _readBytes(void* destination, sf_count_t wanted, void* user)
    {
        const sf_count_t count = std::min(wanted, _size(user) - _tell(user));
        std::copy_n(_self(user)._bytes.data() + _tell(user), count, static_cast<char*>(destination));
        _self(user)._cursor += count;
        return count;
    }

    std::string _bytes;
    sf_count_t _cursor = 0;
    SF_INFO _info{};
    Handle _handle{nullptr, sf_close};
};

} // namespace

Sound::Sound(const fs::path& folder, std::string symbol)
    : _symbol(std::move(symbol)), _file(folder / (_symbol + ".wav"))
{
    std::error_code ignored;
    if (!fs::exists(_file, ignored) && !fs::exists(_file.replace_extension(".ogg"), ignored))
        throw FatalError((folder / _symbol).string() + ": no such sound, neither .wav nor .ogg");

    SF_INFO info{};
    checked(sf_open(_file.c_str(), SFM_READ, &info), _file);
    if (info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw FatalError(_file.string() + ": not a whole mono or stereo sound");
    _rate = info.samplerate;
    _channels = info.channels;
    _frames = info.frames;
}

std::int64_t Sound::frameAt(double milliseconds) const
{
    return std::llround(std::clamp(milliseconds * _rate / 1000, 0.0, static_cast<double>(_frames)));
}

void Sound::prepare()
{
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
    prepare();
    return std::make_unique<DecodedReader>(_samples.data(), _channels);
}

} // namespace thornvale
