/*
 * Speaks on a worker thread so that the game's thread never waits on the service. Lines pass from
 * say through the mailbox to the worker, which hands each to the connection; the link's state
 * comes back through an atomic that news polls. Both threads hold the shared state by shared_ptr,
 * so it outlives whichever ends first.
 */
#include "speech/Narrator.h"

#include "speech/SpeechConnection.h"
#include "speech/SpeechMailbox.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

enum class Link { connecting, speaking, unreachable, lost };

// Long enough for the worker to close a connection to a live service; short
// enough that a hung one does not hold up the game's end.
constexpr std::chrono::milliseconds endingWait{500};

}  // namespace

struct Narrator::Shared {
    SpeechMailbox mailbox;
    std::atomic<Link> link{Link::connecting};
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
};

Narrator::Narrator(std::string language)
    : shared(std::make_shared<Shared>()), worker(work, shared, std::move(language)) {}

Narrator::~Narrator() {
    // Closing comes first: it wakes a worker asleep in take, which would otherwise sleep on
    // through the whole wait.
    shared->mailbox.close();
    std::unique_lock lock(shared->mutex);
    const bool finished = shared->ended.wait_for(lock, endingWait, [this] { return shared->finished; });
    lock.unlock();
    if (finished) {
        worker.join();
    } else {
        // The thread holds its own copy of the shared_ptr, so the mailbox and the flags stay valid
        // after the narrator is gone.
        worker.detach();
    }
}

void Narrator::work(const std::shared_ptr<Shared>& shared, const std::string& language) {
    const std::unique_ptr<SpeechConnection> connection = SpeechConnection::open(language);
    shared->link = connection ? Link::speaking : Link::unreachable;
    while (connection) {
        const std::optional<std::string> line = shared->mailbox.take();
        if (!line) break;
        if (!connection->replaceWith(*line)) {
            shared->link = Link::lost;
            break;
        }
    }
    // Reached on every way out of the loop, so lines said after a failure are dropped instead of
    // piling up.
    shared->mailbox.close();
    const std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->ended.notify_all();
}

void Narrator::say(std::string line) { shared->mailbox.put(std::move(line)); }

std::optional<std::string> Narrator::news() {
    if (told) return std::nullopt;
    const Link link = shared->link;
    if (link != Link::unreachable && link != Link::lost) return std::nullopt;
    told = true;
    return link == Link::unreachable ? unreachable : lost;
}
