// Writes every picture and sound of the game into the game folder given as the
// first argument and, given a second, the desktop icon into that folder laid
// out as the icon theme expects (hicolor/NxN/apps/mireholt.png). The output
// depends on nothing but this code.

#include "Ambience.h"
#include "AssetManifest.h"
#include "BearSprite.h"
#include "BirdSprite.h"
#include "EffectSprites.h"
#include "FontAtlas.h"
#include "GameIcon.h"
#include "GroundTextures.h"
#include "ImageFile.h"
#include "SoundEffects.h"
#include "SpearSprite.h"
#include "TreeSprite.h"
#include "WaterMaps.h"
#include "WavFile.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Picture {
    const assets::File& file;
    std::function<Image(int size)> recipe;
};

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> list{
        {assets::tree, recipes::tree},
        {assets::bear, recipes::bear},
        {assets::rockGround, recipes::rockGround},
        {assets::grassGround, recipes::grassGround},
        {assets::waterDistortion, recipes::waterDistortion},
        {assets::waterNormals, recipes::waterNormals},
        {assets::spear, recipes::spear},
        {assets::bird, recipes::bird},
        {assets::glow, recipes::glow},
        {assets::flame, recipes::flame},
    };
    return list;
}

bool writePicture(const Picture& picture, const std::filesystem::path& gameFolder) {
    const std::string path = (gameFolder / assets::relativePath(picture.file)).string();
    const Image image = picture.recipe(picture.file.size);
    switch (picture.file.kind) {
    case assets::Kind::Sprite:
        return ImageFile::savePng(image, path, ImageFile::Alpha::Keep);
    case assets::Kind::OpaqueMap:
        return ImageFile::savePng(image, path, ImageFile::Alpha::Drop);
    case assets::Kind::Photo:
        return ImageFile::saveJpeg(image, path, 90);
    case assets::Kind::Sound:
        break;
    }
    return false;
}

struct Effect {
    const assets::File& file;
    std::vector<float> (*recipe)();
};

const Effect effects[] = {
    {assets::throwSound, recipes::spearWhoosh}, {assets::hitSound, recipes::hitThud},
    {assets::killSound, recipes::killBlow},     {assets::growlSound, recipes::bearGrowl},
    {assets::hurtSound, recipes::playerHurt},   {assets::gameOverSound, recipes::gameOverSting},
};

// The effects are mono: the game places them around the player itself.
bool writeEffect(const Effect& effect, const std::filesystem::path& gameFolder) {
    const std::string path = (gameFolder / assets::relativePath(effect.file)).string();
    return WavFile::save(path, recipes::effectSampleRate, 1, effect.recipe());
}

// The sizes desktops look for in the hicolor theme.
constexpr int iconSizes[] = {16, 32, 48, 64, 128, 256};

bool writeIcons(const std::filesystem::path& themes) {
    bool ok = true;
    for (int size : iconSizes) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = themes / "hicolor" / square / "apps";
        std::filesystem::create_directories(folder);
        if (!ImageFile::savePng(recipes::gameIcon(size), (folder / "mireholt.png").string(), ImageFile::Alpha::Keep)) {
            std::cerr << "could not write the " << square << " icon\n";
            ok = false;
        }
    }
    return ok;
}

// The text's font: every letter of the game's languages in DejaVu Sans at a size that stays crisp
// scaled down to the 16 to 30 pixel lines the game draws.
constexpr int fontPixelSize = 32;

std::optional<FontAtlas> textFont() { return rasteriseFont(MIREHOLT_FONT_FILE, fontPixelSize, assets::font.size); }

bool writeFontAtlas(const std::filesystem::path& gameFolder) {
    const std::optional<FontAtlas> atlas = textFont();
    return atlas && ImageFile::savePng(atlas->picture, (gameFolder / assets::relativePath(assets::font)).string(),
                                       ImageFile::Alpha::Drop);
}

// The build compiles the game against these constants; they come from the
// same rasterisation as the picture.
int writeFontMetrics(const std::filesystem::path& header) {
    const std::optional<FontAtlas> atlas = textFont();
    if (!atlas) {
        return 1;
    }
    std::filesystem::create_directories(header.parent_path());
    std::ofstream out(header);
    out << fontMetricsHeader(*atlas);
    return out.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: mireholt_assets <game folder> [<icon theme folder>]\n"
                     "       mireholt_assets --font-metrics <header>\n";
        return 2;
    }
    if (argc == 3 && std::string(argv[1]) == "--font-metrics") {
        return writeFontMetrics(argv[2]);
    }
    const std::filesystem::path gameFolder = argv[1];
    for (const assets::File& file : assets::all) std::filesystem::create_directories(gameFolder / file.folder);

    bool ok = true;
    for (const Picture& picture : pictures()) {
        if (!writePicture(picture, gameFolder)) {
            std::cerr << "could not write " << picture.file.name << '\n';
            ok = false;
        }
    }
    if (!recipes::natureAmbience().saveWav((gameFolder / assets::relativePath(assets::ambience)).string())) {
        std::cerr << "could not write " << assets::ambience.name << '\n';
        ok = false;
    }
    for (const Effect& effect : effects) {
        if (!writeEffect(effect, gameFolder)) {
            std::cerr << "could not write " << effect.file.name << '\n';
            ok = false;
        }
    }
    if (!writeFontAtlas(gameFolder)) {
        std::cerr << "could not write " << assets::font.name << '\n';
        ok = false;
    }
    if (argc == 3 && !writeIcons(argv[2])) {
        ok = false;
    }
    return ok ? 0 : 1;
}
