#pragma once

#include <string>
#include <vector>

// Stereo mix of a sound that loops: anything placed past the end continues at
// the start, so the loop point is just another moment of the mix.
class Mixer {
public:
    Mixer(int sampleRate, int frames);

    int sampleRate() const { return rate; }
    int frames() const { return static_cast<int>(left.size()); }

    // Adds a mono sound from `startFrame` on, panned from -1 (left) to 1 (right)
    // at constant power.
    void add(const std::vector<float>& sound, int startFrame, float gain, float pan);
    // Adds a stereo bed as long as the loop.
    void addBed(const std::vector<float>& bedLeft, const std::vector<float>& bedRight, float gain);

    float peak() const;
    // Scales the whole mix so its largest magnitude is `target` (of full scale).
    void normalise(float target);

    // 16-bit PCM WAV through libsndfile.
    bool saveWav(const std::string& path) const;

    // Turns a signal `frames` plus a fade long into one `frames` long that loops
    // smoothly: its tail, which carries on where frame frames-1 ends, is faded
    // out over the start while the start fades in, at equal power.
    static std::vector<float> foldIntoLoop(const std::vector<float>& signal, int frames);

private:
    int rate;
    std::vector<float> left;
    std::vector<float> right;
};
