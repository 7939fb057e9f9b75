#pragma once

namespace picker {

// The grid commands, one a button: each recolours every box at once.
enum class Command { White, Black, Grey, Random, Reset };

} // namespace picker
