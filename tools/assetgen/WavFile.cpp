/*
 * Turns float samples into 16-bit integers and writes them as whole frames, reporting success only
 * if the file opened, took every frame and closed without error.
 */
#include "WavFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace WavFile {

bool save(const std::string& path, int sampleRate, int channels, const std::vector<float>& interleaved) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        return false;
    }
    std::vector<short> samples(interleaved.size());
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        // Clamping before the cast keeps loud samples within a short: 1.5 becomes 32767, and 0.5
        // becomes 16384.
        samples[i] = static_cast<short>(std::lround(std::clamp(interleaved[i], -1.0f, 1.0f) * 32767.0f));
    }
    // Integer division leaves out an incomplete last frame: 7 samples in 2 channels give 3 frames.
    const sf_count_t frames = static_cast<sf_count_t>(interleaved.size() / channels);
    const sf_count_t written = sf_writef_short(file, samples.data(), frames);
    const bool closed = sf_close(file) == 0;
    return closed && written == frames;
}

}  // namespace WavFile
