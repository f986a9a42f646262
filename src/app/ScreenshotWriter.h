#pragma once

#include <condition_variable>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Writes screenshots as PNG files on a thread of its own, so encoding and
// writing never hold up a frame. Each picture gets the first free name for
// the second it was taken: mireholt-2026-12-15-013000.png, then -2, -3...
class ScreenshotWriter {
public:
    // Rows from the bottom up, three bytes a pixel in blue, green, red order:
    // what glReadPixels gives for GL_BGR, and the order FreeImage keeps.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> pixels;
    };

    explicit ScreenshotWriter(std::filesystem::path folder);
    // Writes what is still waiting, then stops the thread.
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    void save(Picture picture, std::time_t taken);
    // One line for each picture written or not since the last call.
    std::vector<std::string> reports();

    // The first name in `folder` for that second no file has yet.
    static std::filesystem::path freeName(const std::filesystem::path& folder, std::time_t taken);

private:
    struct Job {
        Picture picture;
        std::time_t taken;
    };

    void work();
    std::string write(const Job& job) const;

    std::filesystem::path folder;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<std::string> done;
    bool stopping = false;
    std::thread worker;
};
