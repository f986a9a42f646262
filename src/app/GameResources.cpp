#include "app/Game.h"
#include "render/ShaderProgram.h"
#include "render/Texture.h"

void Game::loadResources() {
    basicProgram = makeBasicShader();
    terrainProgram = makeTerrainShader();
    waterProgram = makeWaterShader();
    shadowProgram = makeShaderPair("shadowMap");
    statusBarProgram = makeShaderPair("statusBar");
    crosshairProgram = makeShaderPair("crosshair");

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
    basicMvpLocation = basicProgram->uniformLocation("MVP");
    basicColorTextureLocation = basicProgram->uniformLocation("color_texture");
    shadowColorTextureLocation = shadowProgram->uniformLocation("color_texture");
    basicPlaneLocation = basicProgram->uniformLocation("plane");
    statusBarHealthLocation = statusBarProgram->uniformLocation("health");

    treeTexture = makeGameTexture("tree.png");
    bearTexture = makeGameTexture("bear.png");
    rockTexture = makeRockTexture();
    grassGroundTexture = makeGrassGroundTexture();
    dudvTexture = makeDudvTexture();
    waterNormalTexture = makeWaterNormalTexture();
    spearTexture = makeGameTexture("speer.png");
    birdTexture = makeGameTexture("bird.png");
    particleTexture = makeGameTexture("RnXuP.png");
    fireTexture = makeGameTexture("fire.png");
}

// The scene's own images; the water's maps and the particles keep their filtering.
void Game::applyTextureFiltering(bool nearest) {
    for (const auto* texture : {&treeTexture, &bearTexture, &rockTexture, &grassGroundTexture,
                                &spearTexture, &birdTexture, &fireTexture})
        if (*texture) (*texture)->setNearestSampling(nearest);
}
