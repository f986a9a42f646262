// The generator's shared building blocks.

#include "Canvas.h"
#include "ColorRamp.h"
#include "Ellipse.h"
#include "Mixer.h"
#include "Polygon.h"
#include "Random.h"
#include "Stroke.h"
#include "TilingNoise.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace {

// The steps 0.0731 and 0.0917 do not divide the period evenly, so the samples fall at varied
// places in the noise. Shifting v by -1 also covers negative coordinates. The shifted calls get a
// small tolerance because adding a whole number to a float rounds away some of its low bits.
TEST(TilingNoise, RepeatsWithPeriodOneInBothDirectionsAtEveryOctave) {
    const TilingNoise noise(5u, 3, 5);
    float lowest = 1.0f;
    float highest = -1.0f;
    for (float u = 0.0f; u < 1.0f; u += 0.0731f) {
        for (float v = 0.0f; v < 1.0f; v += 0.0917f) {
            const float value = noise.fbm(u, v, 5);
            EXPECT_NEAR(value, noise.fbm(u + 1.0f, v, 5), 1e-4f);
            EXPECT_NEAR(value, noise.fbm(u, v - 1.0f, 5), 1e-4f);
            EXPECT_NEAR(value, noise.fbm(u + 2.0f, v + 1.0f, 5), 1e-4f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    // A constant noise would pass every periodicity check above, so the spread is checked as well.
    EXPECT_GT(highest - lowest, 0.5f) << "the noise must vary";
    EXPECT_GE(lowest, -1.2f);
    EXPECT_LE(highest, 1.2f);
}

TEST(TilingNoise, SameSeedSameValuesOtherSeedOtherValues) {
    const TilingNoise a(9u, 4, 4);
    const TilingNoise b(9u, 4, 4);
    const TilingNoise c(10u, 4, 4);
    EXPECT_EQ(a.fbm(0.3f, 0.7f, 4), b.fbm(0.3f, 0.7f, 4));
    EXPECT_NE(a.fbm(0.3f, 0.7f, 4), c.fbm(0.3f, 0.7f, 4));
}

// Two generators with one seed are drawn in step and compared exactly. The range is half open: 0
// may occur, 1 may not.
TEST(Random, RepeatsItsSequenceAndStaysInRange) {
    Random first(42u);
    Random second(42u);
    for (int i = 0; i < 1000; ++i) {
        const float value = first.uniform();
        EXPECT_EQ(value, second.uniform());
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
    }
}

TEST(ColorRamp, InterpolatesBetweenStopsAndClampsOutside) {
    const ColorRamp ramp{{0.2f, {0.0f, 0.0f, 0.0f, 1.0f}}, {0.6f, {1.0f, 0.5f, 0.0f, 1.0f}}};
    // 0.4 lies halfway between the stops at 0.2 and 0.6, so each channel is the mean of the two:
    // red 0.5, green 0.25.
    EXPECT_FLOAT_EQ(ramp.at(0.4f).r, 0.5f);
    EXPECT_FLOAT_EQ(ramp.at(0.4f).g, 0.25f);
    EXPECT_FLOAT_EQ(ramp.at(-3.0f).r, 0.0f);
    EXPECT_FLOAT_EQ(ramp.at(5.0f).g, 0.5f);
}

// With opaque paint on a transparent image, a pixel's alpha is the share of it that is covered, so
// the sum is the painted area in pixels.
float totalAlpha(const Image& image) {
    float sum = 0.0f;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += image.at(x, y).a;
        }
    }
    return sum;
}

TEST(Canvas, CoverageOfAnEllipseAddsUpToItsArea) {
    Image image(128, 128);
    // The ellipse stays within 41 of its centre however it is turned, so none of it is cut off by
    // the 128-pixel image. Its area is about 3027, and the tolerance of 15 is roughly half a
    // percent of that.
    Canvas(image).fill(Ellipse({64.3f, 60.7f}, {41.0f, 23.5f}, 0.4f), Rgba{1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(totalAlpha(image), std::numbers::pi_v<float> * 41.0f * 23.5f, 15.0f);
}

TEST(Canvas, StraightEdgeThroughAPixelCentreHalfCoversIt) {
    Image image(32, 8);
    // Only the edge at x = 10.5 crosses the image; the other three sides lie outside it. Pixel 10
    // spans 10 to 11 and is covered up to 10.5, hence the alpha of 0.5.
    Canvas(image).fill(Polygon({{-5.0f, -5.0f}, {10.5f, -5.0f}, {10.5f, 20.0f}, {-5.0f, 20.0f}}),
                       Rgba{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(image.at(9, 4).a, 1.0f);
    EXPECT_FLOAT_EQ(image.at(10, 4).a, 0.5f);
    EXPECT_FLOAT_EQ(image.at(11, 4).a, 0.0f);
    EXPECT_FLOAT_EQ(image.at(10, 4).r, 1.0f) << "straight colour, not darkened by the edge";
}

TEST(Canvas, WrappingCarriesAShapeOverTheEdgeToTheOtherSide) {
    // A stroke of one point is a disc, here of radius 4 and reaching past the right and top edges.
    // The centre of pixel (0, 31) stands for (32.5, -0.5) when wrapped, about 2.9 from the disc's
    // centre and so well inside.
    const Stroke dot({{{30.0f, 1.0f}, 4.0f}});
    Image wrapped(32, 32);
    Canvas(wrapped, Canvas::Edges::Wrap).fill(dot, Rgba{1.0f, 1.0f, 1.0f, 1.0f});
    Image clipped(32, 32);
    Canvas(clipped).fill(dot, Rgba{1.0f, 1.0f, 1.0f, 1.0f});

    EXPECT_GT(wrapped.at(0, 31).a, 0.5f);
    EXPECT_EQ(clipped.at(0, 31).a, 0.0f);
    // The whole disc's area, about 50.3, must be there: nothing lost at the edges and nothing
    // painted twice.
    EXPECT_NEAR(totalAlpha(wrapped), std::numbers::pi_v<float> * 16.0f, 1.0f);
}

TEST(Canvas, PaintOverPartialCoverageBlendsByAlpha) {
    Image image(4, 4, Rgba{0.0f, 0.0f, 1.0f, 1.0f});
    image.blend(1, 1, Rgba{1.0f, 0.0f, 0.0f, 1.0f}, 0.25f);
    EXPECT_FLOAT_EQ(image.at(1, 1).r, 0.25f);
    EXPECT_FLOAT_EQ(image.at(1, 1).b, 0.75f);
    EXPECT_FLOAT_EQ(image.at(1, 1).a, 1.0f);
}

TEST(Image, TransparentPixelsTakeTheirNeighboursColourButStayTransparent) {
    Image image(16, 16);
    image.at(5, 5) = {0.8f, 0.2f, 0.1f, 1.0f};
    // One coloured pixel must spread as far as the corner, ten pixels away. Only colour may
    // change, since a raised alpha would make the surroundings visible.
    image.padTransparentColour();
    EXPECT_FLOAT_EQ(image.at(6, 6).r, 0.8f);
    EXPECT_FLOAT_EQ(image.at(15, 15).g, 0.2f);
    EXPECT_EQ(image.at(6, 6).a, 0.0f);
    EXPECT_EQ(image.at(5, 5).a, 1.0f);
}

TEST(Stroke, TapersBetweenTheRadiiOfItsPoints) {
    // The distance is measured to the outline and is negative inside. Halfway along, the radius is
    // 2.5, so a point 10 off the axis is 7.5 away; 4 beyond the thin end leaves 3.
    const Stroke stroke({{{0.0f, 0.0f}, 4.0f}, {{100.0f, 0.0f}, 1.0f}});
    EXPECT_NEAR(stroke.distance({0.0f, 10.0f}), 6.0f, 1e-4f);
    EXPECT_NEAR(stroke.distance({50.0f, 10.0f}), 7.5f, 1e-4f);
    EXPECT_NEAR(stroke.distance({104.0f, 0.0f}), 3.0f, 1e-4f);
    EXPECT_LT(stroke.distance({50.0f, 0.0f}), 0.0f);
}

TEST(Mixer, SoundsRunningPastTheEndContinueAtTheStart) {
    Mixer mixer(100, 10);
    mixer.add({1.0f, 2.0f, 3.0f, 4.0f}, 8, 1.0f, -1.0f);
    // The loudest sample, 4, becomes 0.5, so everything is scaled by 0.125 and the sample 3
    // becomes 0.375.
    mixer.normalise(0.5f);
    EXPECT_NEAR(mixer.peak(), 0.5f, 1e-6f);

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "mireholt_mixer.wav";
    ASSERT_TRUE(mixer.saveWav(path.string()));
    // libsndfile expects the format field to be zero when a file is opened for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    // Ten frames of two interleaved channels: frame f has its left sample at 2f and its right at
    // 2f + 1. The read below counts frames, not samples.
    std::vector<short> samples(20);
    ASSERT_EQ(sf_readf_short(file, samples.data(), 10), 10);
    sf_close(file);
    std::filesystem::remove(path);
    // Hard left: frames 8, 9, 0, 1 carry 1, 2, 3, 4 scaled to a peak of half scale.
    EXPECT_EQ(samples[2 * 8], std::lround(0.125f * 32767));
    EXPECT_EQ(samples[2 * 0], std::lround(0.375f * 32767));
    EXPECT_EQ(samples[2 * 1], std::lround(0.5f * 32767));
    EXPECT_EQ(samples[2 * 1 + 1], 0);
    EXPECT_EQ(samples[2 * 5], 0);
}

TEST(Mixer, FoldedLoopStartsWhereItsEndLeavesOff) {
    // A rising line: the loop's last sample is 99 and its first must carry on at 100.
    std::vector<float> signal(130);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = static_cast<float>(i);
    }
    // The 30 samples beyond the loop's length are faded into its first 30. At sample 15 the fade
    // is halfway, so 15 and 115 are each weighted by about 0.707, giving about 91.9.
    const std::vector<float> loop = Mixer::foldIntoLoop(signal, 100);
    ASSERT_EQ(loop.size(), 100u);
    EXPECT_FLOAT_EQ(loop.front(), 100.0f);
    EXPECT_FLOAT_EQ(loop.back(), 99.0f);
    EXPECT_FLOAT_EQ(loop[30], 30.0f) << "after the fade the signal is untouched";
    EXPECT_NEAR(
        loop[15],
        15.0f * std::sin(0.25f * std::numbers::pi_v<float>) + 115.0f * std::cos(0.25f * std::numbers::pi_v<float>),
        1e-3f);
}

}  // namespace
