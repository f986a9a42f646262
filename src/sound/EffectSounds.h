#pragma once

#include "AssetManifest.h"
#include "language/Translate.h"
#include "sound/EffectCue.h"

#include <cstddef>
#include <span>

// One sound effect: the file it plays and the words of its caption.
struct EffectSound {
    SoundEffect effect;
    const assets::File* file;
    const char* caption;
};

// Every sound effect in one table, in the order of SoundEffect: a new effect
// is one new value and one new row here.
class EffectSounds {
public:
    static constexpr EffectSound rows[] = {
        {SoundEffect::spearThrow, &assets::throwSound, N_("spear thrown")},
        {SoundEffect::hit, &assets::hitSound, N_("spear hits")},
        {SoundEffect::kill, &assets::killSound, N_("bear falls")},
        {SoundEffect::growl, &assets::growlSound, N_("bear growls")},
        {SoundEffect::hurt, &assets::hurtSound, N_("you are hurt")},
        {SoundEffect::gameOver, &assets::gameOverSound, N_("round over")},
    };
    static constexpr int count = static_cast<int>(SoundEffect::count);

    static constexpr const EffectSound& of(SoundEffect effect) { return rows[static_cast<std::size_t>(effect)]; }

    // One row for each effect, at the effect's own place.
    static constexpr bool inEffectOrder() {
        for (std::size_t index = 0; index < std::size(rows); ++index)
            if (rows[index].effect != static_cast<SoundEffect>(index)) return false;
        return std::size(rows) == static_cast<std::size_t>(count);
    }
};
static_assert(EffectSounds::inEffectOrder(), "one row for each SoundEffect, in its order");
