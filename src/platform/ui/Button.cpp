/*
 * Turns a button's operation text into a call on a component of its target object, and picks how
 * the image looks in the current state. Resolve looks the binding up afresh and stores nothing;
 * Press and Validate both go through it, so a content check and a real press follow the same
 * rules. Press then runs the code-side listeners, whether or not a binding was found.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/ui/TextLabel.h"

namespace platform {

void Button::Describe(TypeBuilder<Button>& t) {
  t.OptionalField("target", &Button::target);
  t.Field("operation", &Button::operation);
  t.Field("argument", &Button::argument);
  t.Field("interactable", &Button::interactable);
  t.Field("isBackButton", &Button::isBackButton);
  t.Field("navigable", &Button::navigable);
  t.Field("pressOnDown", &Button::pressOnDown);
  t.Field("touchOnly", &Button::touchOnly);
  t.Field("defaultFocus", &Button::defaultFocus);
  t.Field("normalSprite", &Button::normalSprite);
  t.Field("hoverSprite", &Button::hoverSprite);
  t.Field("pressedSprite", &Button::pressedSprite);
  t.Field("focusedSprite", &Button::focusedSprite);
  t.Field("disabledSprite", &Button::disabledSprite);
  t.Field("hoverTint", &Button::hoverTint);
  t.Field("pressedTint", &Button::pressedTint);
  t.Field("focusedTint", &Button::focusedTint);
  t.Field("disabledTint", &Button::disabledTint);
}

// On failure the Binding is empty, so callers test its operation for null; why is written only
// then, and may be null.
Button::Binding Button::Resolve(std::string* why) const {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return Binding{};
  };
  if (operation.empty()) return fail("no operation is bound");
  const GameObject* object = target.Get();
  if (!object) return fail("no target object for operation \"" + operation + "\"");

  std::string_view typeName;
  std::string_view opName = operation;
  // Only the first dot splits: "GameManager.ClickOnPlay" gives type "GameManager" and operation
  // "ClickOnPlay". Without a dot typeName stays empty and the type check below is skipped.
  if (const auto dot = operation.find('.'); dot != std::string::npos) {
    typeName = std::string_view(operation).substr(0, dot);
    opName = std::string_view(operation).substr(dot + 1);
  }
  const TypeRegistry& registry = TypeRegistry::Instance();
  // The first component with the operation wins; one of the right type that lacks it does not end
  // the search.
  for (const auto& component : object->components()) {
    const TypeInfo* info = registry.Of(*component);
    if (!info || (!typeName.empty() && info->name != typeName)) continue;
    if (const OperationInfo* op = info->FindOperation(opName)) return Binding{component.get(), op};
  }
  const std::string where = "\"" + object->scene().PathOf(*object) + "\"";
  if (!typeName.empty()) {
    return fail("no " + std::string(typeName) + " with an operation \"" + std::string(opName) + "\" on " + where);
  }
  return fail("no component on " + where + " has an operation \"" + operation + "\"");
}

bool Button::Press() {
  std::string why;
  const Binding binding = Resolve(&why);
  const bool bound = binding.operation != nullptr;
  if (bound) {
    binding.operation->call(*binding.component, argument);
  } else if (!operation.empty() || target) {
    // A button with neither target nor operation may live on its listeners alone, so it is not
    // logged; half a binding is.
    scene().log().Write("Button \"" + scene().PathOf(gameObject()) + "\": " + why);
  }
  // A listener may remove listeners; run over a copy.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
  // Having nothing to bind counts as success.
  return bound || (operation.empty() && !target);
}

TextLabel* Button::Label() const { return gameObject().GetComponentInChildren<TextLabel>(); }

ButtonLook Button::Look() const {
  // A state's own sprite is shown with the default Color; the state's tint applies only when there
  // is no sprite.
  auto pick = [](const Sprite* sprite, Color tint) {
    return sprite ? ButtonLook{sprite, Color{}} : ButtonLook{nullptr, tint};
  };
  switch (state()) {
    case ButtonState::HOVER:
      return pick(hoverSprite, hoverTint);
    case ButtonState::PRESSED:
      return pick(pressedSprite, pressedTint);
    case ButtonState::FOCUSED:
      return pick(focusedSprite, focusedTint);
    case ButtonState::DISABLED:
      return pick(disabledSprite, disabledTint);
    case ButtonState::NORMAL:
    default:
      return ButtonLook{normalSprite, Color{}};
  }
}

void Button::Validate(Validator& validator) const {
  if (operation.empty()) {
    if (target) validator.Fault(*this, "operation", "a target is set but no operation");
  } else {
    std::string why;
    const Binding binding = Resolve(&why);
    if (!binding.operation) {
      // The fault lands on the field that needs attention: target when none is set, otherwise the
      // operation that was not found on it.
      validator.Fault(*this, target ? "operation" : "target", why);
    } else if (argument != 0 && !binding.operation->takesInt) {
      validator.Fault(*this, "argument", "operation \"" + operation + "\" takes no argument");
    }
  }
}

}  // namespace platform
