#pragma once

#include <cstdint>
#include <random>

namespace picker {

// Values uniform in [0, 1), one per call.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

// Never seeded by the program, so every run draws the same sequence.
class DefaultRandomSource final : public RandomSource {
public:
    double next() override;

private:
    std::mt19937 m_engine; // default-constructed: the standard's fixed seed
};

} // namespace picker
