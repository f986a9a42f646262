// Writes every picture and sound of the game into the game folder given as the
// only argument. The output depends on nothing but this code.

#include "Ambience.h"
#include "BearSprite.h"
#include "BirdSprite.h"
#include "EffectSprites.h"
#include "GroundTextures.h"
#include "ImageFile.h"
#include "SpearSprite.h"
#include "TreeSprite.h"
#include "WaterMaps.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Sprites keep their alpha; the ground and water maps are opaque.
enum class Format { Sprite, OpaquePng, Jpeg };

struct Picture {
    const char* file;
    Format format;
    std::function<Image()> recipe;
};

const std::vector<Picture>& pictures()
{
    static const std::vector<Picture> list{
        {"tree.png", Format::Sprite, [] { return recipes::tree(512); }},
        {"bear.png", Format::Sprite, [] { return recipes::bear(512); }},
        {"rockGround.jpg", Format::Jpeg, [] { return recipes::rockGround(512); }},
        {"grassGround2.jpg", Format::Jpeg, [] { return recipes::grassGround(512); }},
        {"waterDUDV.png", Format::OpaquePng, [] { return recipes::waterDistortion(512); }},
        {"normal.png", Format::OpaquePng, [] { return recipes::waterNormals(512); }},
        {"speer.png", Format::Sprite, [] { return recipes::spear(512); }},
        {"bird.png", Format::Sprite, [] { return recipes::bird(512); }},
        {"RnXuP.png", Format::Sprite, [] { return recipes::glow(128); }},
        {"fire.png", Format::Sprite, [] { return recipes::flame(256); }},
    };
    return list;
}

bool writePicture(const Picture& picture, const std::filesystem::path& folder)
{
    const std::string path = (folder / picture.file).string();
    const Image image = picture.recipe();
    switch (picture.format) {
    case Format::Sprite:
        return ImageFile::savePng(image, path, ImageFile::Alpha::Keep);
    case Format::OpaquePng:
        return ImageFile::savePng(image, path, ImageFile::Alpha::Drop);
    case Format::Jpeg:
        return ImageFile::saveJpeg(image, path, 90);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: mireholt_assets <game folder>\n";
        return 2;
    }
    const std::filesystem::path gameFolder = argv[1];
    const std::filesystem::path textures = gameFolder / "Textures";
    const std::filesystem::path sounds = gameFolder / "Sounds";
    std::filesystem::create_directories(textures);
    std::filesystem::create_directories(sounds);

    bool ok = true;
    for (const Picture& picture : pictures()) {
        if (!writePicture(picture, textures)) {
            std::cerr << "could not write " << picture.file << '\n';
            ok = false;
        }
    }
    if (!recipes::natureAmbience().saveWav((sounds / "nature.wav").string())) {
        std::cerr << "could not write nature.wav\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
