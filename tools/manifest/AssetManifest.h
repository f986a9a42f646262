#pragma once

// Every file the asset generator writes into the game folder and the game
// reads from it, with its kind and size. The generator, the game's loading and
// the asset tests use these entries, and the build reads the folder and name of
// each "inline constexpr File" line below: a new file is declared here once
// (on one line, in that form) and listed in `all`.

#include <string>

namespace assets {

// Sprites keep their alpha; opaque maps and photos (JPEG) have none.
enum class Kind { Sprite, OpaqueMap, Photo, Sound };

struct File {
    const char* folder;
    const char* name;
    Kind kind;
    int size;  // side of the square picture in pixels; 0 for a sound
};

inline constexpr File tree{"Textures", "tree.png", Kind::Sprite, 512};
inline constexpr File bear{"Textures", "bear.png", Kind::Sprite, 512};
inline constexpr File rockGround{"Textures", "rockGround.jpg", Kind::Photo, 512};
inline constexpr File grassGround{"Textures", "grassGround2.jpg", Kind::Photo, 512};
inline constexpr File waterDistortion{"Textures", "waterDUDV.png", Kind::OpaqueMap, 512};
inline constexpr File waterNormals{"Textures", "normal.png", Kind::OpaqueMap, 512};
inline constexpr File spear{"Textures", "speer.png", Kind::Sprite, 512};
inline constexpr File bird{"Textures", "bird.png", Kind::Sprite, 512};
inline constexpr File glow{"Textures", "RnXuP.png", Kind::Sprite, 128};
inline constexpr File flame{"Textures", "fire.png", Kind::Sprite, 256};
// Grey coverage of the text's glyphs; where each one sits is compiled in.
inline constexpr File font{"Textures", "font.png", Kind::OpaqueMap, 1024};
inline constexpr File ambience{"Sounds", "nature.wav", Kind::Sound, 0};
inline constexpr File throwSound{"Sounds", "throw.wav", Kind::Sound, 0};
inline constexpr File hitSound{"Sounds", "hit.wav", Kind::Sound, 0};
inline constexpr File killSound{"Sounds", "kill.wav", Kind::Sound, 0};
inline constexpr File growlSound{"Sounds", "growl.wav", Kind::Sound, 0};
inline constexpr File hurtSound{"Sounds", "hurt.wav", Kind::Sound, 0};
inline constexpr File gameOverSound{"Sounds", "gameover.wav", Kind::Sound, 0};

inline constexpr File all[] = {tree,     bear,      rockGround, grassGround, waterDistortion, waterNormals,
                               spear,    bird,      glow,       flame,       ambience,        throwSound,
                               hitSound, killSound, growlSound, hurtSound,   gameOverSound,   font};

inline std::string relativePath(const File& file) { return std::string(file.folder) + "/" + file.name; }

}  // namespace assets
