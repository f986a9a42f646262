// Renders the whole game frame from a fixed list of viewpoints with the world's
// clock stepped by a fixed amount per frame, so every run draws the same
// pictures. Run from the game folder (bench/frames does it).
//
//   frame_views [--frames N] [--shots DIR] [--compare DIR [--tolerance MEAN]
//               [--changed SHARE]] [--scale S] [--detail D] [--only VIEW]
//               [--narration]
//
// --frames N   measure each view over N frames (default 200; 0 measures nothing),
//              at a fixed render scale and again with the automatic one; then
//              the start view in play beside it with the pause menu up
// --shots DIR  save each view's picture as DIR/<view>.png
// --small-shots  save them instead as DIR/<view>.jpg at half the size, for the docs
// --compare DIR  compare each view's picture with DIR/<view>.png and fail when
//              a view differs by more than the tolerance (see pictureDifference)
// --changed SHARE  the share of strongly changed pixels a view may have
// --scale S    the fixed render scale of the pictures and the first table (default 1)
// --detail D   the fixed detail step of the pictures and the first table (default 0, full)
// --only VIEW  measure only this view (for a profiler attached meanwhile)
// --narration  with narration on (speech-dispatcher at SPEECHD_ADDRESS, or none)
#include "WaterImageWatch.h"
#include "app/Game.h"
#include "files/UsualWindow.h"

#include <FreeImage.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int windowWidth = UsualWindow::width;
constexpr int windowHeight = UsualWindow::height;
// The world's clock advances this much per frame, whatever the frame costs.
constexpr float frameStep = 1.0f / 60.0f;
// Frames of the start view before anything is shot: the fire has grown by then.
constexpr int settleFrames = 60;
// Frames of a view before its picture is taken: every pass has seen the view,
// the shadow map included.
constexpr int framesBeforeShot = 10;
// Channel steps larger than this count as a changed pixel.
constexpr int changedPixelStep = 48;

struct View {
    const char* name;
    double x, z;
    double height;  // above the ground, or absolute when `flying`
    bool flying;
    float yaw, pitch;  // the camera's horizontal and vertical angles
    bool culling;
};

constexpr std::array<View, 5> views = {{
    {"start", 8.74, 11.47, 0.22, false, 3.14f, 0.0f, true},
    {"shore", 13.6, 15.4, 0.22, false, 1.5708f, -0.05f, true},
    {"forest", 6.0, 24.0, 2.5, true, 3.6f, -0.45f, false},
    {"fire", 7.3, 16.3, 0.9, true, 2.6f, -0.75f, true},
    {"waterline", 15.2, 15.2, -0.78, true, 1.5708f, 0.0f, true},
}};

constexpr std::array<const char*, 8> stepNames = {"rules", "reflect", "refract", "shadow",
                                                  "scene", "water",   "overlay", "swap"};

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Seconds since this process was started, from the kernel's start stamp
// (in clock ticks, so good to about 10 ms).
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it do not.
    std::size_t at = text.rfind(')');
    for (int field = 2; field < 22 && at != std::string::npos; ++field) at = text.find(' ', at + 1);
    if (at == std::string::npos) return -1.0;
    const double startTicks = std::strtod(text.c_str() + at + 1, nullptr);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double uptime = static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
    return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void placeCamera(Game& game, const View& view) {
    const double ground = view.flying ? 0.0 : game.round().world().noise().groundHeight(view.x, view.z, 0.0);
    game.placePlayer(
        glm::vec3(static_cast<float>(view.x), static_cast<float>(ground + view.height), static_cast<float>(view.z)),
        view.yaw, view.pitch);
    Switches switches = game.switches();
    switches.culling = view.culling;
    game.startWith(switches);
}

void drawFrame(Game& game) {
    // The clock moves on by a fixed step, as a frame of that length would.
    game.playFrame(WindowReading::still(windowWidth, windowHeight), frameStep);
}

void present() {
    glfwSwapBuffers(glfwGetCurrentContext());
    glfwPollEvents();
}

struct Picture {
    std::vector<unsigned char> bgr;  // bottom row first, as GL reads it
};

Picture readPicture() {
    Picture picture;
    picture.bgr.resize(static_cast<std::size_t>(windowWidth) * windowHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, windowWidth, windowHeight, GL_BGR, GL_UNSIGNED_BYTE, picture.bgr.data());
    return picture;
}

bool savePicture(const Picture& picture, const std::string& path, bool small) {
    FIBITMAP* bitmap = FreeImage_Allocate(windowWidth, windowHeight, 24);
    for (int row = 0; row < windowHeight; ++row)
        std::memcpy(FreeImage_GetScanLine(bitmap, row), &picture.bgr[static_cast<std::size_t>(row) * windowWidth * 3],
                    static_cast<std::size_t>(windowWidth) * 3);
    bool saved = false;
    if (small) {
        FIBITMAP* half = FreeImage_Rescale(bitmap, windowWidth / 2, windowHeight / 2, FILTER_BILINEAR);
        saved = half != nullptr && FreeImage_Save(FIF_JPEG, half, path.c_str(), JPEG_QUALITYGOOD) != 0;
        if (half != nullptr) FreeImage_Unload(half);
    } else {
        saved = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0) != 0;
    }
    FreeImage_Unload(bitmap);
    return saved;
}

bool loadPicture(const std::string& path, Picture& picture) {
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, path.c_str(), 0);
    if (!loaded) return false;
    FIBITMAP* bitmap = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    const bool sized =
        bitmap && FreeImage_GetWidth(bitmap) == windowWidth && FreeImage_GetHeight(bitmap) == windowHeight;
    if (sized) {
        picture.bgr.resize(static_cast<std::size_t>(windowWidth) * windowHeight * 3);
        for (int row = 0; row < windowHeight; ++row)
            std::memcpy(&picture.bgr[static_cast<std::size_t>(row) * windowWidth * 3],
                        FreeImage_GetScanLine(bitmap, row), static_cast<std::size_t>(windowWidth) * 3);
    }
    if (bitmap) FreeImage_Unload(bitmap);
    return sized;
}

struct Difference {
    double meanChannelStep = 0.0;    // of 255
    double changedPixelShare = 0.0;  // pixels with a channel step over changedPixelStep
};

// The mean says how far the whole picture moved; the share of strongly changed
// pixels catches a small thing that went missing, which the mean would hide.
Difference pictureDifference(const Picture& a, const Picture& b) {
    long long total = 0;
    long long changed = 0;
    for (std::size_t i = 0; i < a.bgr.size(); i += 3) {
        int largest = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int step = std::abs(int(a.bgr[i + c]) - int(b.bgr[i + c]));
            total += step;
            largest = std::max(largest, step);
        }
        if (largest > changedPixelStep) ++changed;
    }
    const double pixels = static_cast<double>(a.bgr.size() / 3);
    return {static_cast<double>(total) / static_cast<double>(a.bgr.size()), static_cast<double>(changed) / pixels};
}

struct Options {
    int frames = 200;
    std::string shotDirectory;
    bool smallShots = false;
    bool narration = false;
    std::string compareDirectory;
    std::string onlyView;
    double tolerance = 2.0;
    double changedShareTolerance = 0.005;
    FrameQuality quality;
};

// The options that take no value.
struct Flag {
    const char* name;
    bool Options::*member;
};
const Flag flags[] = {
    {"--small-shots", &Options::smallShots},
    {"--narration", &Options::narration},
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const auto flag = std::find_if(std::begin(flags), std::end(flags),
                                       [&name](const Flag& candidate) { return name == candidate.name; });
        if (flag != std::end(flags)) {
            options.*(flag->member) = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[++i] : "";
        if (name == "--frames")
            options.frames = std::atoi(value);
        else if (name == "--shots")
            options.shotDirectory = value;
        else if (name == "--compare")
            options.compareDirectory = value;
        else if (name == "--tolerance")
            options.tolerance = std::atof(value);
        else if (name == "--only")
            options.onlyView = value;
        else if (name == "--changed")
            options.changedShareTolerance = std::atof(value);
        else if (name == "--scale")
            options.quality.scale = static_cast<float>(std::atof(value));
        else if (name == "--detail")
            options.quality.detailStep =
                std::clamp(std::atoi(value), FrameQuality::fullDetail, FrameQuality::mostReducedDetail);
        else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    return options;
}

// With the water's images drawn in turn, the frames after a view's picture
// draw one image each, the other on the next frame: a picture alone shows a
// still view, whichever frames draw the images.
constexpr int turnFramesWatched = 4;

bool watchWaterTurns(Game& game, const View& view, WaterImageWatch& watch, bool& bothSeen) {
    const std::vector<WaterImageWatch::Frame> frames = watch.watch(game, turnFramesWatched, [&] {
        drawFrame(game);
        present();
    });
    const bool inTurn = WaterImageWatch::inTurn(frames);
    std::printf("%-9s water images frame by frame (R reflection, F refraction): %s: %s\n", view.name,
                WaterImageWatch::pattern(frames).c_str(), inTurn ? "in turn" : "NOT IN TURN");
    for (const WaterImageWatch::Frame& frame : frames)
        for (const WaterImageWatch::Frame& other : frames)
            bothSeen = bothSeen || (frame.reflection && other.refraction);
    return inTurn;
}

// Shoots every view after the same frames of the same world, so a picture
// depends only on the renderer. Returns false when a comparison failed.
bool shootViews(Game& game, const Options& options) {
    bool allAlike = true;
    WaterImageWatch watch;
    bool bothImagesSeen = false;
    for (const View& view : views) {
        placeCamera(game, view);
        for (int frame = 0; frame < framesBeforeShot; ++frame) {
            drawFrame(game);
            if (frame + 1 == framesBeforeShot) {
                const Picture picture = readPicture();
                const std::string shot =
                    options.shotDirectory + "/" + view.name + (options.smallShots ? ".jpg" : ".png");
                if (!options.shotDirectory.empty() && !savePicture(picture, shot, options.smallShots)) {
                    std::fprintf(stderr, "cannot save %s\n", shot.c_str());
                    allAlike = false;
                }
                if (!options.compareDirectory.empty()) {
                    Picture reference;
                    const std::string path = options.compareDirectory + "/" + view.name + ".png";
                    if (!loadPicture(path, reference)) {
                        std::printf("%-9s cannot read reference %s\n", view.name, path.c_str());
                        allAlike = false;
                        continue;
                    }
                    const Difference difference = pictureDifference(picture, reference);
                    const bool alike = difference.meanChannelStep <= options.tolerance &&
                                       difference.changedPixelShare <= options.changedShareTolerance;
                    std::printf(
                        "%-9s mean channel difference %.3f (limit %.2f), changed pixels %.3f %% (limit %.2f %%): %s\n",
                        view.name, difference.meanChannelStep, options.tolerance, 100.0 * difference.changedPixelShare,
                        100.0 * options.changedShareTolerance, alike ? "alike" : "DIFFERENT");
                    allAlike = allAlike && alike;
                }
            }
            present();
        }
        if (options.quality.waterImagesInTurn())
            allAlike = watchWaterTurns(game, view, watch, bothImagesSeen) && allAlike;
    }
    if (options.quality.waterImagesInTurn() && !bothImagesSeen) {
        std::printf("no view drew both water images: their turns went unseen\n");
        allAlike = false;
    }
    return allAlike;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct ViewFigures {
    std::vector<double> framesPerSecond;
    // Processor time of all the process's threads per frame: the work a frame
    // takes, which other programs on the machine inflate far less than the
    // frame rate.
    double processorMilliseconds = 0.0;
    std::array<std::vector<double>, stepNames.size()> stepMilliseconds;
    // The quality at the end, and how often it changed while measured.
    FrameQuality quality;
    int qualityChanges = 0;
};

// With the automatic scale every frame's wall-clock length goes to the
// controller, as in the game's own loop.
struct QualityMode {
    bool automatic;
    FrameQuality fixed;
};

// Frames of a view until the automatic scale has held still for a while.
constexpr double settleSeconds = 3.0;
constexpr double longestSettleSeconds = 20.0;

void settleQuality(Game& game) {
    game.resetQuality(game.frameQuality());
    Clock::time_point last = Clock::now();
    const Clock::time_point start = last;
    Clock::time_point lastChange = last;
    while (millisecondsSince(lastChange) < settleSeconds * 1000.0 &&
           millisecondsSince(start) < longestSettleSeconds * 1000.0) {
        drawFrame(game);
        present();
        const FrameQuality previous = game.frameQuality();
        game.adaptQuality(millisecondsSince(last) / 1000.0);
        last = Clock::now();
        if (game.frameQuality() != previous) lastChange = last;
    }
}

// Untimed frames give the frame rate: one frame is the time from one
// presented picture to the next. Then a quarter as many frames with the
// pipeline drained after every step give each step's share; draining stops
// the renderer from overlapping the steps, so these add up to more than a
// frame of the first kind.
ViewFigures measureView(Game& game, const View& view, int frames, QualityMode mode) {
    ViewFigures figures;
    placeCamera(game, view);
    game.resetQuality(mode.fixed);
    for (int frame = 0; frame < framesBeforeShot; ++frame) {
        drawFrame(game);
        present();
    }
    if (mode.automatic) settleQuality(game);
    glFinish();
    Clock::time_point last = Clock::now();
    const double processorStart = processorSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        drawFrame(game);
        present();
        const double milliseconds = millisecondsSince(last);
        figures.framesPerSecond.push_back(1000.0 / milliseconds);
        last = Clock::now();
        const FrameQuality previous = game.frameQuality();
        if (mode.automatic) game.adaptQuality(milliseconds / 1000.0);
        if (game.frameQuality() != previous) ++figures.qualityChanges;
    }
    figures.quality = game.frameQuality();
    figures.processorMilliseconds = 1000.0 * (processorSeconds() - processorStart) / std::max(1, frames);
    game.watchSteps([&](FrameStep step) {
        glFinish();
        figures.stepMilliseconds[static_cast<std::size_t>(step)].push_back(millisecondsSince(last));
        last = Clock::now();
    });
    for (int frame = 0; frame < std::max(1, frames / 4); ++frame) {
        glFinish();
        last = Clock::now();
        drawFrame(game);
        present();
        glFinish();
        figures.stepMilliseconds.back().push_back(millisecondsSince(last));
    }
    game.watchSteps(nullptr);
    return figures;
}

// The same window only clearing and swapping: the most any frame loop gets
// out of this X server and driver.
std::vector<double> bareWindowFrameRates(double seconds) {
    std::vector<double> rates;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (millisecondsSince(start) < seconds * 1000.0) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        present();
        rates.push_back(1000.0 / millisecondsSince(last));
        last = Clock::now();
    }
    return rates;
}

void printFigures(const char* name, const ViewFigures& figures) {
    std::printf("%-9s %7.1f %7.1f %7.1f %5.2f %6d %3d", name, percentile(figures.framesPerSecond, 0.5),
                percentile(figures.framesPerSecond, 0.05), figures.processorMilliseconds, figures.quality.scale,
                figures.quality.detailStep, figures.qualityChanges);
    for (const auto& milliseconds : figures.stepMilliseconds) std::printf(" %7.2f", percentile(milliseconds, 0.5));
    std::printf("\n");
}

void printHeader() {
    std::printf("%-9s %7s %7s %7s %5s %6s %3s", "view", "median", "5th pct", "cpu ms", "scale", "detail", "chg");
    for (const char* name : stepNames) std::printf(" %7s", name);
    std::printf("\n%-9s %7s %7s %7s %5s %6s %3s   (median milliseconds of each step, pipeline drained after each)\n",
                "", "fps", "fps", "/frame", "", "step", "");
}

// The start view in play, then with the pause menu up over it: the world
// held, its last picture kept under the menu.
void printMenuFigures(Game& game, const Options& options) {
    const View& view = views[0];
    const QualityMode mode{false, options.quality};
    std::printf("\nthe start view in play and with the pause menu up (render scale %.2f)\n", mode.fixed.scale);
    printHeader();
    printFigures("play", measureView(game, view, options.frames, mode));
    game.onKey(GLFW_KEY_P, GLFW_PRESS);
    printFigures("pause", measureView(game, view, options.frames, mode));
    game.onKey(GLFW_KEY_P, GLFW_PRESS);
    drawFrame(game);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    // Never destroyed: the process ends with _Exit below.
    Settings settings;
    settings.width = windowWidth;
    settings.height = windowHeight;
    settings.narration = options.narration;
    Game& game = *new Game(settings);
    Switches switches;
    switches.godMode = true;  // the camera stays where a view puts it, and nobody dies
    game.startWith(switches);
    game.initWindow();
    game.resetQuality(options.quality);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    placeCamera(game, views[0]);
    drawFrame(game);
    present();
    glFinish();
    const double firstFrameSeconds = secondsSinceProcessStart();
    for (int frame = 1; frame < settleFrames; ++frame) {
        drawFrame(game);
        present();
    }

    const bool alike = shootViews(game, options);
    if (options.frames > 0) {
        std::printf("%dx%d, the world's clock stepped %.4f s a frame; %d frames a view, %d with steps timed\n",
                    windowWidth, windowHeight, frameStep, options.frames, std::max(1, options.frames / 4));
        const QualityMode modes[] = {{false, options.quality}, {true, FrameQuality()}};
        for (const QualityMode& mode : modes) {
            if (mode.automatic)
                std::printf("\nautomatic render scale and detail, settled (scale, detail step: at the end; "
                            "chg: changes while measured)\n");
            else
                std::printf("\nrender scale %.2f, detail step %d (%s)\n", mode.fixed.scale, mode.fixed.detailStep,
                            FrameQuality::detailNames[static_cast<std::size_t>(mode.fixed.detailStep)]);
            printHeader();
            for (const View& view : views)
                if (options.onlyView.empty() || options.onlyView == view.name)
                    printFigures(view.name, measureView(game, view, options.frames, mode));
        }
        if (options.onlyView.empty()) printMenuFigures(game, options);
        const std::vector<double> bare = bareWindowFrameRates(3.0);
        std::printf("bare window (clear and swap, same window): median %.1f fps, 5th percentile %.1f fps\n",
                    percentile(bare, 0.5), percentile(bare, 0.05));
        std::printf("first frame presented %.2f s after process start\n", firstFrameSeconds);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    std::fflush(stdout);
    // The game's objects hold GL names of a context that ends with the process.
    std::_Exit(alike ? 0 : 1);
}
