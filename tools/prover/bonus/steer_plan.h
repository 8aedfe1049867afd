#pragma once

#include <string>
#include <vector>

#include "bonus/steering.h"
#include "tools/prover/bonus/course_model.h"

namespace pv::prover {

/// A change of the held half at a launched frame: a press of a half, or the release.
struct SteerChange {
  int frame = 0;  // launched frame, 1 = the first
  bonus::SteerState to = bonus::SteerState::None;
};

/// A way to steer a course, with what the course model says it earns.
struct SteerPlan {
  bool found = false;
  std::vector<SteerChange> changes;
  int bananas = 0;
};

/// What a plan does in the course model.
struct PlanRun {
  bool hitLog = false;
  int bananas = 0;
};
PlanRun runPlan(const CourseModel& model, const std::vector<SteerChange>& changes, double margin);

/// Searches, frame by frame, for steering that keeps `margin` points from every log and
/// takes as many bananas as it can. A press is held and a release left alone for at least
/// `minHold` frames, the way a person plays. `beam` states are kept per frame.
SteerPlan searchPlan(const CourseModel& model, double margin, int minHold, int beam);

/// Whether every change of the plan can come a frame earlier or later and still keep
/// `margin` from the logs.
bool robust(const CourseModel& model, const std::vector<SteerChange>& changes, double margin);

}  // namespace pv::prover
