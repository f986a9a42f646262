/*
 * Gives the shared input switches and the two clock values their starting state, before any
 * callback or frame changes them.
 */
#include "app/InputFlags.h"

bool soundEnabled = true;
bool showFps = false;
bool wireframe = false;
bool nearestSampling = false;
bool godMode = false;
bool shadowsEnabled = true;
bool cullingEnabled = true;
bool transparencyEnabled = false;
bool automaticScale = true;
bool spearActive = false;
bool spearLaunched = false;
bool escapePressed = false;

double frameTime = 0.0;
double lastThrowTime = 0.0;
