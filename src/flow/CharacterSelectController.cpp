/*
 * Drives the hero selection screen, where some heroes must be bought with coins before they can be
 * chosen. Start loads the coin total and the chosen hero from the settings and brings the buttons
 * into line. A click either selects a hero, buys and selects one, or shows a message box for a
 * while when the coins fall short. Selections go through ChangeButtonText, which tells the game
 * manager and moves the "Selected" label. Hero numbers double as indexes into the button, mark and
 * sprite lists, so those must keep the same order.
 */
#include "flow/CharacterSelectController.h"

#include <string>
#include <string_view>

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/PlayerNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SettingsBatch.h"
#include "platform/core/Validator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFieldTraits.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr float MESSAGE_BOX_SECONDS = 2.0f;
// The enum values serve as button indexes, so these heroes' buttons must sit at those places in
// buttonList.
constexpr int CALVO = static_cast<int>(PLAYER_NAMES::EL_CALVO);
constexpr int SANTA = static_cast<int>(PLAYER_NAMES::SANTA);

void Show(const Ref<GameObject>& object, bool visible) {
  if (GameObject* o = object.Get()) o->SetActive(visible);
}

}  // namespace

void CharacterSelectController::Describe(platform::TypeBuilder<CharacterSelectController>& t) {
  t.Field("buttonList", &CharacterSelectController::buttonList);
  t.Field("calvoButtonText", &CharacterSelectController::calvoButtonText);
  t.Field("santaButtonText", &CharacterSelectController::santaButtonText);
  t.Field("calvoCoinObject", &CharacterSelectController::calvoCoinObject);
  t.Field("santaCoinObject", &CharacterSelectController::santaCoinObject);
  t.Field("coinsText", &CharacterSelectController::coinsText);
  t.Field("calvoLockObject", &CharacterSelectController::calvoLockObject);
  t.Field("santaLockObject", &CharacterSelectController::santaLockObject);
  t.Field("calvoMessageBox", &CharacterSelectController::calvoMessageBox);
  t.Field("santaMessageBox", &CharacterSelectController::santaMessageBox);
  t.OptionalField("chosenMarkList", &CharacterSelectController::chosenMarkList);
  t.OptionalField("chosenButtonSprite", &CharacterSelectController::chosenButtonSprite);
  t.Private("selectedCharacter", &CharacterSelectController::selectedCharacter);
  t.Private("coinsCounter", &CharacterSelectController::coinsCounter);
  t.Private("gameManagerObject", &CharacterSelectController::gameManagerObject);
  t.Private("gameManager", &CharacterSelectController::gameManager);

  t.Operation("CheckCalvo", &CharacterSelectController::CheckCalvo);
  t.Operation("CheckSanta", &CharacterSelectController::CheckSanta);
  t.Operation("ClickOnSelectButton", &CharacterSelectController::ClickOnSelectButton);
  t.Operation("ChangeButtonText", &CharacterSelectController::ChangeButtonText);
}

void CharacterSelectController::Start() {
  gameManagerObject = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  if (GameObject* o = gameManagerObject.Get()) gameManager = o->GetComponent<GameManager>();
  coinsCounter = scene().settings().GetInt(Constants::COIN_COUNTER_PREF);
  if (auto* label = coinsText.Get()) label->SetText(std::to_string(coinsCounter));
  selectedCharacter = scene().settings().GetInt(Constants::SELECTED_HERO_PREF);
  // An empty buttonList also lands here; the index 0 it yields is then turned away by the range
  // check in SetButtonLabel.
  if (selectedCharacter < 0 || selectedCharacter >= static_cast<int>(buttonList.size())) {
    // Play falls back to hero 0 for such a value, so the screen shows the same.
    scene().log().Write("Stored \"" + std::string(Constants::SELECTED_HERO_PREF) + "\" " +
                        std::to_string(selectedCharacter) + " names no hero; showing hero 0 as chosen");
    selectedCharacter = 0;
  }
  // Must run before the first MarkChosen, which overwrites normalSprite. An empty slot still adds
  // a null entry, so that the indexes match buttonList.
  for (const Ref<platform::Button>& button : buttonList) {
    plainButtonSprites_.push_back(button ? button->normalSprite : nullptr);
  }
  // The checks come first: a bought hero's price label is still showing until they run,
  // and the chosen hero's "Selected" would otherwise go into it and vanish with it.
  CheckCalvo();
  CheckSanta();
  // Clears the mark on all buttons first, so that whatever the scene had showing, just the chosen
  // one ends up marked.
  for (int i = 0; i < static_cast<int>(buttonList.size()); ++i) MarkChosen(i, false);
  SetButtonLabel(selectedCharacter, "Selected");
}

// Bundles what differs between the heroes for sale, so that Check and BuyOrRefuse can serve both.
CharacterSelectController::Buyable CharacterSelectController::Calvo() const {
  return {Constants::CALVO_UNLOCKED_PREF, CALVO_PRICE, calvoCoinObject, calvoButtonText, calvoLockObject};
}

CharacterSelectController::Buyable CharacterSelectController::Santa() const {
  return {Constants::SANTA_UNLOCKED_PREF, SANTA_PRICE, santaCoinObject, santaButtonText, santaLockObject};
}

// The stored unlock value decides, and anything but 0 counts as bought. The coin object and the
// lock show until then, the button text afterwards. It refreshes the display as well as answering,
// so calling it is not a mere query.
bool CharacterSelectController::Check(const Buyable& hero) {
  const bool bought = scene().settings().GetInt(hero.unlockedKey) != 0;
  Show(hero.coinObject, !bought);
  Show(hero.buttonText, bought);
  Show(hero.lockObject, !bought);
  return bought;
}

bool CharacterSelectController::CheckCalvo() { return Check(Calvo()); }

bool CharacterSelectController::CheckSanta() { return Check(Santa()); }

void CharacterSelectController::ClickOnSelectButton(int character) {
  // Clicking the hero already chosen does nothing, so it cannot start a purchase or tell the game
  // manager again.
  if (character == selectedCharacter) return;
  if (character < 0 || character >= static_cast<int>(buttonList.size())) {
    scene().log().Write("ClickOnSelectButton: " + std::to_string(character) + " is not a hero");
    return;
  }
  if (character == CALVO) {
    BuyOrRefuse(CALVO, Calvo(), &CharacterSelectController::ShowCalvoMessageBox);
  } else if (character == SANTA) {
    BuyOrRefuse(SANTA, Santa(), &CharacterSelectController::ShowSantaMessageBox);
  } else {
    // Heroes other than these two have no price and are selected directly.
    ChangeButtonText(character);
  }
}

// Ends in one of three ways: an owned hero is selected, one too dear calls the refuse method
// passed in, and otherwise the hero is paid for and selected.
void CharacterSelectController::BuyOrRefuse(int character, const Buyable& hero,
                                            void (CharacterSelectController::*refuse)()) {
  if (Check(hero)) {
    ChangeButtonText(character);
    return;
  }
  // Having exactly the price is enough: at a price of 100, 100 coins buy the hero and leave 0,
  // while 99 are refused.
  if (coinsCounter < hero.price) {
    (this->*refuse)();
    return;
  }
  coinsCounter = coinsCounter - hero.price;
  {
    // The coins and the unlock reach the disk together, or neither does.
    platform::SettingsBatch purchase(scene().settings());
    scene().settings().SetInt(Constants::COIN_COUNTER_PREF, coinsCounter);
    scene().settings().SetInt(hero.unlockedKey, 1);
  }
  // The screen's own total would otherwise go on showing the coins just spent.
  if (auto* label = coinsText.Get()) label->SetText(std::to_string(coinsCounter));
  // Calvo has the game manager's coin text refreshed before the lock and price objects change,
  // Santa after. In both cases the purchase has been written to the settings by then.
  const bool coinTextFirst = character == CALVO;
  if (coinTextFirst && gameManager) gameManager->ChangeCoinText();
  Show(hero.coinObject, false);
  Show(hero.buttonText, true);
  Show(hero.lockObject, false);
  if (!coinTextFirst && gameManager) gameManager->ChangeCoinText();
  ChangeButtonText(character);
}

// The old button must be relabelled before selectedCharacter changes, or its index would be lost.
// Going from hero 0 to hero 2 sets button 0 to "Select", then button 2 to "Selected". Without a
// game manager the screen still changes.
void CharacterSelectController::ChangeButtonText(int character) {
  if (character < 0 || character >= static_cast<int>(buttonList.size())) return;
  if (gameManager) gameManager->ChangeCharacter(character);
  SetButtonLabel(selectedCharacter, "Select");
  selectedCharacter = character;
  SetButtonLabel(character, "Selected");
}

void CharacterSelectController::SetButtonLabel(int character, const char* text) {
  if (character < 0 || character >= static_cast<int>(buttonList.size())) return;
  if (platform::Button* button = buttonList[character].Get()) {
    if (platform::TextLabel* label = button->Label()) label->SetText(text);
  }
  // The mark follows from the text itself, so the word here has to match the one the callers pass.
  // The string_view compares the characters, not the pointers.
  MarkChosen(character, std::string_view(text) == "Selected");
}

// Does not check the index against buttonList, so callers must pass a valid one, as Start and
// SetButtonLabel do. A mark list that is too short, or a missing chosen sprite, just leaves out
// that part of the marking.
void CharacterSelectController::MarkChosen(int character, bool chosen) {
  if (character < static_cast<int>(chosenMarkList.size())) Show(chosenMarkList[character], chosen);
  platform::Button* button = buttonList[character].Get();
  if (!button || !chosenButtonSprite || character >= static_cast<int>(plainButtonSprites_.size())) return;
  button->normalSprite = chosen ? chosenButtonSprite : plainButtonSprites_[character];
}

void CharacterSelectController::ShowCalvoMessageBox() {
  Show(calvoMessageBox, true);
  // The lambda keeps its own reference to the box, so the one that was shown is the one hidden.
  StartRoutine(MESSAGE_BOX_SECONDS, [this, box = calvoMessageBox] { HideMessageBox(box); });
}

void CharacterSelectController::ShowSantaMessageBox() {
  Show(santaMessageBox, true);
  StartRoutine(MESSAGE_BOX_SECONDS, [this, box = santaMessageBox] { HideMessageBox(box); });
}

void CharacterSelectController::HideMessageBox(Ref<GameObject> messageBox) { Show(messageBox, false); }

// An empty chosenMarkList passes because marks are optional, but a partly filled one is a fault,
// since some heroes would go unmarked.
void CharacterSelectController::Validate(platform::Validator& validator) const {
  if (buttonList.size() != static_cast<size_t>(HERO_COUNT)) {
    validator.Fault(*this, "buttonList", "expected one button per hero (" + std::to_string(HERO_COUNT) + ")");
  }
  if (!chosenMarkList.empty() && chosenMarkList.size() != static_cast<size_t>(HERO_COUNT)) {
    validator.Fault(*this, "chosenMarkList", "expected one mark per hero (" + std::to_string(HERO_COUNT) + ")");
  }
}

}  // namespace game
