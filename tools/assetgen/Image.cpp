/*
 * Keeps a picture as one array of colours that are not multiplied by their alpha. Painting goes
 * through blend, which has to weight and unweight the colours for that reason. Once painting is
 * done, padTransparentColour can give the invisible pixels a fitting colour, so that texture
 * filtering does not pull a foreign one into the edges.
 */
#include "Image.h"

#include <algorithm>

Image::Image(int width, int height, Rgba fill)
    : columns(width), rows(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Image Image::fromFunction(int width, int height, const std::function<Rgba(int, int)>& shader) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = shader(x, y);
        }
    }
    return image;
}

const Rgba& Image::wrapped(int x, int y) const {
    // The remainder of a negative number is negative in C++, hence the second step: x = -1 in 8
    // columns gives 7.
    const int wx = ((x % columns) + columns) % columns;
    const int wy = ((y % rows) + rows) % rows;
    return at(wx, wy);
}

void Image::blend(int x, int y, Rgba colour, float coverage) {
    Rgba& target = at(x, y);
    const float sourceAlpha = colour.a * coverage;
    const float outAlpha = sourceAlpha + target.a * (1.0f - sourceAlpha);
    // Nothing is visible here, and the divisions below would be by zero.
    if (outAlpha <= 0.0f) {
        return;
    }
    const float keep = target.a * (1.0f - sourceAlpha);
    // Dividing by the new alpha undoes the weighting: opaque red at coverage 0.5 over a clear
    // pixel stays full red, with alpha 0.5.
    target.r = (colour.r * sourceAlpha + target.r * keep) / outAlpha;
    target.g = (colour.g * sourceAlpha + target.g * keep) / outAlpha;
    target.b = (colour.b * sourceAlpha + target.b * keep) / outAlpha;
    target.a = outAlpha;
}

void Image::padTransparentColour() {
    // Grows the coloured region one ring per pass; pixels never reached keep the
    // average colour of the picture.
    constexpr int passes = 16;
    std::vector<char> known(pixels.size());
    Rgba average{0.0f, 0.0f, 0.0f, 0.0f};
    float weight = 0.0f;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        known[i] = pixels[i].a > 0.0f;
        // Weighted by alpha, so faint edge pixels count little towards the average.
        average.r += pixels[i].r * pixels[i].a;
        average.g += pixels[i].g * pixels[i].a;
        average.b += pixels[i].b * pixels[i].a;
        weight += pixels[i].a;
    }
    std::vector<std::size_t> ring;
    std::vector<Rgba> ringColours;
    for (int pass = 0; pass < passes; ++pass) {
        ring.clear();
        ringColours.clear();
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                if (known[index(x, y)]) {
                    continue;
                }
                Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
                int count = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, rows - 1); ++ny) {
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, columns - 1); ++nx) {
                        // Also leaves out the pixel itself, which is not known yet.
                        if (known[index(nx, ny)]) {
                            const Rgba& n = pixels[index(nx, ny)];
                            sum.r += n.r;
                            sum.g += n.g;
                            sum.b += n.b;
                            ++count;
                        }
                    }
                }
                if (count > 0) {
                    ring.push_back(index(x, y));
                    ringColours.push_back({sum.r / count, sum.g / count, sum.b / count, 0.0f});
                }
            }
        }
        // Written only after the scan; marking pixels during it would let a colour run on to the
        // right and downwards within one pass.
        for (std::size_t i = 0; i < ring.size(); ++i) {
            pixels[ring[i]] = ringColours[i];
            known[ring[i]] = 1;
        }
    }
    // In a fully transparent picture the weight is 0 and the average stays at zero, which every
    // pixel then receives.
    if (weight > 0.0f) {
        average = {average.r / weight, average.g / weight, average.b / weight, 0.0f};
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (!known[i]) {
            pixels[i] = average;
        }
    }
}
