#pragma once

#include <map>

// Thins out an effect asked for every frame while something lasts (a bear's
// contact, a spear inside an animal): the first request of a run passes, then
// one every `interval` seconds while the requests go on. A run ends when no
// request came for longer than `pause`; the next request starts a new one and
// passes at once. Runs are kept apart by a key, e.g. the animal's number.
class RepeatGate {
public:
    RepeatGate(double interval, double pause);

    bool pass(int key, double now);

private:
    struct Run {
        double lastRequest;
        double lastPass;
    };

    double interval;
    double pause;
    std::map<int, Run> runs;
};
