#pragma once

#include "LoadedImage.h"

// Colour steps of a texture meant to tile: the mean step across its wrap-around
// seams and the typical (median) step between neighbouring columns and rows
// inside it. All are mean absolute channel differences, 0 to 255.
struct SeamSteps {
    double leftRightSeam;
    double topBottomSeam;
    double typicalColumnStep;
    double typicalRowStep;
};

SeamSteps measureSeams(const LoadedImage& image);
