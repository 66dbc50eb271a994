#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

constexpr float STICK_THRESHOLD = 0.5f;

bool Contains(const RectF& r, Vec2 p) { return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom(); }

// An enabled button takes the pointer even when it is not interactable, so it still shields what
// lies behind it; a slider that is not interactable lets the pointer through.
bool TakesPointer(const GameObject& object) {
  if (auto* button = object.GetComponent<Button>(); button && button->enabled()) return true;
  if (auto* slider = object.GetComponent<Slider>(); slider && slider->enabled() && slider->interactable) return true;
  for (auto* image : object.GetComponents<UiImage>()) {
    if (image->enabled() && image->raycastTarget) return true;
  }
  return false;
}

template <class T>
T* EnabledInAncestors(GameObject& object) {
  // The walk starts at the object itself, so a press on an image inside a button finds that
  // button. A disabled component does not end the search.
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* found = t->gameObject().GetComponent<T>(); found && found->enabled()) return found;
  }
  return nullptr;
}

bool Pressable(const Button* button) {
  return button && button->enabled() && button->interactable && button->gameObject().activeInHierarchy() &&
         !button->gameObject().destroyRequested();
}

}  // namespace

void UiEventSystem::ProcessInput(Scene& scene, Input& input, Vec2 windowSize) {
  keyPressed_ = false;
  ProcessInput(scene, ReadInput(input), windowSize);
  // The key that pressed a button is spent: the panel or level that shows next does not
  // see it go down too.
  if (keyPressed_) input.TakePresses();
  // The on-screen joystick reads fingers in canvas units of the canvas it sits on.
  const auto canvases = Canvas::RootCanvases(scene);
  if (!canvases.empty()) {
    const Canvas& canvas = *canvases.front();
    const float scale = canvas.scale();
    const float height = canvas.windowSize().y;
    input.SetCanvasMapping([scale, height](Vec2 p) { return Vec2{p.x / scale, (height - p.y) / scale}; });
  }
}

UiInputState UiEventSystem::ReadInput(const Input& input) {
  UiInputState state;
  state.pointers = input.pointers();
  // Before any mouse motion the position is a made-up origin, not a hover.
  const Vec2 mouse = input.mousePosition();
  if (mouse != Vec2{} || input.FindPointer(Input::MOUSE_POINTER)) mouseSeen_ = true;
  if (mouseSeen_) state.hoverPosition = mouse;

  // The stick counts as a direction press when it leaves the middle.
  auto stickEdge = [](float value, int& last) {
    const int now = value > STICK_THRESHOLD ? 1 : value < -STICK_THRESHOLD ? -1 : 0;
    const int edge = now != last ? now : 0;
    last = now;
    return edge;
  };
  const int sx = stickEdge(input.PadAxis(0), stickX_);
  // SDL's stick y grows downwards.
  const int sy = stickEdge(input.PadAxis(1), stickY_);

  // A key being captured for binding belongs to the binding, not to the menus.
  const bool keys = !input.keyCapture();
  auto key = [&](const char* name) { return keys && input.GetKeyDown(name); };
  state.up = key("Up") || input.GetPadButtonDown("dpup") || sy < 0;
  state.down = key("Down") || input.GetPadButtonDown("dpdown") || sy > 0;
  state.left = key("Left") || input.GetPadButtonDown("dpleft") || sx < 0;
  state.right = key("Right") || input.GetPadButtonDown("dpright") || sx > 0;
  const bool shift = input.GetKey("Left Shift") || input.GetKey("Right Shift");
  const bool tab = key("Tab");
  state.tabForward = tab && !shift;
  state.tabBackward = tab && shift;
  // So is a pad button being chosen.
  auto pad = [&](const char* name) { return keys && input.GetPadButtonDown(name); };
  state.submit = key("Return") || key("Keypad Enter") || key("Space") || pad("a");
  state.back = key("Escape") || key("AC Back") || pad("start");
  return state;
}

void UiEventSystem::ProcessInput(Scene& scene, const UiInputState& input, Vec2 windowSize) {
  const std::vector<UiElement> elements = UiLayout::Collect(scene, windowSize);

  std::vector<Candidate> buttons;
  std::vector<Candidate> navigable;
  raycastRects_.clear();
  for (const UiElement& e : elements) {
    if (TakesPointer(*e.object)) raycastRects_.push_back(e.pixels);
    Button* button = e.object->GetComponent<Button>();
    if (!button || !button->enabled()) continue;
    buttons.push_back({button, e.pixels});
    if (button->interactable && button->navigable) navigable.push_back({button, e.pixels});
  }
  // The keys reach only what a pointer could: a dialog in front (an advert over the
  // failure panel) keeps them from the buttons it covers, as it keeps the pointer.
  std::erase_if(navigable, [&](const Candidate& c) {
    const Vec2 centre{c.pixels.x + c.pixels.w * 0.5f, c.pixels.y + c.pixels.h * 0.5f};
    return HitTest(elements, centre).button != c.button;
  });

  KeepFocusValid(navigable);
  HandlePointers(elements, input);
  HandleNavigation(navigable, input);
  if (input.back) {
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
      if (it->button->isBackButton && it->button->interactable) {
        Queue(it->button);
        keyPressed_ = true;
        break;
      }
    }
  }
  ShowLooks(elements, buttons, input);
  PressQueued();
  PlaySounds(scene);
}

void UiEventSystem::SetSounds(std::string focusSound, std::string pressSound) {
  focusSound_ = std::move(focusSound);
  pressSound_ = std::move(pressSound);
}

void UiEventSystem::PlaySounds(Scene& scene) {
  // A press that also moved the focus is heard as the press.
  if (pressed_ && !pressSound_.empty()) {
    Audio::PlayInterface(scene, pressSound_);
  } else if (focusMoved_ && !focusSound_.empty()) {
    Audio::PlayInterface(scene, focusSound_);
  }
  // Cleared even when no sound is set, so an old event can't be heard in a later frame.
  pressed_ = focusMoved_ = false;
}

UiEventSystem::Hit UiEventSystem::HitTest(const std::vector<UiElement>& elements, Vec2 p) const {
  // Front to back: the first control that takes the pointer gets it, even when it is
  // no button, so a dialog keeps presses from reaching buttons behind it.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!Contains(it->pixels, p) || !TakesPointer(*it->object)) continue;
    Hit hit;
    // Points into the caller's vector, so a Hit must not outlive it.
    hit.element = &*it;
    hit.button = EnabledInAncestors<Button>(*it->object);
    hit.slider = EnabledInAncestors<Slider>(*it->object);
    return hit;
  }
  return {};
}

void UiEventSystem::HandlePointers(const std::vector<UiElement>& elements, const UiInputState& input) {
  for (const Pointer& p : input.pointers) {
    if (p.downThisFrame) {
      // A capture left over from an earlier press of the same pointer would be found first by the
      // lookup below.
      captures_.erase(
          std::remove_if(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.pointer == p.id; }),
          captures_.end());
      const Hit hit = HitTest(elements, p.position);
      Capture capture{p.id, {}, {}, {}, false};
      if (hit.button) {
        // A button that is not interactable gets no capture, and a slider above it in the
        // hierarchy isn't tried either.
        if (hit.button->interactable) capture.button = hit.button;
        if (hit.button->interactable && hit.button->pressOnDown) {
          Queue(hit.button);
          capture.fired = true;
        }
      } else if (hit.slider && hit.slider->interactable) {
        capture.slider = hit.slider;
        capture.canvas = hit.element->canvas;
      }
      if (capture.button || capture.slider) captures_.push_back(capture);
      // Pointer users see no focus frame until they use the keys again.
      focusVisible_ = false;
    }
    // Runs in the same pass as the press, so a tap that goes down and up within one frame still
    // counts.
    auto it = std::find_if(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.pointer == p.id; });
    if (it == captures_.end()) continue;
    // The drag follows the pointer even outside the slider, where the value stops at the ends. It
    // also runs on the frame of the press, so the value jumps to the pointer at once.
    if (Slider* slider = it->slider.Get(); slider && it->canvas) {
      if (const auto* rect = slider->gameObject().GetComponent<UiRect>()) {
        slider->SetValueAt(it->canvas->WindowToCanvas(p.position), rect->rect());
      }
    }
    if (p.upThisFrame || !p.held) {
      Button* pressed = it->button.Get();
      // Hit testing again on release lets the player cancel a press by sliding off the button, and
      // a button that something now covers isn't pressed.
      if (pressed && !it->fired && HitTest(elements, p.position).button == pressed) Queue(pressed);
      captures_.erase(it);
    }
  }
  // A finger that vanished without lifting (focus loss, device reset) presses nothing.
  captures_.erase(std::remove_if(captures_.begin(), captures_.end(),
                                 [&](const Capture& c) {
                                   return std::none_of(input.pointers.begin(), input.pointers.end(),
                                                       [&](const Pointer& p) { return p.id == c.pointer; });
                                 }),
                  captures_.end());
}

void UiEventSystem::KeepFocusValid(const std::vector<Candidate>& navigable) {
  Button* current = focused_.Get();
  const bool stillThere = current && std::any_of(navigable.begin(), navigable.end(),
                                                 [&](const Candidate& c) { return c.button == current; });
  if (stillThere) return;
  // A panel that just showed offers its first choice, in view, without a focus sound.
  const auto first =
      std::find_if(navigable.begin(), navigable.end(), [](const Candidate& c) { return c.button->defaultFocus; });
  if (first != navigable.end()) {
    focused_ = first->button;
    focusEverSet_ = true;
    focusVisible_ = true;
    return;
  }
  if (!focusEverSet_) return;
  // With nothing to focus (play), the frame goes out of view: the panel that shows later
  // (a failure, say, while Space is still being pressed to jump) shows it first.
  if (navigable.empty()) focusVisible_ = false;
  focused_ = navigable.empty() ? Ref<Button>() : Ref<Button>(navigable.front().button);
}

void UiEventSystem::HandleNavigation(const std::vector<Candidate>& navigable, const UiInputState& input) {
  const bool moved = input.up || input.down || input.left || input.right;
  const bool tabbed = input.tabForward || input.tabBackward;
  if (!moved && !tabbed && !input.submit) return;
  if (navigable.empty()) return;

  auto indexOf = [&](const Button* b) {
    for (size_t i = 0; i < navigable.size(); ++i) {
      if (navigable[i].button == b) return static_cast<int>(i);
    }
    return -1;
  };
  const int current = indexOf(focused_.Get());
  // The first key only brings the focus into view, on the button it was on.
  if (current < 0 || !focusVisible_) {
    SetFocus(current < 0 ? navigable.front().button : navigable[static_cast<size_t>(current)].button);
    return;
  }
  if (input.submit) {
    Queue(navigable[static_cast<size_t>(current)].button);
    keyPressed_ = true;
    return;
  }
  if (tabbed) {
    const int n = static_cast<int>(navigable.size());
    const int next = (current + (input.tabForward ? 1 : n - 1)) % n;
    SetFocus(navigable[static_cast<size_t>(next)].button);
    return;
  }
  std::vector<RectF> rects;
  rects.reserve(navigable.size());
  for (const Candidate& c : navigable) rects.push_back(c.pixels);
  const NavigationDirection direction = input.up     ? NavigationDirection::UP
                                        : input.down ? NavigationDirection::DOWN
                                        : input.left ? NavigationDirection::LEFT
                                                     : NavigationDirection::RIGHT;
  const int next = FocusNavigator::Neighbour(rects, current, direction);
  if (next >= 0) SetFocus(navigable[static_cast<size_t>(next)].button);
}

void UiEventSystem::SetFocus(Button* button, bool visible) {
  // Only a visible change counts as a move; setting the focus again on a button that already shows
  // it stays silent.
  if (visible && button && (button != focused_.Get() || !focusVisible_)) focusMoved_ = true;
  focused_ = button;
  // Clearing the focus with null also stops KeepFocusValid from choosing a new button.
  focusEverSet_ = button != nullptr;
  focusVisible_ = visible && button;
}

void UiEventSystem::ShowLooks(const std::vector<UiElement>& elements, const std::vector<Candidate>& buttons,
                              const UiInputState& input) {
  // Last frame's buttons are reset first, because one that has since left the element list would
  // otherwise keep its old look.
  for (const Ref<Button>& ref : styled_) {
    if (Button* b = ref.Get()) b->SetState(ButtonState::NORMAL);
  }
  styled_.clear();
  Button* hovered = input.hoverPosition ? HitTest(elements, *input.hoverPosition).button : nullptr;
  std::vector<Button*> held;
  for (const Capture& c : captures_) {
    Button* b = c.button.Get();
    if (!b || c.fired) continue;
    const auto p =
        std::find_if(input.pointers.begin(), input.pointers.end(), [&](const Pointer& q) { return q.id == c.pointer; });
    // A held button looks pressed only while the pointer is over it, matching what a release there
    // would do.
    if (p != input.pointers.end() && HitTest(elements, p->position).button == b) held.push_back(b);
  }
  for (const Candidate& c : buttons) {
    // Pressed beats focused, and focused beats hover.
    ButtonState s = ButtonState::NORMAL;
    if (std::find(held.begin(), held.end(), c.button) != held.end()) {
      s = ButtonState::PRESSED;
    } else if (focusVisible() && c.button == focused_.Get()) {
      // The focus frame stays when the pointer rests on the same button: the keyboard
      // or pad player must still see where Enter goes.
      s = ButtonState::FOCUSED;
    } else if (c.button == hovered) {
      s = ButtonState::HOVER;
    }
    c.button->SetState(s);
    styled_.push_back(c.button);
  }
}

void UiEventSystem::Queue(Button* button) {
  // A click and Enter on the same button in one frame thus lead to a single press.
  if (std::find(queued_.begin(), queued_.end(), button) == queued_.end()) queued_.push_back(button);
}

void UiEventSystem::PressQueued() {
  std::vector<Ref<Button>> presses;
  // Swapping empties the queue before any press runs, so the loop works on a list that the presses
  // can't alter.
  presses.swap(queued_);
  for (const Ref<Button>& ref : presses) {
    // An earlier press this frame may have hidden or disabled this one.
    Button* button = ref.Get();
    if (!Pressable(button)) continue;
    if (!button->pressOnDown) pressed_ = true;
    button->Press();
  }
}

bool UiEventSystem::ClickByName(Scene& scene, std::string_view objectName) {
  Button* found = nullptr;
  scene.ForEachObject([&](GameObject& object) {
    // The visit goes on after a match, so this test turns the remaining calls into no-ops. An
    // object with the right name but no pressable button doesn't end the search.
    if (found || object.name != objectName || !object.activeInHierarchy()) return;
    if (UiLayout::HiddenOnThisPlatform(object)) return;
    for (Button* b : object.GetComponents<Button>()) {
      if (Pressable(b)) {
        found = b;
        return;
      }
    }
  });
  if (!found) {
    scene.log().Write("click: no active, interactable button named \"" + std::string(objectName) + "\"");
    return false;
  }
  // Presses at once, without the queue or a hit test, so a button covered by another control can
  // be pressed this way too.
  found->Press();
  if (!found->pressOnDown) pressed_ = true;
  PlaySounds(scene);
  return true;
}

bool UiEventSystem::IsOverUi(Vec2 p) const {
  return std::any_of(raycastRects_.begin(), raycastRects_.end(), [&](const RectF& r) { return Contains(r, p); });
}

}  // namespace platform
