// How fair the seeded valleys are against the classic one: for each of the
// first N seeds (default 1000), the nearest spawn point's distance from the
// start and how long a standing player lasts there at each difficulty, as a
// share of the classic valley's round. Prints the spread of both.
#include "rules/IdleRound.h"
#include "rules/Valley.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double nearestSpawn(const Valley& valley) {
    double nearest = 1e9;
    for (const SpawnPoint& spawn : valley.spawnPoints())
        nearest = std::min(nearest, std::hypot(spawn.x - valley.startSpot().x, spawn.z - valley.startSpot().z));
    return nearest;
}

double at(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void printSpread(const char* name, const std::vector<double>& values, double low, double high) {
    const auto outside = std::count_if(values.begin(), values.end(), [&](double v) { return v < low || v > high; });
    std::printf("%-22s min %6.2f  p5 %6.2f  median %6.2f  p95 %6.2f  max %6.2f  outside [%.2f, %.2f]: %ld\n", name,
                at(values, 0.0), at(values, 0.05), at(values, 0.5), at(values, 0.95), at(values, 1.0), low, high,
                static_cast<long>(outside));
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 1000;
    const Valley classic = Valley::classic();
    std::printf("classic valley: nearest spawn %.2f from the start\n", nearestSpawn(classic));
    std::vector<double> nearest;
    const auto started = std::chrono::steady_clock::now();
    for (int seed = 0; seed < seeds; ++seed) nearest.push_back(nearestSpawn(Valley::seeded(static_cast<std::uint32_t>(seed))));
    const std::chrono::duration<double> made = std::chrono::steady_clock::now() - started;
    std::printf("%d seeded valleys made in %.2f s (%.1f ms each)\n", seeds, made.count(), 1000.0 * made.count() / seeds);
    printSpread("nearest spawn", nearest, nearestSpawn(classic), 1e9);
    for (std::size_t d = 0; d < difficultyNames.size(); ++d) {
        const Difficulty difficulty = static_cast<Difficulty>(d);
        const double classicSeconds = IdleRound::seconds(classic, difficulty);
        std::vector<double> shares;
        for (int seed = 0; seed < seeds; ++seed)
            shares.push_back(IdleRound::seconds(Valley::seeded(static_cast<std::uint32_t>(seed)), difficulty) /
                             classicSeconds);
        std::printf("%s: classic round %.2f s\n", difficultyNames[d], classicSeconds);
        printSpread("  round / classic", shares, 0.8, 1.25);
    }
    return 0;
}
