#pragma once

namespace platform {

class TypeRegistry;

// Canvas, UiRect, UiPanel, UiImage, TextLabel, Button and Slider.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace platform
