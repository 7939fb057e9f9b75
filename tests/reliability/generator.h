#pragma once

// The random events and the random source's values, drawn from a seed so
// that a seed means the same sequence everywhere.

#include "event.h"
#include "model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reliability {

// A small, fixed generator, so a seed means the same sequence everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next();
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t m_state;
};

// Values for the random source: mostly uniform, often on the edges of a
// level (0, just under 1, exact sixths), and sometimes the same three
// levels again, so Random meets a pass that moves no slider.
class DrawSource {
public:
    explicit DrawSource(std::uint64_t seed = 0)
        : m_rng(seed)
    {
    }
    double next();

private:
    Rng m_rng;
    std::vector<double> m_lastTriple;
    std::vector<double> m_thisTriple;
    bool m_repeating = false;
};

class Generator {
public:
    // With realDisplay, events that only a real X11 display can play are
    // mixed in; without, the sequence is the same as it always was.
    explicit Generator(std::uint64_t seed, bool realDisplay = false)
        : m_rng(seed)
        , m_realDisplay(realDisplay)
    {
    }
    Event next(const Model& model);

private:
    Event click(const Model& model);
    Event sliderClick(const Model& model);
    Event displayOnly(const Model& model);
    Via pasteVia(bool middleClick);
    std::string typed();
    std::string pasted();
    std::string pastedOfAnySize();

    Rng m_rng;
    bool m_realDisplay = false;
    long m_count = 0;
};

} // namespace reliability
