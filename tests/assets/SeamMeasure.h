#pragma once

#include "LoadedImage.h"

// Colour steps of a texture meant to tile: the mean step across its wrap-around
// seams, and the ordinary step between neighbouring columns and rows inside it,
// which 99 in 100 of the inner steps do not exceed (a seam that does not join
// shows a step several times larger). All are mean absolute channel
// differences, 0 to 255.
struct SeamSteps {
    double leftRightSeam;
    double topBottomSeam;
    double ordinaryColumnStep;
    double ordinaryRowStep;
};

SeamSteps measureSeams(const LoadedImage& image);
