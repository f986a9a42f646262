#pragma once

#include "Rgba.h"

#include <functional>
#include <vector>

// RGBA picture in float, rows stored top to bottom as seen in a viewer.
class Image {
public:
    Image(int width, int height, Rgba fill = {0.0f, 0.0f, 0.0f, 0.0f});

    // Picture whose pixel (x, y) is shader(x, y).
    static Image fromFunction(int width, int height, const std::function<Rgba(int, int)>& shader);

    int width() const { return columns; }
    int height() const { return rows; }

    Rgba& at(int x, int y) { return pixels[index(x, y)]; }
    const Rgba& at(int x, int y) const { return pixels[index(x, y)]; }
    // Pixel at (x, y) taken modulo the size, for pictures that tile.
    const Rgba& wrapped(int x, int y) const;

    // Composites `colour` over the pixel with its alpha scaled by `coverage`.
    void blend(int x, int y, Rgba colour, float coverage);

    // Gives fully transparent pixels the colour of their nearest covered
    // neighbours (alpha stays 0), so filtering and mipmaps do not pull a dark
    // fringe into a sprite's soft edge.
    void padTransparentColour();

private:
    int index(int x, int y) const { return y * columns + x; }

    int columns;
    int rows;
    std::vector<Rgba> pixels;
};
