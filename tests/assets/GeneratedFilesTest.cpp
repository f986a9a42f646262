// The pictures and the sound that the build wrote into the game folder.

#include "AssetManifest.h"
#include "BirdSprite.h"
#include "LoadedImage.h"
#include "SeamMeasure.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::filesystem::path gameFolder = MIREHOLT_GAME_DIR;

std::string pathOf(const assets::File& file) { return (gameFolder / assets::relativePath(file)).string(); }

// Keeps the order of the manifest; a kind that no entry has simply adds nothing.
std::vector<assets::File> filesOfKinds(std::initializer_list<assets::Kind> kinds) {
    std::vector<assets::File> files;
    for (const assets::File& file : assets::all) {
        if (std::find(kinds.begin(), kinds.end(), file.kind) != kinds.end()) {
            files.push_back(file);
        }
    }
    return files;
}

const std::vector<assets::File> pictures =
    filesOfKinds({assets::Kind::Sprite, assets::Kind::OpaqueMap, assets::Kind::Photo});

// A file that cannot be opened gives an empty vector, not an error, so callers must rule out
// emptiness before they compare.
std::vector<char> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process number keeps test programs running at the same time apart, and `name` keeps apart
// the runs within one of them.
std::filesystem::path runGenerator(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mireholt_assets_" + std::to_string(::getpid()) + "_" + name);
    // Leftovers of an earlier run must go, or an old file could stand in for one the generator no
    // longer writes.
    std::filesystem::remove_all(folder);
    // The quotes keep a path with spaces together as one argument.
    const std::string command = std::string("\"") + MIREHOLT_ASSET_GENERATOR + "\" \"" + folder.string() + "\"";
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function has to return the folder.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder;
}

// Comparing the two fresh runs catches output that changes from run to run; comparing with the
// game folder catches files there that the present generator would not write.
TEST(AssetGenerator, TwoRunsWriteTheSameBytesAsTheBuild) {
    const std::filesystem::path first = runGenerator("first");
    const std::filesystem::path second = runGenerator("second");
    for (const assets::File& entry : assets::all) {
        const std::string file = assets::relativePath(entry);
        const std::vector<char> bytes = readBytes(first / file);
        // Without this, a file missing from all three folders would compare as equal.
        ASSERT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(bytes, readBytes(second / file)) << file;
        EXPECT_EQ(bytes, readBytes(gameFolder / file)) << file;
    }
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

class EveryPicture : public testing::TestWithParam<assets::File> {};

TEST_P(EveryPicture, OpensWithTheFormatAndSquarePowerOfTwoSizeOfItsEntry) {
    const assets::File& entry = GetParam();
    const LoadedImage image(pathOf(entry));
    ASSERT_TRUE(image.valid());
    EXPECT_EQ(image.format(), entry.kind == assets::Kind::Photo ? FIF_JPEG : FIF_PNG);
    // Sprites carry an alpha channel, hence 32 bits; the other pictures have three channels of 8
    // bits.
    EXPECT_EQ(image.bitsPerPixel(), entry.kind == assets::Kind::Sprite ? 32 : 24);
    EXPECT_EQ(image.width(), entry.size);
    EXPECT_EQ(image.height(), entry.size);
    // A power of two shares no bit with the number below it: 512 & 511 is 0, while 768 & 767 is
    // 512.
    EXPECT_EQ(entry.size & (entry.size - 1), 0) << "not a power of two";
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so a name like
// tree.png becomes tree_png.
std::string fileTestName(const char* file) {
    std::string name = file;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

std::string entryTestName(const testing::TestParamInfo<assets::File>& info) { return fileTestName(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Textures, EveryPicture, testing::ValuesIn(pictures), entryTestName);

class EverySprite : public testing::TestWithParam<assets::File> {};

TEST_P(EverySprite, HasTransparentCornersAnOpaqueMiddleAndSoftEdges) {
    const LoadedImage image(pathOf(GetParam()));
    ASSERT_TRUE(image.valid());
    const int last = image.width() - 1;
    // Naming std::pair in the first element gives the list its type, so the other braces can do
    // without it.
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_EQ(image.at(x, y).a, 0) << x << "," << y;
    }
    EXPECT_GE(image.atUv(0.5f, 0.5f).a, 250);

    int partial = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = image.at(x, y).a;
            // The comparison adds 1 for a pixel that is neither clear nor fully opaque.
            partial += a > 0 && a < 255;
        }
    }
    // The bound is the width because an outline grows with the side, not with the area: a sprite
    // 256 wide needs more than 256 such pixels.
    EXPECT_GT(partial, image.width()) << "outlines should be anti-aliased, not hard";
}

INSTANTIATE_TEST_SUITE_P(Textures, EverySprite, testing::ValuesIn(filesOfKinds({assets::Kind::Sprite})), entryTestName);

// Share of pixels in a region of the picture (u, v with v upwards) whose alpha
// is at least `alpha`.
double coveredShare(const LoadedImage& image, float u0, float v0, float u1, float v1, int alpha) {
    int covered = 0;
    int total = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Rows count from the top but v from the bottom, and pixels are taken at their centres:
        // row 0 of 256 lies at v = 1 - 0.5 / 256, about 0.998.
        const float v = 1.0f - (y + 0.5f) / image.height();
        for (int x = 0; x < image.width(); ++x) {
            const float u = (x + 0.5f) / image.width();
            if (u >= u0 && u <= u1 && v >= v0 && v <= v1) {
                ++total;
                covered += image.at(x, y).a >= alpha;
            }
        }
    }
    // A region too thin to hold a pixel centre gives 0 instead of dividing by zero, so it looks
    // the same as a clear one.
    return total > 0 ? static_cast<double>(covered) / total : 0.0;
}

TEST(BirdPicture, BodyFillsTheLowerBandAndTheWingTheUpperLeft) {
    const LoadedImage bird(pathOf(assets::bird));
    ASSERT_TRUE(bird.valid());
    using namespace recipes;
    // Nothing between the regions or beside the wing: the mesh never shows it.
    EXPECT_EQ(coveredShare(bird, 0.0f, birdBodyTop, 1.0f, birdWingBottom, 1), 0.0);
    // With an alpha limit of 1 the faintest pixel counts, and 0 of any total is exactly 0.0, so an
    // exact comparison works here and for the band below.
    EXPECT_EQ(coveredShare(bird, birdWingRight, birdWingBottom, 1.0f, 1.0f, 1), 0.0);
    // Here 128 counts pixels at least about half opaque, so a faint haze cannot make up the share.
    EXPECT_GT(coveredShare(bird, 0.0f, 0.0f, 1.0f, birdBodyTop, 128), 0.2);
    EXPECT_GT(coveredShare(bird, 0.0f, birdWingBottom, birdWingRight, 1.0f, 128), 0.45);

    // Tail to beak: the body runs across nearly the whole width of its band.
    const float midBody = 0.42f * birdBodyTop + 0.2f;
    EXPECT_GT(bird.atUv(0.06f, midBody).a, 128);
    EXPECT_GT(bird.atUv(0.85f, midBody).a, 128);
}

TEST(TreePicture, TrunkRisesFromTheBottomCentreUnderACrownThatFillsTheSquare) {
    const LoadedImage tree(pathOf(assets::tree));
    ASSERT_TRUE(tree.valid());
    EXPECT_GT(tree.atUv(0.5f, 0.01f).a, 250);
    // Clear ground on both sides of the centre near the bottom shows that the trunk is narrow.
    EXPECT_EQ(tree.atUv(0.15f, 0.05f).a, 0);
    EXPECT_EQ(tree.atUv(0.85f, 0.05f).a, 0);
    // The crown spans nearly the whole square, and the tree stands from bottom to top.
    EXPECT_GT(coveredShare(tree, 0.0f, 0.95f, 1.0f, 1.0f, 128), 0.02);
    // A small share is enough in the side strips: the check is that the crown reaches into them,
    // not that it fills them.
    EXPECT_GT(coveredShare(tree, 0.0f, 0.0f, 0.1f, 1.0f, 128), 0.005);
    EXPECT_GT(coveredShare(tree, 0.9f, 0.0f, 1.0f, 1.0f, 128), 0.005);
    // Light from above: the upper crown is brighter than its underside.
    EXPECT_GT(tree.atUv(0.5f, 0.85f).g, tree.atUv(0.3f, 0.4f).g);
}

// Opaque runs along one row of the picture, at height v.
int opaqueRuns(const LoadedImage& image, float v) {
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool opaque = image.atUv((x + 0.5f) / image.width(), v).a >= 128;
        // Counts the steps from clear to opaque: a row like .##.# gives 2. As `inside` starts
        // false, a run touching the left edge counts too.
        runs += opaque && !inside;
        inside = opaque;
    }
    return runs;
}

TEST(BearPicture, StandsOnLegsUnderABodyThatFillsMostOfTheWidth) {
    const LoadedImage bear(pathOf(assets::bear));
    ASSERT_TRUE(bear.valid());
    EXPECT_EQ(opaqueRuns(bear, 0.5f), 1) << "one body";
    // Three is the least allowed, so two of a bear's four legs may merge in the outline.
    EXPECT_GE(opaqueRuns(bear, 0.15f), 3) << "separate legs near the ground";
    EXPECT_GT(coveredShare(bear, 0.0f, 0.3f, 1.0f, 0.7f, 128), 0.6);
}

TEST(FirePicture, IsWhiteHotAtTheBaseAndRedderAtTheTips) {
    const LoadedImage fire(pathOf(assets::flame));
    ASSERT_TRUE(fire.valid());
    const Pixel core = fire.atUv(0.5f, 0.15f);
    EXPECT_GT(core.r, 240);
    EXPECT_GT(core.g, 220);
    EXPECT_GT(core.b, 150);
    // Mean green (yellowness) of the visible flame, low against high.
    auto meanGreen = [&](float v0, float v1) {
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < fire.height(); ++y) {
            const float v = 1.0f - (y + 0.5f) / fire.height();
            // The test on v sits in the inner loop's condition, so a row outside the band ends at
            // once without reading a pixel.
            for (int x = 0; v >= v0 && v <= v1 && x < fire.width(); ++x) {
                const Pixel p = fire.at(x, y);
                // Mostly transparent pixels are left out, as their colour hardly shows and would
                // distort the mean.
                if (p.a > 128) {
                    sum += p.g;
                    ++count;
                }
            }
        }
        // A band without visible flame gives 0 rather than a division by zero.
        return count > 0 ? sum / count : 0.0;
    };
    // The margin is 40 of 255 levels, so a slight difference between base and tips is not enough.
    EXPECT_GT(meanGreen(0.05f, 0.35f), meanGreen(0.65f, 1.0f) + 40.0);
}

TEST(GlowPicture, FadesSmoothlyFromAWhiteCentreToNothingAtTheRim) {
    const LoadedImage glow(pathOf(assets::glow));
    ASSERT_TRUE(glow.valid());
    const int centre = glow.width() / 2;
    const Pixel middle = glow.at(centre, centre);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.g, 255);
    EXPECT_EQ(middle.b, 255);
    // Starting one above the highest alpha lets the first pixel pass the same checks as the rest.
    // It also forces a nearly opaque centre: 244 gives a drop of 12 and passes, 243 gives 13 and
    // fails.
    int previous = 256;
    for (int x = centre; x < glow.width(); ++x) {
        const int alpha = glow.at(x, centre).a;
        EXPECT_LE(alpha, previous) << x;
        // With at most 12 levels lost per pixel, the fade from 255 to 0 takes at least 22 pixels.
        EXPECT_LE(previous - alpha, 12) << "no hard ring at " << x;
        previous = alpha;
    }
    // After the loop this is the alpha of the rightmost column, which must be fully clear.
    EXPECT_EQ(previous, 0);
}

// Mean of red, green and blue over the whole picture, 0 to 1.
std::array<double, 3> channelMeans(const LoadedImage& image) {
    double sums[3] = {0.0, 0.0, 0.0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.at(x, y);
            sums[0] += p.r;
            sums[1] += p.g;
            sums[2] += p.b;
        }
    }
    // Includes the 255, so one division turns a sum of channel values into a mean from 0 to 1.
    const double count = 255.0 * image.width() * image.height();
    return {sums[0] / count, sums[1] / count, sums[2] / count};
}

TEST(WaterMaps, DistortionIsCentredOnHalfAndNormalsPointMostlyUp) {
    const LoadedImage distortion(pathOf(assets::waterDistortion));
    const LoadedImage normals(pathOf(assets::waterNormals));
    ASSERT_TRUE(distortion.valid());
    ASSERT_TRUE(normals.valid());
    const std::array<double, 3> offsets = channelMeans(distortion);
    EXPECT_NEAR(offsets[0], 0.5, 0.01);
    EXPECT_NEAR(offsets[1], 0.5, 0.01);
    const std::array<double, 3> directions = channelMeans(normals);
    EXPECT_NEAR(directions[0], 0.5, 0.02);
    EXPECT_NEAR(directions[1], 0.5, 0.02);
    // Normal maps commonly store a component c as (c + 1) / 2. Red and green near 0.5 then mean no
    // overall tilt, and blue above 0.9 a mean upward part above 2 * 0.9 - 1 = 0.8.
    EXPECT_GT(directions[2], 0.9);

    // Ripples, not a flat colour.
    int differentFromFirst = 0;
    const Pixel first = distortion.at(0, 0);
    // Going down the diagonal meets changes along either axis. It needs a picture at least as high
    // as wide, which the square sizes checked above provide.
    for (int x = 0; x < distortion.width(); ++x) {
        differentFromFirst += std::abs(distortion.at(x, x).r - first.r) > 10;
    }
    // A flat picture would pass the check of the mean, so over a quarter of the diagonal must
    // differ from the first pixel by more than 10 levels.
    EXPECT_GT(differentFromFirst, distortion.width() / 4);
}

class TilingTexture : public testing::TestWithParam<assets::File> {};

TEST_P(TilingTexture, WrapsWithoutAVisibleSeam) {
    const LoadedImage image(pathOf(GetParam()));
    ASSERT_TRUE(image.valid());
    const SeamSteps steps = measureSeams(image);
    // Across the seam the picture changes no more than between ordinary neighbours inside it.
    EXPECT_LE(steps.leftRightSeam, steps.ordinaryColumnStep);
    EXPECT_LE(steps.topBottomSeam, steps.ordinaryRowStep);
}

// These textures are named by hand, not chosen by kind, so a new tiling texture must be added here
// to be checked.
INSTANTIATE_TEST_SUITE_P(Textures, TilingTexture,
                         testing::Values(assets::grassGround, assets::rockGround, assets::waterDistortion,
                                         assets::waterNormals),
                         entryTestName);

// Shows that the measure can fail a picture at all; without that, the passing results above would
// prove little.
TEST(SeamMeasure, FlagsATextureThatDoesNotWrap) {
    // A plain gradient: every inner step is small, the wrap jumps from dark to light.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "mireholt_gradient.png";
    FIBITMAP* bitmap = FreeImage_Allocate(64, 64, 24);
    for (int y = 0; y < 64; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < 64; ++x) {
            // The FI_RGBA constants give the byte position of each channel, whose order depends on
            // the platform. The brightest column is 63 * 4 = 252, which still fits in a byte.
            row[3 * x + FI_RGBA_RED] = row[3 * x + FI_RGBA_GREEN] = row[3 * x + FI_RGBA_BLUE] =
                static_cast<BYTE>(x * 4);
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.string().c_str(), 0));
    FreeImage_Unload(bitmap);
    const SeamSteps steps = measureSeams(LoadedImage(path.string()));
    // The wrap jumps from 252 back to 0 against inner steps of 4, which is 63 times as much and
    // far above the factor asked for.
    EXPECT_GT(steps.leftRightSeam, 10.0 * steps.ordinaryColumnStep);
    // All rows are alike, so the top and bottom edges match exactly.
    EXPECT_EQ(steps.topBottomSeam, 0.0);
    std::filesystem::remove(path);
}

TEST(AmbientSound, IsAQuietSeamlessStereoLoopOfAboutHalfAMinute) {
    // libsndfile expects the format field to be 0 when it opens an ordinary file for reading,
    // hence the empty braces.
    SF_INFO info{};
    SNDFILE* file = sf_open(pathOf(assets::ambience).c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);

    // A frame holds one sample per channel, so the buffer needs frames * channels values, while
    // the read below counts in frames.
    std::vector<short> samples(static_cast<std::size_t>(info.frames) * info.channels);
    ASSERT_EQ(sf_readf_short(file, samples.data(), info.frames), info.frames);
    sf_close(file);

    for (int channel = 0; channel < info.channels; ++channel) {
        double steps = 0.0;
        double energy = 0.0;
        int peak = 0;
        for (sf_count_t i = 0; i < info.frames; ++i) {
            // Samples are interleaved: in stereo, channel 1 of frame 2 is at 2 * 2 + 1 = 5. Held
            // as an int, even -32768 has an absolute value that fits.
            const int s = samples[i * info.channels + channel];
            peak = std::max(peak, std::abs(s));
            // Summed as doubles, since squares reach about 1.07e9 and two loud samples would
            // already overflow an int.
            energy += static_cast<double>(s) * s;
            if (i > 0) {
                steps += std::abs(s - samples[(i - 1) * info.channels + channel]);
            }
        }
        // There is one step fewer than there are frames, because the first has no predecessor.
        const double typicalStep = steps / static_cast<double>(info.frames - 1);
        // When the loop starts again, the last frame is followed by the first; a large jump
        // between them would be heard as a click.
        const int loopJump = std::abs(samples[channel] - samples[(info.frames - 1) * info.channels + channel]);
        EXPECT_LT(peak, 32767 * 0.9) << "channel " << channel;
        // The root of the mean square must exceed about 328 of 32767, so a silent file fails even
        // though its peak and its seam are fine.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(info.frames)), 32767 * 0.01) << "audible";
        // Three times the mean leaves room because single steps vary around it.
        EXPECT_LE(loopJump, 3.0 * typicalStep) << "channel " << channel;
    }
}

std::vector<assets::File> effectFiles() {
    std::vector<assets::File> effects = filesOfKinds({assets::Kind::Sound});
    // The ambience is a sound too, but it is stereo and long, so it would fail the checks for
    // effects; it is recognised by its path.
    std::erase_if(effects, [](const assets::File& file) {
        return assets::relativePath(file) == assets::relativePath(assets::ambience);
    });
    return effects;
}

class EveryEffectFile : public testing::TestWithParam<assets::File> {};

// Mono, so that the game can place each one around the player, and short.
TEST_P(EveryEffectFile, IsAShortMonoWaveAtTheAmbiencesRate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(pathOf(GetParam()).c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    // The checks below need just the header, which stays in `info`, so the file can be closed
    // before one of them fails.
    sf_close(file);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // 44100 / 5 is 8820 frames, or 0.2 seconds; the upper bound of 88200 is 2 seconds.
    EXPECT_GE(info.frames, 44100 / 5);
    EXPECT_LE(info.frames, 44100 * 2);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EveryEffectFile, testing::ValuesIn(effectFiles()), entryTestName);

}  // namespace
