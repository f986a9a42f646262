#pragma once

// Turns frames of any length into whole steps of a fixed length, so a rule
// that advances by steps plays out the same at any frame rate. What a frame
// leaves over a whole step is carried to the next one.
class StepClock {
public:
    // `mostSteps` bounds one call: after a long stall the rule catches up
    // that far and lets the rest of the time go.
    StepClock(double stepsPerSecond, int mostSteps) : stepsPerSecond(stepsPerSecond), mostSteps(mostSteps) {}

    // The whole steps that `seconds`, added to what was carried, complete.
    int advance(double seconds);

    double stepSeconds() const { return 1.0 / stepsPerSecond; }
    // How far into the next step the carried time reaches, from 0 to 1.
    double leftover() const { return carried; }

    bool operator==(const StepClock&) const = default;

private:
    double stepsPerSecond;
    int mostSteps;
    double carried = 0.0;
};
