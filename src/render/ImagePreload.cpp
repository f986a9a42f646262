#include "render/ImagePreload.h"

#include <malloc.h>

#include <algorithm>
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
    preloaded.clear();
    std::vector<std::promise<std::optional<MippedImage>>> promises(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) preloaded.push_back({paths[i], promises[i].get_future()});
    worker = std::async(std::launch::async, decodeAll, std::move(paths), std::move(promises));
}

std::optional<MippedImage> ImagePreload::take(const std::string& path) {
    const auto found = std::find_if(preloaded.begin(), preloaded.end(), [&](const Preloaded& entry) {
        return entry.path == path && entry.image.valid();
    });
    if (found == preloaded.end()) return std::nullopt;
    std::optional<MippedImage> image = found->image.get();
    if (std::none_of(preloaded.begin(), preloaded.end(), [](const Preloaded& entry) { return entry.image.valid(); }))
        releaseFreedMemory();
    return image;
}

void ImagePreload::finish() {
    if (worker.valid()) worker.wait();
}
