#include "randomsource.h"

namespace picker {

double DefaultRandomSource::next()
{
    // 53 random bits, built by hand so the sequence does not depend on how a
    // standard library implements its distributions.
    const std::uint64_t high = m_engine() >> 5;
    const std::uint64_t low = m_engine() >> 6;
    return static_cast<double>(high * 67108864u + low) / 9007199254740992.0;
}

} // namespace picker
