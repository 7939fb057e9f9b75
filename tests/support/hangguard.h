#pragma once

// How long a test waits for something that must come before it calls it a
// hang. Only a guard: the tests wait for what they expect, and a loaded
// machine, or the sanitizer build, may be slow, never this slow. The scripted
// tests wait the same minute (HANG_GUARD in session.sh and session.py).
inline constexpr int kHangGuardMs = 60000;
