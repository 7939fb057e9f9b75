#pragma once

// The X selections a paste can come from, and the ways a user pastes into a
// box. Plain C++, so that the reliability model can name them too.

namespace testsupport {

enum class Selection { Clipboard, Primary };

// The keys, the box's edit menu, and a middle click, which pastes PRIMARY.
enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu, MiddleClick };

} // namespace testsupport
