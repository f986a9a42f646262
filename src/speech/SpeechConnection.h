#pragma once

#include <libspeechd.h>

#include <memory>
#include <string>

// One client connection to speech-dispatcher, in libspeechd's threaded mode.
// Every call waits on the service's reply, so only the narrator's worker
// makes them, never a frame.
class SpeechConnection {
public:
    // None when the service cannot be reached.
    static std::unique_ptr<SpeechConnection> open(const std::string& language);
    ~SpeechConnection();
    SpeechConnection(const SpeechConnection&) = delete;
    SpeechConnection& operator=(const SpeechConnection&) = delete;

    // Stops what is being spoken and drops what waits, then queues `text`;
    // false once the service no longer answers.
    bool replaceWith(const std::string& text);

private:
    explicit SpeechConnection(SPDConnection* connection) : connection(connection) {}

    SPDConnection* connection;
};
