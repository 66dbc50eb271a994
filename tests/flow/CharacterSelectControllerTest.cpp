/*
 * Checks choosing, buying and refusing heroes on the select panel, through real presses on a
 * CharacterSelectController inside a FlowScene. A test writes the stored coins, choice and unlock
 * flags first, then wraps the scene in an UnlockScreen, which adds the buttons and the controller,
 * and calls Open to bring the panel up. Presses then go straight to the controller, and the
 * results are read back from the settings, the labels and the shown or hidden parts. The settings
 * are the state shared between the controller and the game manager, so the order of store, build
 * and open matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/CharacterSelectController.h"
#include "flow/Constants.h"
#include "flow/FlowScene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace game::testing {
namespace {

using platform::GameObject;

// The unlocking screen on the select panel: four hero buttons, the two buyable ones
// with a text part (hidden, as the editor leaves it), a price part, a lock and a message
// box; and a chosen-mark per hero.
class UnlockScreen {
 public:
  // Hangs the controller and its parts under the SelectPanel that FlowScene has already built, so
  // it has to run before the frames in Open. A scene reload rebuilds that panel without these
  // additions, so a screen serves one scene up to its first reload.
  explicit UnlockScreen(FlowScene& s) : s_(s) {
    GameObject& panel = s.Find("/Canvas/SelectPanel");
    GameObject& coins = s.Object("Coins", &panel);
    auto& c = panel.AddComponent<CharacterSelectController>();
    c.coinsText = coins.AddComponent<platform::TextLabel>();
    for (int i = 0; i < 4; ++i) {
      GameObject& button = s.Object("Button" + std::to_string(i), &panel);
      c.buttonList.emplace_back(button.AddComponent<platform::Button>());
      GameObject& text = s.Object("Text", &button);
      text.AddComponent<platform::TextLabel>().text = "Select";
      // The starting face is set by hand so that ExpectMarked can tell an untouched or restored
      // button from the chosen one.
      c.buttonList.back()->normalSprite = &plainFace;
      c.chosenMarkList.emplace_back(s.Object("Mark" + std::to_string(i), &panel));
      // Heroes 0 and 1 are free: their text stays visible and they get no price, lock or message
      // box.
      if (i < 2) continue;
      text.SetActive(false);
      GameObject& price = s.Object("Price", &button);
      // The prices agree with the limits tried in the table below: 199 coins are refused and 200
      // accepted for hero 2, 399 refused and 400 accepted for hero 3.
      price.AddComponent<platform::TextLabel>().text = i == 2 ? "200" : "400";
      GameObject& lock = s.Object("Lock", &button);
      GameObject& box = s.Object("MessageBox" + std::to_string(i), &panel);
      box.SetActive(false);
      (i == 2 ? c.calvoButtonText : c.santaButtonText) = text;
      (i == 2 ? c.calvoCoinObject : c.santaCoinObject) = price;
      (i == 2 ? c.calvoLockObject : c.santaLockObject) = lock;
      (i == 2 ? c.calvoMessageBox : c.santaMessageBox) = box;
    }
    c.chosenButtonSprite = &chosenFace;
    controller_ = &c;
  }

  // Both sprites hold the same default contents and are told apart by address alone. Being static,
  // they outlive any button that points at them.
  static inline const platform::Sprite plainFace{};
  static inline const platform::Sprite chosenFace{};

  // The first frame runs the game manager's start, which has to come before its button is pressed.
  // The press shows the select panel, and the second frame lets the controller on it start and
  // fill in the labels.
  void Open() {
    s_.Frames(1);
    s_.manager().ClickOnSelectHeroBtn();
    s_.Frames(1);
  }
  CharacterSelectController& controller() const { return *controller_; }
  // Reads the text even when the label is hidden, so a locked hero's label can be checked too.
  std::string Label(int i) const { return s_.Text("/Canvas/SelectPanel/Button" + std::to_string(i) + "/Text"); }
  // The chosen hero's card alone carries the mark and the chosen face.
  void ExpectMarked(int chosen) const {
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown("Mark" + std::to_string(i)), i == chosen) << i;
      EXPECT_EQ(controller_->buttonList[i]->normalSprite, i == chosen ? &chosenFace : &plainFace) << i;
    }
  }
  bool Shown(const std::string& part) const { return s_.Shown("/Canvas/SelectPanel/" + part); }

 private:
  FlowScene& s_;
  CharacterSelectController* controller_;
};

TEST(CharacterSelectControllerTest, StartShowsStoredChoiceCoinsAndLocks) {
  FlowScene s;
  s.settings().SetInt(Constants::COIN_COUNTER_PREF, 310);
  s.settings().SetInt(Constants::SELECTED_HERO_PREF, 1);
  // With hero 3 unlocked and hero 2 not, one screen shows both looks: button 2 keeps its price and
  // lock and hides its text, while button 3 does the opposite.
  s.settings().SetInt(Constants::SANTA_UNLOCKED_PREF, 1);
  UnlockScreen screen(s);
  screen.Open();
  EXPECT_EQ(s.Text("/Canvas/SelectPanel/Coins"), "310");
  EXPECT_EQ(screen.Label(1), "Selected");
  EXPECT_EQ(screen.Label(0), "Select");
  EXPECT_TRUE(screen.Shown("Button2/Price"));
  EXPECT_TRUE(screen.Shown("Button2/Lock"));
  EXPECT_FALSE(screen.Shown("Button2/Text"));
  EXPECT_FALSE(screen.Shown("Button3/Price"));
  EXPECT_FALSE(screen.Shown("Button3/Lock"));
  EXPECT_TRUE(screen.Shown("Button3/Text"));
}

TEST(CharacterSelectControllerTest, PressesChooseBuyOrRefuse) {
  struct Row {
    const char* what;
    int coins;
    bool calvoBought;
    bool santaBought;
    int press;
    int selected;
    int coinsAfter;
    int calvoFlag;
    int santaFlag;
    const char* messageBox;  // shown afterwards, or null
  };
  // Each limit is tried from both sides. With 1000 coins hero 3 leaves 1000 - 400 = 600, which
  // shows that the price is taken off and the bank not just emptied, while a hero bought earlier
  // leaves the 1000 untouched. A refused press keeps hero 0 selected.
  const std::vector<Row> table = {
      {"the chosen hero", 500, false, false, 0, 0, 500, 0, 0, nullptr},
      {"a free hero", 0, false, false, 1, 1, 0, 0, 0, nullptr},
      {"calvo with 199", 199, false, false, 2, 0, 199, 0, 0, "MessageBox2"},
      {"calvo with 200", 200, false, false, 2, 2, 0, 1, 0, nullptr},
      {"santa with 399", 399, false, false, 3, 0, 399, 0, 0, "MessageBox3"},
      {"santa with 400", 400, false, false, 3, 3, 0, 0, 1, nullptr},
      {"santa with 1000", 1000, false, false, 3, 3, 600, 0, 1, nullptr},
      {"calvo already bought", 1000, true, false, 2, 2, 1000, 1, 0, nullptr},
      {"santa already bought", 0, false, true, 3, 3, 0, 0, 1, nullptr},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.what);
    // A new scene for each row keeps one row's purchases and coins out of the next.
    FlowScene s;
    s.settings().SetInt(Constants::COIN_COUNTER_PREF, row.coins);
    // The flag is written just for a bought hero; otherwise it stays unset, which the checks below
    // read as 0.
    if (row.calvoBought) s.settings().SetInt(Constants::CALVO_UNLOCKED_PREF, 1);
    if (row.santaBought) s.settings().SetInt(Constants::SANTA_UNLOCKED_PREF, 1);
    UnlockScreen screen(s);
    screen.Open();
    screen.controller().ClickOnSelectButton(row.press);

    EXPECT_EQ(screen.controller().selected(), row.selected);
    EXPECT_EQ(s.settings().GetInt(Constants::SELECTED_HERO_PREF), row.selected);
    EXPECT_EQ(s.settings().GetInt(Constants::COIN_COUNTER_PREF), row.coinsAfter);
    EXPECT_EQ(s.settings().GetInt(Constants::CALVO_UNLOCKED_PREF), row.calvoFlag);
    EXPECT_EQ(s.settings().GetInt(Constants::SANTA_UNLOCKED_PREF), row.santaFlag);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(screen.Label(i), i == row.selected ? "Selected" : "Select") << i;
    // The null test has to come first, because a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(screen.Shown("MessageBox2"), row.messageBox && std::string(row.messageBox) == "MessageBox2");
    EXPECT_EQ(screen.Shown("MessageBox3"), row.messageBox && std::string(row.messageBox) == "MessageBox3");
    // A changed balance is enough to recognise a purchase, as both prices are above zero and
    // nothing else in the table alters the coins.
    const bool bought = row.coinsAfter != row.coins;
    if (bought) {
      const std::string part = "Button" + std::to_string(row.press);
      EXPECT_FALSE(screen.Shown(part + "/Price"));
      EXPECT_FALSE(screen.Shown(part + "/Lock"));
      EXPECT_TRUE(screen.Shown(part + "/Text"));
      // The game's coin counter and the screen both show the banked total now.
      EXPECT_EQ(s.Text("/Canvas/GamePanel/Coins"), std::to_string(row.coinsAfter));
      EXPECT_EQ(s.Text("/Canvas/SelectPanel/Coins"), std::to_string(row.coinsAfter));
    }
  }
}

TEST(CharacterSelectControllerTest, ABoughtHeroIsOnlyChosenLater) {
  FlowScene s;
  s.settings().SetInt(Constants::COIN_COUNTER_PREF, 450);
  UnlockScreen screen(s);
  screen.Open();
  // The first press pays 400 of the 450 coins. The last one finds 50, too few to pay again, so
  // hero 3 ends up selected only if the earlier purchase is remembered.
  screen.controller().ClickOnSelectButton(3);
  screen.controller().ClickOnSelectButton(1);
  screen.controller().ClickOnSelectButton(3);
  EXPECT_EQ(s.settings().GetInt(Constants::COIN_COUNTER_PREF), 50);
  EXPECT_EQ(screen.controller().selected(), 3);
  EXPECT_EQ(screen.Label(1), "Select");
  EXPECT_EQ(screen.Label(3), "Selected");
  screen.ExpectMarked(3);
}

// After a relaunch, a bought hero who is the stored choice still reads "Selected": the
// text never lands in the price label, which hides once the hero shows as bought.
TEST(CharacterSelectControllerTest, ABoughtChosenHeroReadsSelectedAfterARelaunch) {
  for (const int hero : {2, 3}) {
    FlowScene s;
    s.settings().SetInt(Constants::SELECTED_HERO_PREF, hero);
    s.settings().SetInt(hero == 2 ? Constants::CALVO_UNLOCKED_PREF : Constants::SANTA_UNLOCKED_PREF, 1);
    UnlockScreen screen(s);
    screen.Open();
    const std::string button = "Button" + std::to_string(hero);
    EXPECT_TRUE(screen.Shown(button + "/Text")) << hero;
    EXPECT_EQ(screen.Label(hero), "Selected") << hero;
    // The price label is hidden by now but must still hold its number; a "Selected" here would
    // mean the text went to the wrong label.
    EXPECT_EQ(s.Text("/Canvas/SelectPanel/" + button + "/Price"), hero == 2 ? "200" : "400");
    screen.ExpectMarked(hero);
    screen.controller().ClickOnSelectButton(0);
    EXPECT_EQ(screen.Label(hero), "Select");
    screen.ExpectMarked(0);
  }
}

TEST(CharacterSelectControllerTest, RepeatedRefusalsKeepOneBoxUntilTheEarliestPressExpires) {
  FlowScene s;
  s.settings().SetInt(Constants::COIN_COUNTER_PREF, 150);
  UnlockScreen screen(s);
  screen.Open();
  screen.controller().ClickOnSelectButton(2);
  // The first press comes at frame 0 and the next two at frame 90. The box is gone after 90 + 30 =
  // 120 frames, so the later presses do not extend it to frame 210.
  s.Frames(90);
  screen.controller().ClickOnSelectButton(2);
  screen.controller().ClickOnSelectButton(2);
  EXPECT_TRUE(screen.Shown("MessageBox2"));
  s.Frames(30);
  EXPECT_FALSE(screen.Shown("MessageBox2"));
  EXPECT_FALSE(screen.Shown("MessageBox3"));
}

TEST(CharacterSelectControllerTest, AStoredHeroOutsideTheListShowsHeroZeroChosen) {
  FlowScene s;
  s.settings().SetInt(Constants::SELECTED_HERO_PREF, 12);
  UnlockScreen screen(s);
  screen.Open();
  EXPECT_EQ(screen.controller().selected(), 0);
  EXPECT_EQ(screen.Label(0), "Selected");
  // The fallback to hero 0 is for display: the stored 12 must survive opening the screen.
  EXPECT_EQ(s.settings().GetInt(Constants::SELECTED_HERO_PREF), 12);
  // There is no button 9, so the press has to be ignored without changing the selection.
  screen.controller().ClickOnSelectButton(9);
  EXPECT_EQ(screen.controller().selected(), 0);
}

}  // namespace
}  // namespace game::testing
