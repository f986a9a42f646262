#pragma once

// How strongly the hit mark shows at a moment: fully at the hit, fading to
// nothing over a short while; a kill's mark lasts longer and a plain hit
// does not cut it short. Times in seconds.
class HitMarkTiming {
public:
    static constexpr double hitShownFor = 0.25;
    static constexpr double killShownFor = 0.4;

    void hit(double now, bool kill);
    // As before any hit.
    void clear() { any = false; }
    // 1 at the hit down to 0 when the mark is gone (and before any hit).
    float strength(double now) const;
    // Whether the mark showing (or last shown) is a kill's.
    bool kill() const { return killed; }

private:
    double shownFor() const { return killed ? killShownFor : hitShownFor; }

    double last = 0.0;
    bool killed = false;
    bool any = false;
};
