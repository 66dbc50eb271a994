/*
 * Keeps the fixed table of figure skins and looks them up by exact, case-sensitive name. The
 * results point into static data, so they stay valid for the whole run.
 */
#include "platform/rig/RigSkin.h"

#include <array>

namespace platform {
namespace {

constexpr std::array<RigSkin, 6> SKINS{{
    {"hero", 1.0f, "sword_1", "bow_1", false},
    {"cowboy", 1.0f, "sword_2", "bow_1", false},
    {"calvo", 1.06f, "sword_3", "bow_1", false},
    {"santa", 1.02f, "sword_1", "bow_1", true},
    {"enemy_melee", 0.94f, "club_1", "bow_1", false},
    {"enemy_archer", 0.98f, "dagger_1", "bow_1", true},
}};

}  // namespace

// A linear scan is enough for six rows.
const RigSkin* RigSkins::Find(std::string_view name) {
  for (const RigSkin& skin : SKINS) {
    if (name == skin.name) return &skin;
  }
  return nullptr;
}

std::span<const RigSkin> RigSkins::All() { return SKINS; }

// Written out by hand, so it must change together with SKINS.
std::string_view RigSkins::NameList() { return "hero, cowboy, calvo, santa, enemy_melee, enemy_archer"; }

}  // namespace platform
