#pragma once

// How many GL objects of the current context are alive, found by asking GL
// about each name in turn: slow, for reports between rounds, never for a frame.
// An object whose name was made but never bound is not yet alive to GL.
namespace LiveObjects {

int count();

}  // namespace LiveObjects
