/*
 * Holds the rest pose of the rig as a fixed table with one row per bone, and a parallel table of
 * names. Both are indexed by the numeric value of RigBone, so their rows must stay in the enum's
 * order. A position is relative to the parent bone, so a place in the view is the sum up the
 * chain: the front knee rests at 0.74 + 0.04 - 0.37 = 0.41 above the feet.
 */
#include "platform/rig/RigSkeleton.h"

#include <array>

namespace platform {
namespace {

using B = RigBone;

// Order: far arm and leg behind the body, near leg, body, head, then the near arm
// with what it holds under the hand.
constexpr std::array<BoneLayout, RIG_BONE_COUNT> LAYOUT{{
    {B::HIPS, B::HIPS, {0.0f, 0.74f}, 0, nullptr, 0, false},
    {B::TORSO, B::HIPS, {0.0f, 0.0f}, 0, "torso", 7, false},
    {B::HEAD, B::TORSO, {0.02f, 0.42f}, 0, "head", 8, false},
    {B::BACK_UPPER_ARM, B::TORSO, {-0.04f, 0.37f}, 0, "arm_upper", 1, true},
    {B::BACK_LOWER_ARM, B::BACK_UPPER_ARM, {0.0f, -0.21f}, 0, "arm_lower", 2, true},
    {B::FRONT_UPPER_ARM, B::TORSO, {0.02f, 0.37f}, 0, "arm_upper", 10, false},
    {B::FRONT_LOWER_ARM, B::FRONT_UPPER_ARM, {0.0f, -0.21f}, 0, "arm_lower", 11, false},
    {B::BACK_UPPER_LEG, B::HIPS, {-0.05f, 0.04f}, 0, "leg_upper", 3, true},
    {B::BACK_LOWER_LEG, B::BACK_UPPER_LEG, {0.0f, -0.37f}, 0, "leg_lower", 4, true},
    {B::FRONT_UPPER_LEG, B::HIPS, {0.06f, 0.04f}, 0, "leg_upper", 5, false},
    {B::FRONT_LOWER_LEG, B::FRONT_UPPER_LEG, {0.0f, -0.37f}, 0, "leg_lower", 6, false},
    {B::WEAPON, B::FRONT_LOWER_ARM, {0.0f, -0.2f}, -70, nullptr, 9, false},
    {B::BOW, B::FRONT_LOWER_ARM, {0.0f, -0.2f}, 0, nullptr, 9, false},
    {B::BACK_ITEM, B::TORSO, {-0.1f, 0.22f}, 0, "back", 0, false},
}};

// A bone added to RigBone needs its name at the same index here; a forgotten one at the end would
// leave a null pointer.
constexpr std::array<const char*, RIG_BONE_COUNT> NAMES{
    "Hips",         "Torso",        "Head",          "BackUpperArm",  "BackLowerArm", "FrontUpperArm", "FrontLowerArm",
    "BackUpperLeg", "BackLowerLeg", "FrontUpperLeg", "FrontLowerLeg", "Weapon",       "Bow",           "BackItem",
};

}  // namespace

// The row is picked by index, not by its bone field; at() throws for COUNT or anything beyond it.
const BoneLayout& RigSkeleton::Layout(RigBone bone) { return LAYOUT.at(static_cast<size_t>(bone)); }

const char* RigSkeleton::BoneName(RigBone bone) { return NAMES.at(static_cast<size_t>(bone)); }

}  // namespace platform
