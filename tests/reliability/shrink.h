/*
 * Shortens a failing sequence by calling fails on ever shorter candidates, keeping each candidate
 * that still fails. The whole input is never retried, so it is taken as failing. Each call counts
 * against the try limit, and the clock counts against the time limit. When either runs out, the
 * shortest sequence kept so far is returned, and triesUsed, if given, receives the count.
 */
#pragma once

// Shortens a failing sequence of events to one that still fails, by delta
// debugging: first the shortest failing tail (most faults need only recent
// history), then removing ever smaller chunks until no single event can go.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace reliability {

struct ShrinkBudget {
    int maxTries = 2000;
    std::chrono::seconds maxTime {300};
};

template<class T>
std::vector<T> Shrink(std::vector<T> items, const std::function<bool(const std::vector<T>&)>& fails,
    ShrinkBudget budget = {}, int* triesUsed = nullptr)
{
    const auto deadline = std::chrono::steady_clock::now() + budget.maxTime;
    int tries = 0;
    auto stillFails = [&](const std::vector<T>& candidate) {
        ++tries;
        return fails(candidate);
    };
    auto outOfBudget
        = [&] { return tries >= budget.maxTries || std::chrono::steady_clock::now() > deadline; };

    // Tails of 1, 2, 4, 8 and so on are tried, always shorter than the whole; the first that fails
    // replaces the sequence, and if none fails the sequence stays whole.
    for (std::size_t tail = 1; tail < items.size() && !outOfBudget(); tail *= 2) {
        std::vector<T> candidate(items.end() - static_cast<std::ptrdiff_t>(tail), items.end());
        if (stillFails(candidate)) {
            items = std::move(candidate);
            break;
        }
    }

    std::size_t parts = 2;
    while (items.size() >= 2 && !outOfBudget()) {
        // Chunks round up: 7 events in 2 parts remove events 0-3, then 4-6.
        const std::size_t chunk = (items.size() + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < items.size() && !outOfBudget(); start += chunk) {
            std::vector<T> without(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(items.size(), start + chunk);
            without.insert(without.end(), items.begin() + static_cast<std::ptrdiff_t>(end), items.end());
            if (!without.empty() && stillFails(without)) {
                items = std::move(without);
                // After a removal the split eases by one part, never below two.
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // With one event per part and none removable, no single event can go.
            if (parts >= items.size())
                break;
            parts = std::min(parts * 2, items.size());
        }
    }
    if (triesUsed)
        *triesUsed = tries;
    return items;
}

} // namespace reliability
