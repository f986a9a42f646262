#include "gl/ImagePreload.h"

#include <fcntl.h>
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <utility>

namespace {

struct Preloaded {
    std::string path;
    std::future<std::optional<MippedImage>> image;  // invalid once taken
};

// Only the context's thread reaches these. The worker decodes the files in
// order and hands each image over through its promise, so the first upload
// need not wait for the last decoding.
std::vector<Preloaded> preloaded;
std::future<void> worker;

void decodeAll(std::vector<std::string> paths, std::vector<std::promise<std::optional<MippedImage>>> promises) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::optional<DecodedImage> image = Texture::decodeImage(paths[i]);
        promises[i].set_value(image ? std::optional(Texture::withMipLevels(std::move(*image))) : std::nullopt);
    }
}

// A closed standard descriptor is the lowest free number, and the worker's
// first open file would take it: the console's wait for a key would read an
// image from it. /dev/null holds each closed one instead, and reads as the
// end of input just as a closed one does.
void holdClosedStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        if (open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY) < 0) return;
    }
}

// The images were allocated on the worker's heap and are freed on this
// thread, and glibc keeps such memory for later (about 5 MB here, on top of
// the game's peak): given back once the last image is taken.
void releaseFreedMemory() {
    preloaded.clear();
    malloc_trim(0);
}

}  // namespace

void ImagePreload::start(std::vector<std::string> paths) {
    // A decoding still under way ends before the next begins.
    finish();
    holdClosedStandardDescriptors();
    preloaded.clear();
    std::vector<std::promise<std::optional<MippedImage>>> promises(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) preloaded.push_back({paths[i], promises[i].get_future()});
    worker = std::async(std::launch::async, decodeAll, std::move(paths), std::move(promises));
}

std::optional<MippedImage> ImagePreload::take(const std::string& path) {
    const auto found = std::find_if(preloaded.begin(), preloaded.end(),
                                    [&](const Preloaded& entry) { return entry.path == path && entry.image.valid(); });
    if (found == preloaded.end()) return std::nullopt;
    std::optional<MippedImage> image = found->image.get();
    if (std::none_of(preloaded.begin(), preloaded.end(), [](const Preloaded& entry) { return entry.image.valid(); }))
        releaseFreedMemory();
    return image;
}

void ImagePreload::finish() {
    if (worker.valid()) worker.wait();
}
