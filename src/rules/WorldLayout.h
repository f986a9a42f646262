#pragma once

// The lay of the land that every layer shares: the world, the creatures and
// the game place things by these. The game's own placements build on them in
// rules/SceneLayout.h.
namespace scene {

// Cells of the terrain and water grids, 5 to a unit, every one built and
// drawn: the square from (0, 0) to (25.6, 25.6).
inline constexpr int gridColumns = 128;
inline constexpr int gridRows = 128;
// Where grid vertex `index` lies along its axis.
inline constexpr double gridCoordinate(int index) { return index / 5.0; }

// The water surface, and the level of the whole world: the ground dips below
// it in the hollows, nothing that walks goes lower.
inline constexpr double waterLevel = -0.8;

// The animals that hunt the player, all of them in the world at once.
inline constexpr int animalCount = 4;

}  // namespace scene
