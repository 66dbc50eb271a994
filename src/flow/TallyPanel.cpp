/*
 * Turns the level's tally into up to four text blocks, one label each, and rewrites them all
 * whenever the shown share of the totals changes. OnEnable restarts the count and draws the first
 * frame; Update then redraws until a full share has been written. Without a tally, Write leaves
 * done unset, so Update tries again next frame.
 */
#include "flow/TallyPanel.h"

#include <algorithm>
#include <cmath>

#include "flow/LevelRecords.h"
#include "flow/LevelTally.h"
#include "flow/TallyText.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/TextLabel.h"

namespace game {

namespace {

// Rounds down, so a counting figure never runs ahead of its share: 3 at half way shows 1.
int Share(int value, float share) { return static_cast<int>(std::floor(static_cast<float>(value) * share)); }

}  // namespace

void TallyPanel::Describe(platform::TypeBuilder<TallyPanel>& t) {
  t.OptionalField("nameText", &TallyPanel::nameText);
  t.Field("namesText", &TallyPanel::namesText);
  t.Field("valuesText", &TallyPanel::valuesText);
  t.OptionalField("bestText", &TallyPanel::bestText);
  t.Field("countUp", &TallyPanel::countUp);
  t.Field("countSeconds", &TallyPanel::countSeconds);
  t.Field("bestMark", &TallyPanel::bestMark);
  t.Private("elapsed", &TallyPanel::elapsed);
  t.Private("done", &TallyPanel::done);
}

void TallyPanel::OnEnable() {
  elapsed = 0;
  done = false;
  Write(countUp ? 0.0f : 1.0f);
}

void TallyPanel::Update() {
  if (done) return;
  elapsed += time().unscaledDeltaTime;
  // A countSeconds of 0 or less goes straight to the full share, which also avoids dividing by it.
  const float share = countUp && countSeconds > 0 ? std::min(1.0f, elapsed / countSeconds) : 1.0f;
  Write(share);
}

void TallyPanel::Write(float share) {
  const LevelTally* tally = TallyText::Tally(scene());
  if (!tally) return;
  done = share >= 1.0f;
  const LevelRecord& before = tally->recordBefore();
  std::string names, values, marks;
  for (const TallyFigure& figure : tally->Figures()) {
    // A figure the level has none of (no enemies placed) takes no line.
    if (figure.of == 0) continue;
    names += figure.label + "\n";
    values += TallyText::Figure({figure.key, figure.label, Share(figure.taken, share), figure.of}) + "\n";
    const TallyFigure* best = before.Figure(figure.key);
    // Only a strictly higher figure counts, and a level not won before marks nothing.
    const bool beaten = before.won && best && figure.taken > best->taken;
    // The newline is added even without a mark, so each mark stays level with its figure.
    marks += (done && beaten ? bestMark : "") + "\n";
  }
  const int millis = LevelRecords::Millis(tally->seconds());
  names += "Time";
  // At least 1 ms, because Time writes "--" for 0; the count therefore starts at "0:00.1".
  values += TallyText::Time(std::max(1, Share(millis, share)));
  if (done && before.won && millis < before.bestMillis) marks += bestMark;
  TallyText::Put(nameText, tally->levelName());
  TallyText::Put(namesText, names);
  TallyText::Put(valuesText, values);
  TallyText::Put(bestText, marks);
}

}  // namespace game
