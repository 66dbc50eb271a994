/*
 * Makes endless parallax layers out of single sprites. Start measures the view and replaces each
 * layer's own sprite with a row of tiles parented to it. From then on Update drifts the camera
 * sideways, and LateUpdate moves a tile from one end of a row to the other when the view reaches
 * past it, then shifts each layer by a share of the camera's step. The wrapping relies on the
 * children staying in left-to-right order.
 */
#include "scenery/BackgroundLoop.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {

// An object without a renderer counts as width 0.
float SpriteWidth(const platform::GameObject& object) {
  const auto* renderer = object.GetComponent<platform::SpriteRenderer>();
  return renderer ? renderer->bounds().size.x : 0;
}

// The last transform in depth-first order under the given one (itself when it has none).
platform::Transform& LastDescendant(platform::Transform& root) {
  platform::Transform* last = &root;
  while (last->childCount() > 0) last = last->GetChild(last->childCount() - 1);
  return *last;
}

}  // namespace

void BackgroundLoop::Describe(platform::TypeBuilder<BackgroundLoop>& t) {
  using C = BackgroundLoop;
  t.Field("levels", &C::levels);
  t.Private("mainCamera", &C::mainCamera);
  t.Private("screenBounds", &C::screenBounds);
  t.Field("choke", &C::choke);
  t.Field("scrollSpeed", &C::scrollSpeed);
  t.Private("lastScreenPosition", &C::lastScreenPosition);
}

void BackgroundLoop::Validate(platform::Validator& validator) const {
  if (!gameObject().GetComponent<platform::Camera>()) {
    validator.Fault(*this, "", "must sit on an object with a Camera");
  }
  const float cameraZ = transform().position().z;
  for (size_t i = 0; i < levels.size(); ++i) {
    const platform::GameObject* layer = levels[i].Get();
    if (!layer) continue;
    const std::string entry = "entry " + std::to_string(i) + " (\"" + layer->name + "\")";
    const auto* renderer = layer->GetComponent<platform::SpriteRenderer>();
    if (!renderer || !renderer->sprite()) {
      validator.Fault(*this, "levels", entry + " has no sprite to tile");
      continue;
    }
    if (cameraZ == 0 && layer->transform().position().z == 0) {
      validator.Fault(*this, "levels",
                      entry + " and the camera are both at depth 0, so its parallax is undefined; move one of them");
    }
    // A wrapped tile lands width - 2 * choke from its neighbour.
    const float width = SpriteWidth(*layer);
    // The negated form also reports a choke that is not a number, for which a plain >= would be
    // false.
    if (!(choke * 2 < width)) {
      std::ostringstream message;
      message << "must be less than half the width of " << entry << " (" << width
              << " units), or its tiles can't make a row";
      validator.Fault(*this, "choke", message.str());
    }
  }
}

// Gives the share of the camera's step that a layer follows. With the camera at -10, a layer at 20
// gets 1 - 0.5 = 0.5, while one at 5 has its ratio of 2 clamped to 1 and gets 0, so it stays still
// in the world.
float BackgroundLoop::ParallaxFactor(float cameraZ, float layerZ) {
  // A layer at depth 0 stays put, even under a camera at depth 0 (0 / 0).
  if (layerZ == 0) return 0;
  return 1 - std::clamp(std::fabs(cameraZ / layerZ), 0.0f, 1.0f);
}

void BackgroundLoop::Start() {
  mainCamera = platform::Ref<platform::Camera>(gameObject().GetComponent<platform::Camera>());
  if (const platform::Camera* camera = mainCamera.Get()) {
    const platform::Vec3 corner =
        camera->ScreenToWorldPoint({static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()),
                                    transform().position().z});
    screenBounds = corner.xy();
  }
  // Has to follow the measuring above, because the number of tiles depends on screenBounds.
  for (const auto& layer : levels) {
    if (platform::GameObject* obj = layer.Get()) loadChildObjects(*obj);
  }
  // Starting from the present position keeps the first LateUpdate from seeing a false jump.
  lastScreenPosition = transform().position();
}

void BackgroundLoop::loadChildObjects(platform::GameObject& obj) {
  auto* renderer = obj.GetComponent<platform::SpriteRenderer>();
  if (!renderer) return;
  const float objectWidth = SpriteWidth(obj) - choke;
  const platform::Vec3 at = obj.transform().position();
  // A choke as wide as the tile leaves no row to lay out (and nothing to divide by).
  if (objectWidth > 0) {
    // With screenBounds.x 9, a sprite 10 wide and a choke of 1, the spacing is 9 and 18 / 9 gives
    // 2; the loop runs to 2 inclusive, so three tiles land at x 0, 9 and 18.
    const int childsNeeded = static_cast<int>(std::ceil(screenBounds.x * 2 / objectWidth));
    // Copied before any tile is attached. Cloning obj itself inside the loop would take the tiles
    // already under it into each new one.
    platform::GameObject* tileTemplate = scene().Instantiate(obj, at);
    for (int i = 0; tileTemplate && i <= childsNeeded; ++i) {
      platform::GameObject* tile = scene().Instantiate(*tileTemplate, at);
      if (!tile) break;
      tile->transform().SetParent(&obj.transform(), true);
      tile->transform().SetPosition({objectWidth * static_cast<float>(i), at.y, at.z});
      tile->name = obj.name + std::to_string(i);
    }
    if (tileTemplate) scene().Destroy(*tileTemplate);
  }
  // The tiles draw the layer from here on, so the original sprite must not be drawn along with
  // them.
  scene().Destroy(*renderer);
}

void BackgroundLoop::repositionChildObjects(platform::GameObject& obj) {
  platform::Transform& root = obj.transform();
  if (root.childCount() == 0) return;
  platform::Transform& firstChild = *root.GetChild(0);
  platform::Transform& lastChild = LastDescendant(root);
  // The choke comes off each half: a tile 10 wide with a choke of 1 gives 4.
  const float halfObjectWidth = SpriteWidth(lastChild.gameObject()) / 2 - choke;
  const platform::Vec3 c = transform().position();
  const platform::Vec3 last = lastChild.position();
  const platform::Vec3 first = firstChild.position();
  // With the camera at 20, bounds of 9, the last tile at 24 and a half width of 4, 29 is past 28,
  // so the first tile moves to 24 + 8 = 32. One call moves at most one tile.
  if (c.x + screenBounds.x > last.x + halfObjectWidth) {
    // The sibling order changes along with the position, since the next call takes the first and
    // last child as the row's ends.
    firstChild.SetAsLastSibling();
    firstChild.SetPosition({last.x + halfObjectWidth * 2, last.y, last.z});
  } else if (c.x - screenBounds.x < first.x - halfObjectWidth) {
    lastChild.SetAsFirstSibling();
    lastChild.SetPosition({first.x - halfObjectWidth * 2, first.y, first.z});
  }
}

void BackgroundLoop::Update() {
  platform::Transform& t = transform();
  const platform::Vec3 position = t.position();
  platform::Vec3 velocity{};
  // The target is set scrollSpeed ahead of the camera afresh each frame, so the camera keeps
  // drifting instead of arriving.
  t.SetPosition(platform::SmoothDamp(position, position + platform::Vec3{scrollSpeed, 0, 0}, velocity, SMOOTH_TIME,
                                     time().deltaTime));
}

void BackgroundLoop::LateUpdate() {
  const platform::Vec3 c = transform().position();
  for (const auto& layer : levels) {
    platform::GameObject* obj = layer.Get();
    if (!obj) continue;
    repositionChildObjects(*obj);
    const float factor = ParallaxFactor(c.z, obj->transform().position().z);
    const float difference = c.x - lastScreenPosition.x;
    // At a factor of 0.5, a camera step of 2 moves the layer by 1.
    obj->transform().Translate({difference * factor, 0, 0});
  }
  // Stored only after the loop, so every layer is shifted by the same camera step.
  lastScreenPosition = c;
}

}  // namespace game
