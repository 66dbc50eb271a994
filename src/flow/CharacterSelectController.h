#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class Button;
class TextLabel;
struct Sprite;
}  // namespace platform

namespace game {

class GameManager;

// The hero unlocking screen: one button per hero chooses it, buys and chooses it, or,
// short of coins, shows that hero's message box for a while.
class CharacterSelectController : public platform::Behaviour {
 public:
  static constexpr int CALVO_PRICE = 200;
  static constexpr int SANTA_PRICE = 400;

  static void Describe(platform::TypeBuilder<CharacterSelectController>& t);

  std::vector<platform::Ref<platform::Button>> buttonList;
  platform::Ref<platform::GameObject> calvoButtonText;
  platform::Ref<platform::GameObject> santaButtonText;
  platform::Ref<platform::GameObject> calvoCoinObject;
  platform::Ref<platform::GameObject> santaCoinObject;
  platform::Ref<platform::TextLabel> coinsText;
  platform::Ref<platform::GameObject> calvoLockObject;
  platform::Ref<platform::GameObject> santaLockObject;
  platform::Ref<platform::GameObject> calvoMessageBox;
  platform::Ref<platform::GameObject> santaMessageBox;
  // Optional looks of the chosen hero's card: a mark per hero (shown only on the chosen
  // one's card) and the face its button takes while it reads "Selected".
  std::vector<platform::Ref<platform::GameObject>> chosenMarkList;
  const platform::Sprite* chosenButtonSprite = nullptr;

  void Start() override;
  void Validate(platform::Validator& validator) const override;

  bool CheckCalvo();
  bool CheckSanta();
  void ClickOnSelectButton(int character);
  void ChangeButtonText(int character);

  int selected() const { return selectedCharacter; }
  int coins() const { return coinsCounter; }

 private:
  struct Buyable {
    const char* unlockedKey;
    int price;
    const platform::Ref<platform::GameObject>& coinObject;
    const platform::Ref<platform::GameObject>& buttonText;
    const platform::Ref<platform::GameObject>& lockObject;
  };
  Buyable Calvo() const;
  Buyable Santa() const;
  bool Check(const Buyable& hero);
  // Buys and chooses the hero, or shows its message box when the coins fall short.
  void BuyOrRefuse(int character, const Buyable& hero, void (CharacterSelectController::*refuse)());
  void ShowCalvoMessageBox();
  void ShowSantaMessageBox();
  void HideMessageBox(platform::Ref<platform::GameObject> messageBox);
  void SetButtonLabel(int character, const char* text);
  void MarkChosen(int character, bool chosen);

  int selectedCharacter = 0;
  int coinsCounter = 0;
  platform::Ref<platform::GameObject> gameManagerObject;
  platform::Ref<GameManager> gameManager;
  // Each button's own face, given back when its hero stops being the chosen one.
  std::vector<const platform::Sprite*> plainButtonSprites_;
};

}  // namespace game
