/*
 * Edits a content folder in place: parses the canvas prefab, appends a button to its game panel
 * and writes the file back.
 */
#include "support/ContentEdits.h"

#include <nlohmann/json.hpp>

#include "support/Binary.h"

namespace cavekey::testing {

void AddGamePanelButton(const std::filesystem::path& content, const std::string& name, const std::string& operation) {
  using json = nlohmann::json;
  const std::filesystem::path canvasFile = content / "prefabs" / "ui" / "Canvas.json";
  json canvas = json::parse(ReadFile(canvasFile));
  // Taken by reference, so the push changes canvas itself; with no panel named GamePanel the file
  // is written back without a new button.
  for (json& panel : canvas["children"]) {
    if (panel["name"] != "GamePanel") continue;
    panel["children"].push_back(
        {{"name", name},
         {"components",
          {{{"type", "UiRect"}, {"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"sizeDelta", {100, 100}}},
           {{"type", "UiImage"}},
           {{"type", "Button"}, {"target", "/GameManager"}, {"operation", operation}, {"navigable", false}}}}});
  }
  WriteFile(canvasFile, canvas.dump(1));
}

}  // namespace cavekey::testing
