#pragma once

#include "randomsource.h"

#include <deque>

// Hands out the values a test scripts, in order, then zeros; counts the draws.
class ScriptedRandom final : public picker::RandomSource {
public:
    double next() override
    {
        ++taken;
        if (values.empty())
            return 0.0;
        const double value = values.front();
        values.pop_front();
        return value;
    }

    std::deque<double> values;
    int taken = 0;
};
