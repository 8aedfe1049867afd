/*
 * Looks up a vossik kind's traits by its number in one constant table; the lookups by enum value
 * and by name both go through the same linear search.
 */
#include "levels/vossiks/vossik_kind.h"

#include <array>

namespace pv::levels {

namespace {

// Rows are found by their kind field, not by position: kind 9 sits at index 7 and kind 10 at index
// 8, since 7 and 8 are no kinds.
constexpr std::array<VossikKindTraits, 9> kKinds = {{
    {VossikKind::Sweep, "SweepVossik", AimMotion::Sweep, SlideMotion::None, false, false},
    {VossikKind::Step, "StepVossik", AimMotion::Step, SlideMotion::None, false, false},
    {VossikKind::SideSlide, "SideSlideVossik", AimMotion::None, SlideMotion::Sideways, false, false},
    {VossikKind::Lift, "LiftVossik", AimMotion::None, SlideMotion::Lift, false, false},
    {VossikKind::Drift, "DriftVossik", AimMotion::None, SlideMotion::None, true, false},
    {VossikKind::Spinning, "SpinningVossik", AimMotion::None, SlideMotion::None, false, true},
    {VossikKind::Ratchet, "RatchetVossik", AimMotion::Ratchet, SlideMotion::None, false, false},
    {VossikKind::Fixed, "FixedVossik", AimMotion::None, SlideMotion::None, false, false},
    {VossikKind::FixedToo, "FixedVossik", AimMotion::None, SlideMotion::None, false, false},
}};

}  // namespace

const VossikKindTraits* kindTraits(int vossikType) {
  for (const VossikKindTraits& t : kKinds)
    if (static_cast<int>(t.kind) == vossikType) return &t;
  return nullptr;
}

// The kind must have a row in the table, because the lookup's result is dereferenced without a
// null check.
const VossikKindTraits& traitsOf(VossikKind kind) { return *kindTraits(static_cast<int>(kind)); }

std::string kindName(int vossikType) {
  const VossikKindTraits* t = kindTraits(vossikType);
  return t ? t->name : "no kind";
}

}  // namespace pv::levels
