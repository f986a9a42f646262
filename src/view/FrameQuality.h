#pragma once

#include <array>

// How much of a frame is drawn: the share of the window's width and height the
// 3D passes draw at, and how much detail they leave out under load. Each
// detail step keeps those below it, cheapest loss of the look first.
struct FrameQuality {
    static constexpr int fullDetail = 0;
    static constexpr int mostReducedDetail = 2;
    // What each step adds, for the benchmark's tables and the docs.
    static constexpr std::array<const char*, mostReducedDetail + 1> detailNames = {"full", "half-size refraction",
                                                                                   "water images in turn"};

    float scale = 1.0f;
    int detailStep = fullDetail;

    // The refraction image at half the scene's size each way: the ripples
    // blur it anyway.
    bool halfRefraction() const { return detailStep >= 1; }
    // The reflection and the refraction each drawn every other frame, in
    // turn; the ripples still move every frame.
    bool waterImagesInTurn() const { return detailStep >= 2; }

    bool operator==(const FrameQuality&) const = default;
};
