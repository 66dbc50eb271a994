#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteFieldTraits.h"

namespace platform {

class TextLabel;

enum class ButtonState { NORMAL, HOVER, PRESSED, FOCUSED, DISABLED };

// How the button's image looks in its current state: a sprite replacing the image's
// own (none: keep it) and a tint over its colour.
struct ButtonLook {
  const Sprite* sprite = nullptr;
  Color tint;
};

// A pressable control bound by name to an operation of a component on the target
// object: "ClickOnPlay" (the first component whose type has it) or
// "GameManager.ClickOnPlay". Operations that take an int receive argument. The binding
// is looked up when content is checked and again at every press, so it follows the
// target's components as they are now.
class Button : public Component {
 public:
  static void Describe(TypeBuilder<Button>& t);

  Ref<GameObject> target;
  std::string operation;
  int argument = 0;
  bool interactable = true;
  // Escape and the gamepad's Start press it while it shows (pause, back).
  bool isBackButton = false;
  // Keyboard and gamepad focus can land on it. Buttons shown during play (jump,
  // attack, pause) turn this off, so Space, Up and the gamepad's A stay the hero's.
  bool navigable = true;
  // Fires when the pointer goes down instead of when it lifts (on-screen play controls).
  bool pressOnDown = false;
  // On-screen play controls: shown and pressable only on phones (or with --touch).
  bool touchOnly = false;
  // The panel's first choice: when it shows and the focus is nowhere on screen, the focus
  // lands here in view, so the first Enter or A presses it.
  bool defaultFocus = false;

  // Each state uses its sprite when one is named, otherwise its tint.
  const Sprite* normalSprite = nullptr;
  const Sprite* hoverSprite = nullptr;
  const Sprite* pressedSprite = nullptr;
  const Sprite* focusedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
  Color hoverTint{0.9f, 0.9f, 0.9f, 1};
  Color pressedTint{0.75f, 0.75f, 0.75f, 1};
  Color focusedTint{0.85f, 0.85f, 1, 1};
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

  // Calls the bound operation and the listeners once. False (and a log line) when the
  // binding cannot be found; the listeners still run.
  bool Press();
  // Code-side listeners, called after the bound operation.
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  struct Binding {
    Component* component = nullptr;
    const OperationInfo* operation = nullptr;
  };
  // The component and operation a press would call; on failure, why not.
  Binding Resolve(std::string* why = nullptr) const;

  // The first active text label on the button or, depth first, below it.
  TextLabel* Label() const;

  ButtonState state() const { return interactable ? state_ : ButtonState::DISABLED; }
  void SetState(ButtonState s) { state_ = s; }
  ButtonLook Look() const;

  void Validate(Validator& validator) const override;

 private:
  ButtonState state_ = ButtonState::NORMAL;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
