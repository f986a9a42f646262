/*
 * Measures how well a texture tiles by comparing the colour jump across its wrap-around edges with
 * the jumps between neighbouring lines inside it. Pixel differences are averaged along a whole
 * column or row.
 */
#include "SeamMeasure.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

double pixelStep(const Pixel& a, const Pixel& b) {
    return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
}

double columnStep(const LoadedImage& image, int left, int right) {
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        sum += pixelStep(image.at(left, y), image.at(right, y));
    }
    return sum / image.height();
}

double rowStep(const LoadedImage& image, int top, int bottom) {
    double sum = 0.0;
    for (int x = 0; x < image.width(); ++x) {
        sum += pixelStep(image.at(x, top), image.at(x, bottom));
    }
    return sum / image.width();
}

double ninetyNinthPercentile(std::vector<double> values) {
    // For 255 steps the rank is 252, counted from zero. The list must not be empty, so an image
    // needs at least two columns and two rows.
    const auto rank = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

}  // namespace

SeamSteps measureSeams(const LoadedImage& image) {
    std::vector<double> columns;
    for (int x = 0; x + 1 < image.width(); ++x) {
        columns.push_back(columnStep(image, x, x + 1));
    }
    std::vector<double> rows;
    for (int y = 0; y + 1 < image.height(); ++y) {
        rows.push_back(rowStep(image, y, y + 1));
    }
    // When tiled, the last column meets the first and the last row meets the first.
    return {columnStep(image, image.width() - 1, 0), rowStep(image, image.height() - 1, 0),
            ninetyNinthPercentile(columns), ninetyNinthPercentile(rows)};
}
