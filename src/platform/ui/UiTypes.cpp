/*
 * Registers the user interface components, the slide-in included, with a type registry. The names
 * are plain strings, so renaming a class in C++ does not by itself change the name it is
 * registered under.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlideIn.h"

namespace platform {

void RegisterUiTypes(TypeRegistry& registry) {
  registry.Add<Canvas>("Canvas");
  registry.Add<UiRect>("UiRect");
  registry.Add<UiPanel>("UiPanel");
  registry.Add<UiImage>("UiImage");
  registry.Add<TextLabel>("TextLabel");
  registry.Add<Button>("Button");
  registry.Add<Slider>("Slider");
  registry.Add<UiSlideIn>("UiSlideIn");
}

}  // namespace platform
