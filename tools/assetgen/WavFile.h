#pragma once

#include <string>
#include <vector>

// 16-bit PCM WAV through libsndfile, for the ambience and the effects alike.
namespace WavFile {

// `interleaved` holds `channels` samples per frame in [-1, 1]; anything
// beyond is clamped.
bool save(const std::string& path, int sampleRate, int channels, const std::vector<float>& interleaved);

}  // namespace WavFile
