#pragma once

// Process-wide switches flipped by the input callbacks and read by the frame
// loop, the camera, the rules and the passes. Everything runs on the one
// thread that polls GLFW events, so plain variables suffice.
extern bool soundEnabled;
extern bool showFps;
extern bool wireframe;
extern bool nearestSampling;
extern bool godMode;
extern bool shadowsEnabled;
extern bool cullingEnabled;
extern bool transparencyEnabled;
// Set: the 3D passes draw at the scale that keeps frames within budget; clear:
// always at the window's full resolution.
extern bool automaticScale;
extern bool spearActive;
extern bool spearLaunched;
// An Escape press seen by the key callback and not yet acted on: a tap that
// begins and ends between two frames still quits at the next one.
extern bool escapePressed;

// Seconds on the GLFW clock: start of the current frame, and the frame of the
// last accepted throw click.
extern double frameTime;
extern double lastThrowTime;
