/*
 * Runs three UI parts of the hard chaser: a timing gauge, a stamina bar and a line to a
 * footballer's chest. Starting the gauge sets its cursor sweeping, and stopping it turns the
 * cursor's place into a grade from 0 to 3 through the table of patterns. The bar keeps the real
 * stamina apart from the shown one, which follows it step by step. The line is laid anew in its
 * late step.
 */
#include "minigame/hard_chaser_widgets.h"

#include <algorithm>
#include <cmath>

#include "minigame/target_ring.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace MiniGame {

REGISTER_COMPONENT(MiniGame::HardChaserGauge);
REGISTER_COMPONENT(MiniGame::HardChaserStamina);

// Rows are patterns, columns are parts. A value both picks the part's colour in GaugePartsColor
// and is the grade that StopGauge returns, so it must stay within 0 to 3.
const std::array<std::array<int, HardChaserGauge::kParts>, HardChaserGauge::kPatterns> HardChaserGauge::GaugeTypeParam =
    {{
        {0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0},
        {0, 0, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 0, 0},
        {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0},
        {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0},
        {0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 0, 0, 0},
        {0, 0, 3, 3, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0, 3, 3, 0, 0},
        {0, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0},
    }};

const std::array<Color, 4> HardChaserGauge::GaugePartsColor = {Color{1, 1, 0, 1}, Color{1, 0.7647059f, 0, 1},
                                                               Color{1, 0.4509804f, 0, 1}, Color{1, 0, 0, 1}};

// At the right end (x = h) the index would be one past the last part, and past 18 parts beyond the table: both read the
// last part that the table has.
int HardChaserGauge::PartAt(float x, float part_width, int parts) {
  // With 18 parts 10 wide, x = -90 gives part 0, x = 0 gives part 9, and x = 90 gives 18, clamped
  // to 17.
  if (part_width <= 0 || parts <= 0) return 0;
  const int index = static_cast<int>((x + part_width * static_cast<float>(parts) / 2) / part_width);
  return std::clamp(index, 0, std::min(parts, kParts) - 1);
}

void HardChaserGauge::Measure() {
  m_gaugePartsNum = static_cast<int>(eGaugeParts.size());
  if (!eGaugeParts.empty() && eGaugeParts[0]) m_GaugeSizeW = eGaugeParts[0]->node()->size().x;
  if (eCursor) m_cursorPos = eCursor->local_position();
}

void HardChaserGauge::OnStart() {
  Measure();
  if (eGauge) eGauge->SetActive(true);
  if (eFlash) eFlash->SetActive(false);
  m_fadeMode = 0;
  m_fadeEndFlag = true;
  m_cursorMoveDir = 0;
  SetAlpha(0);
}

void HardChaserGauge::SetCursorX(float x) {
  m_cursorPos.x = x;
  if (eCursor) eCursor->SetLocalPosition(m_cursorPos);
}

void HardChaserGauge::Reset() {
  // Covers a reset that comes before OnStart, when HalfWidth would still be 0.
  if (m_gaugePartsNum == 0) Measure();
  SetCursorX(platform::Random::Range(0, 100) > 49 ? HalfWidth() : -HalfWidth());
  SetGaugePattern(eGaugePattern);
  SetGaugeTime(eGaugeFrame);
  if (eFlash) eFlash->SetActive(false);
  m_fadeMode = 0;
  m_fadeTime = 0;
  m_fadeEndFlag = true;
  m_cursorMove = false;
  SetAlpha(0);
}

// A number out of range leaves the current pattern as it is. Recolouring keeps the alpha of the
// parts, so a hidden gauge stays hidden.
void HardChaserGauge::SetGaugePattern(int no) {
  if (no < 0 || no >= kPatterns) return;
  for (int index = 0; index < std::min(m_gaugePartsNum, kParts); ++index) {
    const int grade = GaugeTypeParam[size_t(no)][size_t(index)];
    if (eGaugeParts[size_t(index)] && grade >= 0 && grade < 4) {
      const float alpha = eGaugeParts[size_t(index)]->color.a;
      eGaugeParts[size_t(index)]->color = GaugePartsColor[size_t(grade)];
      eGaugeParts[size_t(index)]->color.a = alpha;
    }
  }
  m_oldGaugePattern = no;
  eGaugePattern = no;
  if (eFlash) eFlash->SetActive(false);
}

// The seconds cover the way there and back: with 18 parts 20 wide and 1.8 s, OnStep moves the
// cursor 720 / 1.8 = 400 a second, and one crossing takes 0.9 s. Side and direction are set
// together, so that the cursor heads inwards.
void HardChaserGauge::SetGaugeTime(float seconds) {
  m_cursorMoveSec = seconds;
  if (platform::Random::Range(0, 100) <= 49) {
    SetCursorX(-HalfWidth());
    m_cursorMoveDir = 0;
  } else {
    SetCursorX(HalfWidth());
    m_cursorMoveDir = 1;
  }
}

void HardChaserGauge::StartGauge(int no) {
  SetGaugePattern(no);
  m_cursorMove = true;
}

// Grades the place where the last step left the cursor. eGaugePattern can be set from outside,
// hence the clamp before the table is read.
int HardChaserGauge::StopGauge() {
  m_cursorMove = false;
  if (eFlash) eFlash->SetActive(true);
  const int part = PartAt(m_cursorPos.x, m_GaugeSizeW, m_gaugePartsNum);
  return GaugeTypeParam[size_t(std::clamp(eGaugePattern, 0, kPatterns - 1))][size_t(part)];
}

void HardChaserGauge::FadeSetting(bool fade_in) {
  if (eFlash) eFlash->SetActive(false);
  m_fadeMode = fade_in ? 1 : 0;
  m_fadeTime = 0;
  m_fadeEndFlag = false;
  SetAlpha(fade_in ? 0.f : 1.f);
}

// Inactive children are included, so that a flash switched on later already has the current alpha.
void HardChaserGauge::SetAlpha(float alpha) {
  for (const auto& graphic : node()->GetAllInChildren<platform::Graphic>(platform::Include::Inactive)) {
    graphic->color.a = alpha;
  }
}

void HardChaserGauge::OnStep() {
  if (eGaugePattern != m_oldGaugePattern) SetGaugePattern(eGaugePattern);
  const float delta = platform::Time::Delta();
  if (m_cursorMove && m_cursorMoveSec != 0) {
    const float half = HalfWidth();
    float x = m_cursorPos.x + delta * 2 * m_GaugeSizeW * static_cast<float>(m_gaugePartsNum) / m_cursorMoveSec *
                                  (m_cursorMoveDir == 0 ? 1.f : -1.f);
    // An overshoot is mirrored back, not cut off: with half = 180, x = 185 becomes 175 heading
    // left, so no travel is lost at the ends.
    if (x >= half) {
      x = 2 * half - x;
      m_cursorMoveDir = 1;
    } else if (x <= -half) {
      x = -2 * half - x;
      m_cursorMoveDir = 0;
    }
    SetCursorX(x);
  }
  if (!m_fadeEndFlag) {
    m_fadeTime += delta;
    if (m_fadeTime >= eFadeTimeSpan) {
      m_fadeTime = eFadeTimeSpan;
      m_fadeEndFlag = true;
    }
    const float ratio = eFadeTimeSpan > 0 ? std::min(m_fadeTime / eFadeTimeSpan, 1.f) : 1.f;
    SetAlpha(m_fadeMode == 0 ? 1 - ratio : ratio);
  }
}

// HardChaserStamina

void HardChaserStamina::OnStart() {
  if (m_gauge_size == 0 && eGauge) m_gauge_size = eGauge->size().x;
}

void HardChaserStamina::Reset() {
  eStamina = eStaminaDisp = eStaminaBase;
  GaugeChange();
}

// Lowers the real value at once, never below 0: 2 less 6 gives 0. The bar catches up in OnStep.
int HardChaserStamina::SubStamina(int point) {
  if (eStamina > 0) eStamina = std::max(eStamina - point, 0);
  return eStamina;
}

// A full stamina of 0 shows an empty bar.
void HardChaserStamina::GaugeChange() {
  if (!eGauge) return;
  // The full width has to be taken before the bar is first shrunk, also when this runs ahead of
  // OnStart.
  if (m_gauge_size == 0) m_gauge_size = eGauge->size().x;
  const float fraction = eStaminaBase > 0 ? static_cast<float>(eStaminaDisp) / static_cast<float>(eStaminaBase) : 0;
  eGauge->SetSize({m_gauge_size * fraction, eGauge->size().y});
}

void HardChaserStamina::OnStep() {
  // The shown value falls by eReducedCount per step, not per second, and stops at the real one: 18
  // to 12 takes six steps at 1.
  if (eStamina < eStaminaDisp) {
    const int shown = std::max(eStaminaDisp - eReducedCount, eStamina);
    if (shown != eStaminaDisp) {
      eStaminaDisp = shown;
      GaugeChange();
    }
  }
}

}  // namespace MiniGame

REGISTER_COMPONENT(HardChaserLineRender);

void HardChaserLineRender::OnLateStep() {
  if (!eTarget || !eCamera) return;
  // The chest is searched for until it is found, then kept; meanwhile the line stays as it was.
  if (!m_chest) {
    const Ref<Node> first = eTarget->ChildCount() > 0 ? eTarget->Child(0) : nullptr;
    m_chest = first ? first->FindDeep("chest") : nullptr;
    if (!m_chest) return;
  }
  const Vec2 canvas = e_CanvasRect ? e_CanvasRect->size() : Vec2(1334, 750);
  const Vec2 end = CanvasPositionOf(m_chest, eCamera, canvas);
  // The line starts at the panel's centre; both lie on the canvas, measured from its centre.
  const Vec2 start = eShowingParamImage ? eShowingParamImage->anchored_position() : Vec2(0);
  const Vec2 line = end - start;
  node()->SetAnchoredPosition(start);
  node()->SetSize({glm::length(line), node()->size().y});
  // The factor turns radians into degrees: a line of (100, 100) is about 141.4 long and turned by
  // 45 degrees.
  node()->SetLocalEuler({0, 0, std::atan2(line.y, line.x) * 57.29578f});
}
