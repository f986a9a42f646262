#include "speech/SpeechConnection.h"

#include <cstdlib>

namespace {

constexpr const char* clientName = "mireholt";
constexpr const char* connectionName = "narration";

}  // namespace

// Autospawn starts the desktop's service on demand where the player has not
// started it; it takes a second or so, which the worker waits out.
std::unique_ptr<SpeechConnection> SpeechConnection::open(const std::string& language) {
    char* reason = nullptr;
    SPDConnection* connection = spd_open2(clientName, connectionName, nullptr, SPD_MODE_THREADED, nullptr, 1, &reason);
    std::free(reason);
    if (connection == nullptr) return nullptr;
    // A voice of another language reads the words all the same: no reason
    // to give up narration.
    spd_set_language(connection, language.c_str());
    return std::unique_ptr<SpeechConnection>(new SpeechConnection(connection));
}

SpeechConnection::~SpeechConnection() { spd_close(connection); }

bool SpeechConnection::replaceWith(const std::string& text) {
    return spd_cancel(connection) == 0 && spd_say(connection, SPD_TEXT, text.c_str()) >= 0;
}
