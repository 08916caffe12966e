#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace thornvale {

/// One sound file. A WAV file, which is what effects are, is decoded once and shared by its playbacks;
/// an Ogg file, which is what music is, stays compressed in memory and is decoded as it plays.
class Sound {
public:
    /// A read position in the sound.
    class Reader {
    public:
        virtual ~Reader() = default;
        virtual void seek(std::int64_t frame) = 0;
        /// Fills `samples` with that many frames, in the sound's own channels.
        virtual void read(std::int16_t* samples, std::int64_t frames) = 0;
    };

    /// Reads the file's header only. A missing or faulty file is a `FatalError`.
    Sound(const std::filesystem::path& folder, std::string symbol);

    const std::string& symbol() const { return _symbol; }
    int rate() const { return _rate; }
    int channels() const { return _channels; }
    std::int64_t frames() const { return _frames; }

    /// The frame heard at that time, held within the sound.
    std::int64_t frameAt(double milliseconds) const;
    double millisecondsAt(std::int64_t frame) const { return 1000.0 * static_cast<double>(frame) / _rate; }

    /// Decodes an effect now, so that its first playback costs nothing.
    void prepare();
    /// The reader must not outlive the sound.
    std::unique_ptr<Reader> reader();

private:
    bool _streamed() const { return _file.extension() == ".ogg"; }

    std::string _symbol;
    std::filesystem::path _file;
    int _rate = 0;
    int _channels = 0;
    std::int64_t _frames = 0;
    std::vector<std::int16_t> _samples;
};

} // namespace thornvale
