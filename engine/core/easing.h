#pragma once

namespace engine {

/// Easings are plain functions of progress: they map t in [0, 1] to eased progress.
enum class Easing { Linear, InOutExpo, OutQuad, InQuad, InOutQuad, OutExpo };

double ease(Easing easing, double t);

}  // namespace engine
