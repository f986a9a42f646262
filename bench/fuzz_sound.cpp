// libFuzzer target for the game's sound loading: SDL_mixer as SoundPlayer
// calls it, on whatever bytes lie under the ambience's name in Sounds/. The
// loop is started on SDL's dummy audio device and stopped again. Built and run
// by bench/fuzz, not by the default build.
#include "FuzzFile.h"
#include "sound/SoundPlayer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Opens the device, and the first failure makes SDL allocate this thread's
    // error slot, which it keeps for the thread's life: done here, before the
    // first input, it is not taken for that input's leak.
    const auto path = fuzz::folder() / "sound.wav";
    const std::uint8_t notASound[] = {0xaf, 0xaf, 0xaf, 0xaf, 0xaf, 0xaf, 0xaf, 0x26, 0x26};
    fuzz::writeFile(path, notASound, sizeof notASound);
    SoundPlayer::playLoop(path.string());
    SoundPlayer::stopAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::folder() / "sound.wav";
    fuzz::writeFile(path, data, size);
    SoundPlayer::playLoop(path.string());
    SoundPlayer::stopAll();
    return 0;
}
