#pragma once

namespace engine {

/// The game clock advances exactly this many milliseconds per frame, in every backend.
inline constexpr double kFrameMs = 1000.0 / 30.0;
inline constexpr int kFramesPerSecond = 30;

/// Who registered a timer, tween or listener. Scenes get their own owner id, so that their
/// teardown can be checked and enforced; 0 is the engine itself.
using OwnerId = unsigned;

}  // namespace engine
