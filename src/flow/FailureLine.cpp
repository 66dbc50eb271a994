/*
 * Picks the line whose look matches the one the level's tally reports, walking two parallel lists
 * when the panel is enabled.
 */
#include "flow/FailureLine.h"

#include "flow/LevelTally.h"
#include "flow/TallyText.h"
#include "platform/core/Validator.h"
#include "platform/ui/TextLabel.h"

namespace game {

void FailureLine::Describe(platform::TypeBuilder<FailureLine>& t) {
  t.Field("lineText", &FailureLine::lineText);
  t.Field("looks", &FailureLine::looks);
  t.Field("lines", &FailureLine::lines);
}

void FailureLine::OnEnable() {
  const LevelTally* tally = TallyText::Tally(scene());
  platform::TextLabel* label = lineText.Get();
  if (!tally || !label) return;
  // Stopping at the shorter list keeps an uneven pair from being read past its end. The loop does
  // not break, so for a look listed twice the later line wins.
  for (size_t i = 0; i < looks.size() && i < lines.size(); ++i) {
    if (looks[i] == tally->look()) label->SetText(lines[i]);
  }
}

void FailureLine::Validate(platform::Validator& validator) const {
  if (looks.size() != lines.size()) {
    validator.Fault(*this, "lines",
                    "needs one line per look (" + std::to_string(looks.size()) + " looks, " +
                        std::to_string(lines.size()) + " lines)");
  }
}

}  // namespace game
