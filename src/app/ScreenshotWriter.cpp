/*
 * Saves pictures in the background: save queues a job and wakes the worker thread, which takes
 * jobs in order, writes each as a PNG and leaves a line for reports to hand over. One mutex guards
 * the queue, the finished lines and the stopping flag. The destructor sets that flag and joins the
 * worker once the queue is empty.
 */
#include "app/ScreenshotWriter.h"

#include <FreeImage.h>

#include <memory>
#include <system_error>
#include <utility>

// The worker is declared last in the class, so the mutex, queue and flag exist before the thread
// uses them.
ScreenshotWriter::ScreenshotWriter(std::filesystem::path folder)
    : folder(std::move(folder)), worker(&ScreenshotWriter::work, this) {}

ScreenshotWriter::~ScreenshotWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void ScreenshotWriter::save(Picture picture, std::time_t taken) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back({std::move(picture), taken});
    }
    wake.notify_one();
}

std::vector<std::string> ScreenshotWriter::reports() {
    const std::lock_guard lock(mutex);
    return std::exchange(done, {});
}

std::filesystem::path ScreenshotWriter::freeName(const std::filesystem::path& folder, std::time_t taken) {
    std::tm local{};
    localtime_r(&taken, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "mireholt-%Y-%m-%d-%H%M%S", &local);
    std::filesystem::path name = folder / (std::string(stamp) + ".png");
    // A second picture in the same second gets -2, a third -3.
    for (int suffix = 2; std::filesystem::exists(name); ++suffix) {
        name = folder / (std::string(stamp) + "-" + std::to_string(suffix) + ".png");
    }
    return name;
}

void ScreenshotWriter::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        // No jobs after the wait means stopping is set, so pictures already queued are still
        // written first.
        if (jobs.empty()) return;
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while encoding, so save and reports need not wait for the disk.
        lock.unlock();
        std::string report = write(job);
        lock.lock();
        done.push_back(std::move(report));
    }
}

// Written under a hidden name and renamed: a reader never finds half a file.
std::string ScreenshotWriter::write(const Job& job) const {
    const std::string failed = "[screenshot not saved: " + folder.string() + ": ";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return failed + error.message() + "]";
    // Rows must be packed: 1366 pixels take 4098 bytes, with no padding to a multiple of four.
    const std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> bitmap(
        FreeImage_ConvertFromRawBits(const_cast<BYTE*>(job.picture.pixels.data()), job.picture.width,
                                     job.picture.height, job.picture.width * 3, 24, FI_RGBA_RED_MASK,
                                     FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE),
        &FreeImage_Unload);
    const std::filesystem::path name = freeName(folder, job.taken);
    std::filesystem::path part = folder / ".";
    // Unlike /, += adds no separator, so the dot becomes the start of the file's name.
    part += name.filename();
    part += ".part";
    if (!bitmap || !FreeImage_Save(FIF_PNG, bitmap.get(), part.c_str(), PNG_DEFAULT)) {
        std::filesystem::remove(part, error);
        return failed + "cannot write " + part.filename().string() + "]";
    }
    std::filesystem::rename(part, name, error);
    if (error) return failed + error.message() + "]";
    return "[screenshot saved: " + name.string() + "]";
}
