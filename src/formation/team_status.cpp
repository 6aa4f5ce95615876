#include "formation/team_status.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "ui/controls/text_widgets.h"

REGISTER_COMPONENT(TeamStatus);

using platform::Ease;
using platform::Seconds;
using platform::Task;
using platform::Tween;

namespace {

constexpr Vec3 PARAM_ORIGINAL_SCALE{1, 1, 1};
constexpr Vec3 PARAM_SCALE_CHANGE_EFFECT_SCALE{1.15f, 1.15f, 1};
// The glow of a figure just written: a brighter outline round the figure's own digits, which it follows through
// their pulse, so that no second, larger number is ever drawn over the one being read.
constexpr float FLASH_ALPHA = 0.55f;
constexpr float FLASH_OUTLINE = 3;

}  // namespace

void TeamStatus::OnEnable() {
  m_prevTotal = m_prevBonus = m_prevBase = 0;
  m_base = {eBaseParam, MSG_FORMAT_BASE, "Common/MenuCommon/BaseText"};
  m_bonus = {eBonusParam, MSG_FORMAT_BONUS, "Common/MenuCommon/BonusText"};
  m_total = {eTotalParam, MSG_FORMAT_TOTAL, "Common/MenuCommon/TotalText"};
}

void TeamStatus::OnDisable() {
  for (const Ref<Node>& copy : m_textObjectList)
    if (copy) copy->Destroy();
  m_textObjectList.clear();
  for (const Ref<platform::Text>& text : {eTotalParam, eBaseParam, eBonusParam}) {
    if (!text) continue;
    Tween::StopAll(text->node());
    text->node()->SetLocalScale(PARAM_ORIGINAL_SCALE);
    text->color.a = 1;
  }
}

void TeamStatus::write(Figure& figure, int value) {
  figure.shown = value;
  if (!figure.text) return;
  figure.text->SetText(Utility::StringFormat(TextDataManager::Change(figure.key), value));
  if (&figure == &m_bonus) figure.text->color = TeamDefine::BONUS_COLOR;
  figure.text->color.a = 1;
}

// A copy's number lands on the figure or leaves from it: the figure under it fades out or in meanwhile, so that the
// two numbers are never read one over the other.
void TeamStatus::fadeFigure(const Figure& figure, float to, platform::TweenSettings settings) {
  if (!figure.text) return;
  const Ref<platform::Text> text = figure.text;
  Tween::ColorValue(text->node(), text->color, text->color.WithAlpha(to), settings, [text](Color color) {
    if (text) text->color.a = color.a;
  });
}

void TeamStatus::writePlain(int base, int bonus, int total) {
  write(m_base, base);
  write(m_bonus, bonus);
  write(m_total, total);
}

void TeamStatus::SetParam(const Ref<Team>& team, TeamDefine::TEAM side) {
  if (!team) return;
  const int total = team->mTotalParameter, bonus = team->mTotalBonus, base = total - bonus;
  if (side == TeamDefine::TEAM::OPPOSE) {
    if (GameConstantDataManager::Get("DRAW_OPPPSING_STATUS")->intValue != 0) return writePlain(base, bonus, total);
    const std::string hidden = TextDataManager::Change("MSG_PLAYERSTATUS_T_QUESTION_03");
    if (GameStateManager::mGameMode == GameStateManager::GameMode::Guild) {
      write(m_base, base);
    } else if (eBaseParam) {
      eBaseParam->SetText(hidden);
    }
    if (eBonusParam) {
      eBonusParam->SetText(hidden);
      eBonusParam->color = TeamDefine::BONUS_COLOR;
    }
    if (eTotalParam) eTotalParam->SetText(hidden);
    return;
  }
  if (side != TeamDefine::TEAM::PLAYER || m_prevBase == 0 || m_prevBonus == 0 || m_prevTotal == 0) {
    writePlain(base, bonus, total);
  } else {
    const auto update = [&](Figure& figure, int before, int now) {
      if (before == now) return write(figure, now);
      figure.shown = now;
      StartTask(numberAnimation(&figure, before, now));
    };
    update(m_base, m_prevBase, base);
    update(m_bonus, m_prevBonus, bonus);
    update(m_total, m_prevTotal, total);
  }
  if (side == TeamDefine::TEAM::PLAYER) {
    m_prevBase = base;
    m_prevBonus = bonus;
    m_prevTotal = total;
  }
}

Ref<Node> TeamStatus::makeCopy(const Figure& figure) {
  const Ref<Node> origin = figure.text->node();
  const Ref<Node> copy = platform::Instantiate(figure.templ, origin->parent());
  if (!copy) return nullptr;
  copy->SetLocalPosition(origin->local_position());
  copy->SetLocalScale(origin->local_scale());
  copy->SetPivot(origin->pivot());
  copy->SetSize(origin->size());
  // In the figure's own type, so that a number that lands on the figure or leaves it lines up with its digits.
  if (const auto label = copy->Get<platform::Text>()) {
    label->font_size = figure.text->font_size;
    label->weight = figure.text->weight;
    label->align = figure.text->align;
  }
  copy->Add<TextUpdater>();
  m_textObjectList.push_back(copy);
  return copy;
}

// From the copy's colour now, through its colour receiver.
void TeamStatus::tweenColor(const Ref<Node>& copy, Color to, platform::TweenSettings settings) {
  const auto label = copy->Get<platform::Text>();
  const Ref<TextUpdater> updater = copy->Get<TextUpdater>();
  if (!label || !updater) return;
  Tween::ColorValue(copy, label->color, to, settings, [updater](Color color) {
    if (updater) updater->ColorHandler(color);
  });
}

void TeamStatus::dropCopy(const Ref<Node>& copy) {
  std::erase(m_textObjectList, copy);
  if (copy) copy->Destroy();
}

Task TeamStatus::numberAnimation(Figure* figure, int from, int to) {
  if (!figure->text) co_return;
  const Ref<Node> copy = makeCopy(*figure);
  if (!copy) co_return;  // Without its template the figure keeps what it showed.
  const auto label = copy->Get<platform::Text>();
  if (label) label->SetText({});
  const int change = to - from;
  const Vec3 place = figure->text->node()->local_position();
  if (change > 0) {
    if (label) {
      label->SetText("+" + std::to_string(change));
      label->color = Color(e_AddFontColor.r, e_AddFontColor.g, e_AddFontColor.b, 0);
      label->outline_color = e_AddFontOutlineColor;
    }
    const Vec3 scale = copy->local_scale();
    copy->SetLocalScale(eUpTextAnimScale);
    copy->SetLocalPosition(place - eUpTextPos);
    // The old figure fades out first and the gain fades in after it, so that no frame draws the two one over the other.
    fadeFigure(*figure, 0, {.seconds = eUpTextWaitTime / 2, .ease = Ease::Linear});
    co_await Seconds(eUpTextWaitTime / 2);
    if (figure->text) figure->text->color.a = 0;
    tweenColor(copy, e_AddFontColor, {.seconds = eUpTextWaitTime / 2, .ease = eUpTextAlphaEase});
    co_await Seconds(eUpTextWaitTime / 2);
    Tween::ScaleTo(copy, scale, {.seconds = eUpTextAnimTime, .ease = eUpTextScaleEase});
    Tween::Move(copy, place, {.seconds = eUpTextAnimTime, .ease = eUpTextMoveEase});
    co_await Seconds(eUpTextAnimTime);
    // The newest figure: a change that came meanwhile is not written over. The number that brought it is in it now.
    write(*figure, figure->shown);
    StartTask(flash(figure));
    Tween::StopAll(copy);
    copy->SetActive(false);
    co_await Seconds(DESTORY_WAIT);
  } else {
    co_await Seconds(0.15f);
    // In the parent's space, where the copy lives.
    const Vec3 target = place - eDownTextPos;
    if (label) {
      label->SetText(std::to_string(change));
      label->color = e_SubFontColor;
      label->outline_color = e_SubFontOutlineColor;
    }
    write(*figure, figure->shown);
    copy->MoveToFront();
    Tween::ScaleBy(copy, eDownTextAnimScale, {.seconds = eDownTextAnimTime, .ease = eDownTextScaleEase});
    Tween::Move(copy, target, {.seconds = eDownTextAnimTime, .ease = eDownTextMoveEase});
    // The new figure is written, but shows as the loss has left it, and flashes as it comes in.
    if (figure->text) figure->text->color.a = 0;
    co_await Seconds(eDownTextAnimTime);
    tweenColor(copy, e_SubFontColor.WithAlpha(0), {.seconds = eDownTextWaitTime, .ease = eDownTextAlphaEase});
    co_await Seconds(eDownTextWaitTime);
    // Once the loss has faded the new figure comes in where it left.
    fadeFigure(*figure, 1, {.seconds = PARAM_SCALE_CHANGE_EFFECT_TIME, .ease = Ease::Linear});
    StartTask(flash(figure));
    Tween::StopAll(copy);
    co_await Seconds(DESTORY_WAIT);
  }
  dropCopy(copy);
}

Task TeamStatus::flash(Figure* figure) {
  if (!figure->text) co_return;
  const Ref<Node> figure_node = figure->text->node();
  // The glow is the figure's child, in its place and size, so the figure's pulse carries it.
  const Ref<Node> copy = platform::Instantiate(figure->templ, figure_node);
  if (copy) {
    copy->SetPivot(figure_node->pivot());
    copy->SetSize(figure_node->size());
    copy->SetLocalPosition({});
    copy->Add<TextUpdater>();
    m_textObjectList.push_back(copy);
    if (const auto label = copy->Get<platform::Text>()) {
      // The template holds no text of its own: the flash is a glow of the figure just written.
      label->SetText(figure->text->text());
      label->font_size = figure->text->font_size;
      label->weight = figure->text->weight;
      label->align = figure->text->align;
      label->outline = std::max(label->outline, FLASH_OUTLINE);
      label->color.a = FLASH_ALPHA;
      tweenColor(copy, label->color.WithAlpha(0), {.seconds = 0.5f, .ease = Ease::Linear});
    }
  }
  Tween::ScaleBy(figure_node, PARAM_SCALE_CHANGE_EFFECT_SCALE,
                 {.seconds = PARAM_SCALE_CHANGE_EFFECT_TIME, .ease = Ease::Linear});
  co_await Seconds(PARAM_SCALE_CHANGE_EFFECT_TIME);
  if (figure_node) Tween::ScaleTo(figure_node, PARAM_ORIGINAL_SCALE, {.seconds = 0.15f, .ease = Ease::Linear});
  co_await Seconds(0.5f - PARAM_SCALE_CHANGE_EFFECT_TIME);
  if (!copy) co_return;
  Tween::StopAll(copy);
  co_await Seconds(DESTORY_WAIT);
  dropCopy(copy);
}

void TeamStatus::SetupCostLabel(int nowCost, int maxCost) {
  if (!eCost) return;
  if (maxCost == 0) return eCost->SetText({});
  eCost->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_T_HEADER_SUM_TEAMRARE_01_TOTAL"), nowCost, maxCost));
  eCost->color = nowCost > maxCost ? Color(1, 92 / 255.f, 92 / 255.f, 1) : Color::White();
}

void TeamStatus::SetupWeightLabel(int nowWeight, int maxWeight) {
  if (!eWeight) return;
  if (maxWeight < 1) {
    eWeight->SetText(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_TEAM_WEIGHT_TOTAL"), nowWeight,
                                           TextDataManager::Change("MSG_COMMON_T_TEAM_WEIGHT_NO_DATA")));
  } else {
    const bool over = nowWeight > maxWeight;
    eWeight->SetText(Utility::StringFormat(
        TextDataManager::Change(over ? "MSG_COMMON_T_TEAM_WEIGHT_TOTAL_OVER_LIMIT" : "MSG_COMMON_T_TEAM_WEIGHT_TOTAL"),
        nowWeight, maxWeight));
  }
}
