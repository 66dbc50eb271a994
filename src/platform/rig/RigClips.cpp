/*
 * Holds the rig's motion as constant tables and hands them out by reference. Each row names a
 * bone, a channel and keys spread evenly over the clip, so a key's time follows from the duration
 * and the number of keys in its own row, and rows of one clip may differ in length. ForState picks
 * the clip for a looping state, while Slash, BowShot and Flinch return the one-shots. The clips
 * own vectors and are built during static initialisation, so they are to be read only after that
 * has finished. They are shared and never change afterwards.
 */
#include "platform/rig/RigClips.h"

namespace platform {
namespace {

using B = RigBone;
// Keys on this channel are degrees from the bone's rest angle, while those on X and Y are world
// units from its rest place. That is why the offsets below are small fractions and the turns whole
// numbers.
constexpr RigChannel R = RigChannel::ROTATION;
constexpr RigChannel X = RigChannel::OFFSET_X;
constexpr RigChannel Y = RigChannel::OFFSET_Y;

// The braces fill RigClip's fields in the order they are declared: duration, loop, tracks.
// Reordering those fields means changing Loop and Once as well. The tracks come in by value and
// are moved on, so the key lists are not copied again here.
RigClip Loop(float duration, std::vector<RigTrack> tracks) { return {duration, true, std::move(tracks)}; }
// With loop off, the first key sits at time 0 and the last at the full duration, so five keys over
// 1 s are 0.25 s apart. In a Loop clip five keys would be 0.2 s apart, because the way back to the
// first key takes a share too.
RigClip Once(float duration, std::vector<RigTrack> tracks) { return {duration, false, std::move(tracks)}; }

// Breathing moves the torso and not the hips, so the hips stay at rest and the legs hold still on
// one key each. A two-key row swings there and back: the torso is highest at 1.2 s and down again
// at 2.4 s. The single-key leg rows still matter, because Blend writes only the channels a clip
// lists and would otherwise leave the legs as the pose had them.
const RigClip IDLE = Loop(2.4f, {
                                    {B::TORSO, Y, {0.0f, 0.008f}},
                                    {B::TORSO, R, {0, 1.2f}},
                                    {B::HEAD, R, {0, 1.5f, 0, -1.0f}},
                                    {B::FRONT_UPPER_ARM, R, {8, 11}},
                                    {B::FRONT_LOWER_ARM, R, {18, 22}},
                                    {B::BACK_UPPER_ARM, R, {-6, -3}},
                                    {B::BACK_LOWER_ARM, R, {12, 15}},
                                    {B::FRONT_UPPER_LEG, R, {5}},
                                    {B::FRONT_LOWER_LEG, R, {-3}},
                                    {B::BACK_UPPER_LEG, R, {-5}},
                                    {B::BACK_LOWER_LEG, R, {-2}},
                                });

// A crouch that pulses once in 1.2 s. The hips sink from -0.05 to -0.062 in step with the deeper
// knee bend, -36 to -40 in front and -24 to -28 behind. Hips and legs have to be tuned together,
// or the feet drift off the ground.
const RigClip READY = Loop(1.2f, {
                                     {B::HIPS, Y, {-0.05f, -0.062f}},
                                     {B::TORSO, R, {-7, -5}},
                                     {B::HEAD, R, {5, 4}},
                                     {B::FRONT_UPPER_LEG, R, {24, 26}},
                                     {B::FRONT_LOWER_LEG, R, {-36, -40}},
                                     {B::BACK_UPPER_LEG, R, {-16, -18}},
                                     {B::BACK_LOWER_LEG, R, {-24, -28}},
                                     {B::FRONT_UPPER_ARM, R, {38, 42}},
                                     {B::FRONT_LOWER_ARM, R, {52, 55}},
                                     {B::BACK_UPPER_ARM, R, {22, 25}},
                                     {B::BACK_LOWER_ARM, R, {50, 52}},
                                 });

// One full stride, two steps, with eight keys 0.1125 s apart. Each back limb row is the matching
// front row shifted by four keys, half a cycle: the front thigh starts at 24 and the back thigh
// reaches 24 at key 4. The arms swing against the leg of the same side, so the front arm is at -14
// while the front thigh is at 24. The hips are lowest at keys 0 and 4, where the legs are spread
// widest, and highest at keys 2 and 6, where the thighs pass each other. An edit to one side needs
// the same edit, shifted, on the other.
const RigClip WALK = Loop(0.9f, {
                                    {B::HIPS, Y, {-0.028f, -0.01f, 0.0f, -0.01f, -0.028f, -0.01f, 0.0f, -0.01f}},
                                    {B::TORSO, R, {-3, -2, -3, -2}},
                                    {B::HEAD, R, {2, 1, 2, 1}},
                                    {B::FRONT_UPPER_LEG, R, {24, 17, 0, -17, -24, -17, 0, 17}},
                                    {B::FRONT_LOWER_LEG, R, {-5, -4, -6, -10, -22, -46, -40, -16}},
                                    {B::BACK_UPPER_LEG, R, {-24, -17, 0, 17, 24, 17, 0, -17}},
                                    {B::BACK_LOWER_LEG, R, {-22, -46, -40, -16, -5, -4, -6, -10}},
                                    {B::FRONT_UPPER_ARM, R, {-14, -9, 4, 17, 22, 17, 4, -9}},
                                    {B::FRONT_LOWER_ARM, R, {12, 14, 20, 27, 30, 27, 20, 14}},
                                    {B::BACK_UPPER_ARM, R, {22, 17, 4, -9, -14, -9, 4, 17}},
                                    {B::BACK_LOWER_ARM, R, {30, 27, 20, 14, 12, 14, 20, 27}},
                                });

// Built like WALK, with the back limbs four keys behind the front ones, but with keys 0.075 s
// apart and wider swings. The hips stay below their rest height all the way, from -0.065 with the
// legs spread to -0.02 as the thighs pass. The weapon row follows the front arm: it turns
// furthest, -55, at key 4, where that upper arm is furthest forward at 42.
const RigClip RUN = Loop(0.6f, {
                                   {B::HIPS, Y, {-0.065f, -0.035f, -0.02f, -0.035f, -0.065f, -0.035f, -0.02f, -0.035f}},
                                   {B::TORSO, R, {-13, -11}},
                                   {B::HEAD, R, {8, 6}},
                                   {B::FRONT_UPPER_LEG, R, {45, 33, 5, -23, -35, -23, 5, 33}},
                                   {B::FRONT_LOWER_LEG, R, {-15, -10, -16, -36, -70, -96, -86, -45}},
                                   {B::BACK_UPPER_LEG, R, {-35, -23, 5, 33, 45, 33, 5, -23}},
                                   {B::BACK_LOWER_LEG, R, {-70, -96, -86, -45, -15, -10, -16, -36}},
                                   {B::FRONT_UPPER_ARM, R, {-38, -26, 2, 30, 42, 30, 2, -26}},
                                   {B::FRONT_LOWER_ARM, R, {70, 74, 80, 84, 80, 74, 70, 68}},
                                   {B::BACK_UPPER_ARM, R, {42, 30, 2, -26, -38, -26, 2, 30}},
                                   {B::BACK_LOWER_ARM, R, {80, 74, 70, 68, 70, 74, 80, 84}},
                                   // The blade trails forward so the swinging arm never lays it across the face.
                                   {B::WEAPON, R, {-25, -30, -40, -50, -55, -50, -40, -30}},
                               });

// A tucked pose that drifts slightly between two keys, so it can be held for any time in the air.
// The hips move by only 0.01, so the clip itself does not lift the figure.
const RigClip JUMP = Loop(0.5f, {
                                    {B::HIPS, Y, {0.0f, 0.01f}},
                                    {B::TORSO, R, {-4, -6}},
                                    {B::HEAD, R, {4, 6}},
                                    {B::FRONT_UPPER_LEG, R, {55, 60}},
                                    {B::FRONT_LOWER_LEG, R, {-72, -78}},
                                    {B::BACK_UPPER_LEG, R, {8, 4}},
                                    {B::BACK_LOWER_LEG, R, {-48, -54}},
                                    {B::FRONT_UPPER_ARM, R, {62, 68}},
                                    {B::FRONT_LOWER_ARM, R, {38, 42}},
                                    {B::BACK_UPPER_ARM, R, {-40, -46}},
                                    {B::BACK_LOWER_ARM, R, {30, 34}},
                                    // Sword held up and forward, clear of the head.
                                    {B::WEAPON, R, {-55, -58}},
                                });

// Four keys 0.225 s apart, with the back limbs two keys behind the front ones. Opposite limbs
// reach together: at key 0 the front arm is up at 165 while the back thigh is raised to 50, and at
// key 2 the sides have swapped. The hips rise by 0.03 at keys 1 and 3, once for each pull.
const RigClip CLIMB = Loop(0.9f, {
                                     {B::HIPS, Y, {0.0f, 0.03f, 0.0f, 0.03f}},
                                     {B::FRONT_UPPER_ARM, R, {165, 145, 125, 145}},
                                     {B::FRONT_LOWER_ARM, R, {-10, 10, 30, 10}},
                                     {B::BACK_UPPER_ARM, R, {125, 145, 165, 145}},
                                     {B::BACK_LOWER_ARM, R, {30, 10, -10, 10}},
                                     {B::FRONT_UPPER_LEG, R, {10, 30, 50, 30}},
                                     {B::FRONT_LOWER_LEG, R, {-20, -45, -70, -45}},
                                     {B::BACK_UPPER_LEG, R, {50, 30, 10, 30}},
                                     {B::BACK_LOWER_LEG, R, {-70, -45, -20, -45}},
                                     {B::HEAD, R, {8}},
                                 });

// Staggers, falls on its back and lies still, flat on the ground the feet stood on; the
// last key holds.
const RigClip DEATH = Once(1.0f, {
                                     {B::HIPS, R, {0, -8, 40, 92, 88}},
                                     {B::HIPS, Y, {0.0f, 0.03f, -0.3f, -0.86f, -0.82f}},
                                     {B::HIPS, X, {0.0f, 0.02f, -0.08f, -0.16f, -0.16f}},
                                     {B::TORSO, R, {0, -6, 6, 0, 0}},
                                     {B::HEAD, R, {0, 16, -10, 6, 2}},
                                     {B::FRONT_UPPER_ARM, R, {0, 30, 110, 100, 96}},
                                     {B::FRONT_LOWER_ARM, R, {0, 20, 12, 2, 0}},
                                     {B::BACK_UPPER_ARM, R, {0, 40, 130, 124, 120}},
                                     {B::BACK_LOWER_ARM, R, {0, 10, 20, 4, 2}},
                                     {B::FRONT_UPPER_LEG, R, {0, 10, 30, 8, 5}},
                                     {B::FRONT_LOWER_LEG, R, {0, -20, -30, -6, -5}},
                                     {B::BACK_UPPER_LEG, R, {0, -10, 20, 14, 12}},
                                     {B::BACK_LOWER_LEG, R, {0, -10, -40, -12, -10}},
                                     {B::WEAPON, R, {0, 0, 30, 60, 58}},
                                 });

// The legs hold one key each while the hips and arms sway a little, so the guard looks alive
// without the stance shifting. There is no head or weapon row, so those bones keep the turn the
// pose already had.
const RigClip SHIELD_BLOCK = Loop(1.0f, {
                                            {B::HIPS, Y, {-0.06f, -0.07f}},
                                            {B::TORSO, R, {-8, -7}},
                                            {B::FRONT_UPPER_LEG, R, {25}},
                                            {B::FRONT_LOWER_LEG, R, {-40}},
                                            {B::BACK_UPPER_LEG, R, {-15}},
                                            {B::BACK_LOWER_LEG, R, {-26}},
                                            {B::FRONT_UPPER_ARM, R, {70, 73}},
                                            {B::FRONT_LOWER_ARM, R, {60, 63}},
                                            {B::BACK_UPPER_ARM, R, {55, 58}},
                                            {B::BACK_LOWER_ARM, R, {70, 72}},
                                        });

// The hips and leg rows match SHIELD_BLOCK key for key, so going from one guard to the other
// leaves the stance alone; change them in both. Here the front arm is raised higher, to 100, and
// the weapon is turned with it by 75 to 78 degrees.
const RigClip WEAPON_BLOCK = Loop(1.0f, {
                                            {B::HIPS, Y, {-0.06f, -0.07f}},
                                            {B::TORSO, R, {-6, -5}},
                                            {B::FRONT_UPPER_LEG, R, {25}},
                                            {B::FRONT_LOWER_LEG, R, {-40}},
                                            {B::BACK_UPPER_LEG, R, {-15}},
                                            {B::BACK_LOWER_LEG, R, {-26}},
                                            {B::FRONT_UPPER_ARM, R, {100, 103}},
                                            {B::FRONT_LOWER_ARM, R, {70, 72}},
                                            {B::WEAPON, R, {75, 78}},
                                            {B::BACK_UPPER_ARM, R, {30}},
                                            {B::BACK_LOWER_ARM, R, {60}},
                                        });

// Leans away from a blow coming from the front. The figure faces right, so the negative hip offset
// moves it back and the positive torso turn tips it backwards, while the head turns 6 to 8 degrees
// the other way to stay nearer level.
const RigClip EVASION = Loop(0.8f, {
                                       {B::HIPS, X, {-0.05f, -0.06f}},
                                       {B::HIPS, Y, {-0.04f, -0.05f}},
                                       {B::TORSO, R, {12, 15}},
                                       {B::HEAD, R, {-6, -8}},
                                       {B::FRONT_UPPER_LEG, R, {22}},
                                       {B::FRONT_LOWER_LEG, R, {-12}},
                                       {B::BACK_UPPER_LEG, R, {-30}},
                                       {B::BACK_LOWER_LEG, R, {-24}},
                                       {B::FRONT_UPPER_ARM, R, {-20, -24}},
                                       {B::FRONT_LOWER_ARM, R, {30}},
                                       {B::BACK_UPPER_ARM, R, {-35, -40}},
                                       {B::BACK_LOWER_ARM, R, {25}},
                                   });

// Rows run at different rhythms within the same second. The hips and arms repeat every two keys,
// so they beat twice, while the torso and head sway from side to side once. The legs take turns:
// the front knee is up at key 0 and the back one at key 2, half a second later.
const RigClip DANCE = Loop(1.0f, {
                                     {B::HIPS, Y, {0.0f, -0.05f, 0.0f, -0.05f}},
                                     {B::TORSO, R, {-6, 0, 6, 0}},
                                     {B::HEAD, R, {-8, 0, 8, 0}},
                                     {B::FRONT_UPPER_ARM, R, {150, 110, 150, 110}},
                                     {B::FRONT_LOWER_ARM, R, {20, 50, 20, 50}},
                                     {B::BACK_UPPER_ARM, R, {40, 150, 40, 150}},
                                     {B::BACK_LOWER_ARM, R, {60, 20, 60, 20}},
                                     {B::FRONT_UPPER_LEG, R, {30, 8, 0, 8}},
                                     {B::FRONT_LOWER_LEG, R, {-50, -16, -4, -16}},
                                     {B::BACK_UPPER_LEG, R, {0, 8, 30, 8}},
                                     {B::BACK_LOWER_LEG, R, {-4, -16, -50, -16}},
                                 });

// Raise the blade high behind the head, sweep it over the top and down in front, follow
// through. The blade passes in front between 0.15 and 0.3 s, while the hero's blow counts.
const RigClip SLASH = Once(0.42f, {
                                      {B::FRONT_UPPER_ARM, R, {20, 95, 155, 115, 50, 20, 15, 15}},
                                      {B::FRONT_LOWER_ARM, R, {20, 30, 30, 10, 0, 5, 15, 20}},
                                      {B::WEAPON, R, {0, -25, -70, -70, -70, -75, -40, 0}},
                                      {B::TORSO, R, {0, 5, 8, 0, -10, -12, -6, 0}},
                                      {B::HEAD, R, {0, 3, 4, 0, -4, -4, -2, 0}},
                                      {B::BACK_UPPER_ARM, R, {-5, -20, -28, 0, 25, 30, 15, 5}},
                                      {B::BACK_LOWER_ARM, R, {15, 25, 30, 35, 40, 30, 20, 15}},
                                  });

// Bow arm out a little below the shoulder (the arrow leaves at chest height, low enough
// to hit a crate), draw to the cheek, let go at 0.2 s, follow through, lower the bow.
const RigClip BOW_SHOT = Once(
    0.75f, {
               {B::FRONT_UPPER_ARM, R, {10, 55, 74, 77, 77, 77, 77, 77, 76, 74, 68, 56, 42, 28, 17, 10}},
               {B::FRONT_LOWER_ARM, R, {10, 5, 0, 0, 0, 0, 0, 0, 0, 2, 5, 8, 10, 10, 10, 10}},
               {B::BOW, R, {0, -52, -74, -77, -77, -77, -77, -77, -76, -75, -68, -55, -40, -25, -10, 0}},
               {B::BACK_UPPER_ARM, R, {0, 35, -5, -70, -110, -118, -115, -105, -90, -75, -58, -42, -28, -15, -6, 0}},
               {B::BACK_LOWER_ARM, R, {10, 15, 90, 150, 120, 95, 85, 75, 65, 55, 45, 35, 25, 18, 12, 10}},
               {B::TORSO, R, {0, -2, -3, -3, -1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
               {B::HEAD, R, {0, 2, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0}},
           });

// Rocks back from the blow and recovers.
const RigClip FLINCH = Once(0.35f, {
                                       {B::TORSO, R, {0, 11, 6, 2, 0}},
                                       {B::HEAD, R, {0, 15, 7, 2, 0}},
                                       {B::HIPS, X, {0.0f, -0.04f, -0.025f, -0.01f, 0.0f}},
                                       {B::FRONT_UPPER_ARM, R, {0, 16, 8, 2, 0}},
                                       {B::BACK_UPPER_ARM, R, {0, 22, 10, 3, 0}},
                                   });

}  // namespace

// The returned reference is to a shared clip that lasts as long as the program, so callers can
// keep it without copying.
const RigClip& RigClips::ForState(AnimationState state) {
  // There is no default label, which lets the compiler warn when a new state has no case here.
  switch (state) {
    case AnimationState::IDLE:
      return IDLE;
    case AnimationState::READY:
      return READY;
    case AnimationState::WALK:
      return WALK;
    case AnimationState::RUN:
      return RUN;
    case AnimationState::JUMP:
      return JUMP;
    case AnimationState::CLIMB:
      return CLIMB;
    // The one clip in this switch that does not loop. Past 1 s the phase stays clamped at 1, so
    // the last key holds and the hips rest at 88 degrees, after tipping to 92 at 0.75 s. As a
    // loop, the body would stand up again.
    case AnimationState::DEATH:
      return DEATH;
    case AnimationState::SHIELD_BLOCK:
      return SHIELD_BLOCK;
    case AnimationState::WEAPON_BLOCK:
      return WEAPON_BLOCK;
    case AnimationState::EVASION:
      return EVASION;
    case AnimationState::DANCE:
      return DANCE;
  }
  // Reached only by a number cast to the enum that names no state, such as 6, as the values have
  // gaps.
  return IDLE;
}

const RigClip& RigClips::Slash() { return SLASH; }
// Sixteen keys over 0.75 s fall 0.05 s apart, which puts BOW_RELEASE, 0.2 s, on key 4. Changing
// the duration or the number of keys moves the visible release, so the constant has to follow. The
// bow turns against the front arm, -77 to its 77 from key 3 to key 7, to keep its aim while the
// arm is raised.
const RigClip& RigClips::BowShot() { return BOW_SHOT; }
// Every row starts and ends at 0, which it must, because Add lays the values on top of the pose
// and anything else would make the figure jump at the start or the end. The keys are 0.0875 s
// apart, so the recoil peaks at the second key, with the head at 15 and the torso at 11, and then
// fades.
const RigClip& RigClips::Flinch() { return FLINCH; }

}  // namespace platform
