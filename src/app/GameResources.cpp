/*
 * Builds the shader programs, looks up their uniform locations and loads the textures that the
 * draw passes use. It needs a current OpenGL context, and the programs come first because the
 * locations are asked of them. Later, the filtering of the scene's images can be switched without
 * loading them again, which also makes the kept tree shadow out of date.
 */
#include "AssetManifest.h"
#include "app/FatalError.h"
#include "app/Game.h"
#include "render/ShaderProgram.h"
#include "render/ShadowCache.h"
#include "render/Texture.h"

namespace {

// A program that could not be built ends the game at once, with the reason as
// its loader gave it.
std::unique_ptr<ShaderProgram> required(std::unique_ptr<ShaderProgram> program) {
    // The result is read without a null check, so a loader must hand back an object even when the
    // build failed, with the reason in it.
    if (!program->built) fatalError(program->failure);
    return program;
}

}  // namespace

// The first program that fails ends the game here, so the lookups below only ever meet programs
// that were built.
void Game::loadResources() {
    basicProgram = required(makeBasicShader());
    terrainProgram = required(makeTerrainShader());
    waterProgram = required(makeWaterShader());
    shadowProgram = required(makeShaderPair("shadowMap"));
    statusBarProgram = required(makeShaderPair("statusBar"));
    crosshairProgram = required(makeShaderPair("crosshair"));
    upscaleProgram = required(makeShaderPair("upscale"));

    // A location belongs to one linked program, so these must be asked for again if a program is
    // ever rebuilt. The strings must match the shader sources exactly: OpenGL gives -1 for a name
    // it does not find and silently ignores values set there, so a misspelling shows only as a
    // wrong picture.
    terrainCameraPositionLocation = terrainProgram->uniformLocation("cameraPosition");
    terrainMvpLocation = terrainProgram->uniformLocation("MVP");
    terrainDepthBiasMvpLocation = terrainProgram->uniformLocation("DepthBiasMVP");
    terrainShadowMapLocation = terrainProgram->uniformLocation("shadowMap");
    terrainPlaneLocation = terrainProgram->uniformLocation("plane");
    terrainTexHighLocation = terrainProgram->uniformLocation("texHigh");
    terrainTexLowLocation = terrainProgram->uniformLocation("texLow");
    waterCameraPositionLocation = waterProgram->uniformLocation("cameraPosition");
    waterMvpLocation = waterProgram->uniformLocation("MVP");
    waterModelLocation = waterProgram->uniformLocation("model");
    waterViewLocation = waterProgram->uniformLocation("view");
    waterProjectionLocation = waterProgram->uniformLocation("projection");
    waterReflectionTextureLocation = waterProgram->uniformLocation("reflectionTexture");
    waterRefractionTextureLocation = waterProgram->uniformLocation("refractionTexture");
    waterDudvMapLocation = waterProgram->uniformLocation("dudvMap");
    waterNormalMapLocation = waterProgram->uniformLocation("normalMap");
    waterMoveFactorLocation = waterProgram->uniformLocation("moveFactor");
    waterReflectionRegionLocation = waterProgram->uniformLocation("reflectionRegion");
    waterRefractionRegionLocation = waterProgram->uniformLocation("refractionRegion");
    basicMvpLocation = basicProgram->uniformLocation("MVP");
    basicColorTextureLocation = basicProgram->uniformLocation("color_texture");
    // The shadow program has its own color_texture and instanced uniforms. Their locations need
    // not equal the basic program's, so the shadow pass must use these.
    shadowColorTextureLocation = shadowProgram->uniformLocation("color_texture");
    basicPlaneLocation = basicProgram->uniformLocation("plane");
    basicInstancedLocation = basicProgram->uniformLocation("instanced");
    shadowInstancedLocation = shadowProgram->uniformLocation("instanced");
    statusBarHealthLocation = statusBarProgram->uniformLocation("health");

    // No texture unit is fixed here: the scene and water passes bind each texture and point the
    // sampler at its unit as they draw.
    treeTexture = makeGameTexture(assets::tree.name);
    bearTexture = makeGameTexture(assets::bear.name);
    rockTexture = makeGameTexture(assets::rockGround.name);
    grassGroundTexture = makeGameTexture(assets::grassGround.name);
    dudvTexture = makeGameTexture(assets::waterDistortion.name);
    waterNormalTexture = makeGameTexture(assets::waterNormals.name);
    spearTexture = makeGameTexture(assets::spear.name);
    birdTexture = makeGameTexture(assets::bird.name);
    particleTexture = makeGameTexture(assets::glow.name);
    fireTexture = makeGameTexture(assets::flame.name);
}

// The scene's own images; the water's maps and the particles keep their filtering.
void Game::applyTextureFiltering(bool nearest) {
    // The list holds the addresses of the members, so ownership stays with the game. A texture not
    // loaded yet is null and is skipped. A new scene image must be added here too, or it keeps its
    // old filtering when the switch changes.
    for (const auto* texture : {&treeTexture, &bearTexture, &rockTexture, &grassGroundTexture,
                                &spearTexture, &birdTexture, &fireTexture})
        if (*texture) (*texture)->setNearestSampling(nearest);
    // The trees' shadow drops texels by the tree texture's alpha as sampled.
    if (treeShadow) treeShadow->invalidate();
}
