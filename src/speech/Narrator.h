#pragma once

#include "language/Translate.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>

// Speaks the game's lines through speech-dispatcher without a frame ever
// waiting on it: a worker connects (the service may take a second to start)
// and then speaks each line handed over, cutting short the one before, so
// the speech keeps up with a fast hand. A service that cannot be reached, or
// goes away, ends the narration for the run: the game is told once.
class Narrator {
public:
    static constexpr const char* unreachable =
        N_("[narration: speech-dispatcher cannot be reached; playing on silently]");
    static constexpr const char* lost = N_("[narration: speech-dispatcher went away; playing on silently]");

    // Connects for speech in `language` (a code such as "en").
    explicit Narrator(std::string language);
    // Leaves a worker still waiting on the service behind rather than
    // holding up the game's end.
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // Returns at once; dropped once the narration has ended.
    void say(std::string line);
    // The line for the player when the service could not be reached or went
    // away, given once.
    std::optional<std::string> news();

private:
    struct Shared;
    static void work(const std::shared_ptr<Shared>& shared, const std::string& language);

    std::shared_ptr<Shared> shared;
    std::thread worker;
    bool told = false;
};
