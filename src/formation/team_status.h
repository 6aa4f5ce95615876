/*
 * Splits a team's total into base and bonus, writes the figures as text and animates what changed
 * on the player's own side. SetParam compares the new values with the m_prev fields, then either
 * writes at once or starts one numberAnimation for each changed figure. That task moves a copy
 * made from the figure's template, writes the figure's newest value and starts flash. OnEnable has
 * to run before SetParam, since it ties each Figure to its text, format key and template.
 */
#pragma once

#include <string_view>
#include <vector>

#include "model/team_define.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "platform/ui/forward.h"

class Team;

// The team's figures in the formation screen's header: base, bonus and total, cost and weight. A change of the
// user's own figures rises into them (a gain) or drops out of them (a loss).
class TeamStatus : public platform::Component {
 public:
  static constexpr std::string_view MSG_FORMAT_TOTAL = "MSG_FORMATION_T_HEADER_SUM_TEAMPARAM_01";
  static constexpr std::string_view MSG_FORMAT_BASE = "MSG_FORMATION_T_HEADER_SUM_TEAMPARAM_01_SUBTOTAL_01";
  static constexpr std::string_view MSG_FORMAT_BONUS = "MSG_FORMATION_T_HEADER_SUM_TEAMPARAM_01_SUBTOTAL_02";
  // Flash waits 0.5 s less this for its glow to fade, here 0.35 s, so it has to stay below 0.5.
  static constexpr float PARAM_SCALE_CHANGE_EFFECT_TIME = 0.15f;
  static constexpr float DESTORY_WAIT = 0.1f;

  // A null team changes nothing. A total of 1000 with a bonus of 150 gives a base of 850. Only the
  // PLAYER side is remembered for the next comparison.
  void SetParam(const Ref<Team>& team, TeamDefine::TEAM side);
  // A maximum of 0 empties the label. A cost equal to the maximum stays white; one above it turns
  // red.
  void SetupCostLabel(int nowCost, int maxCost);
  void SetupWeightLabel(int nowWeight, int maxWeight);

  void OnEnable() override;
  // An animation cut short can leave a figure faded or enlarged, so this restores scale and alpha
  // besides destroying the copies.
  void OnDisable() override;

  Color e_AddFontColor = Color(0, 100 / 255.f, 1, 1);
  Color e_AddFontOutlineColor = Color(165 / 255.f, 200 / 255.f, 1, 1);
  Color e_SubFontColor = Color(1, 50 / 255.f, 0, 1);
  Color e_SubFontOutlineColor = Color(1, 200 / 255.f, 186 / 255.f, 1);
  Ref<platform::Text> eTotalParam;
  Ref<platform::Text> eBaseParam;
  Ref<platform::Text> eBonusParam;
  Ref<platform::Text> eCost;
  Ref<platform::Text> eWeight;
  // Spent in two halves: 0.15 s for the old figure to fade out, then 0.15 s for the gain to fade
  // in.
  float eUpTextWaitTime = 0.3f;
  float eUpTextAnimTime = 0.5f;
  // Subtracted from the figure's position: a gain starts there and ends on the figure, while
  // eDownTextPos is where a loss ends.
  Vec3 eUpTextPos{30, 17, 0};
  Vec3 eUpTextAnimScale{4, 4, 1};
  platform::Ease eUpTextScaleEase = platform::Ease::InQuad;
  platform::Ease eUpTextMoveEase = platform::Ease::Linear;
  platform::Ease eUpTextAlphaEase = platform::Ease::InQuad;
  float eDownTextWaitTime = 0.3f;
  float eDownTextAnimTime = 0.5f;
  Vec3 eDownTextPos{40, 25, 0};
  Vec3 eDownTextAnimScale{1.5f, 1.5f, 1};
  platform::Ease eDownTextScaleEase = platform::Ease::Linear;
  platform::Ease eDownTextMoveEase = platform::Ease::Linear;
  platform::Ease eDownTextAlphaEase = platform::Ease::InQuad;

 private:
  struct Figure {
    Ref<platform::Text> text;
    std::string_view key;
    std::string_view templ;
    int shown = 0;  // The newest value: a late animation never writes over it.
  };

  void writePlain(int base, int bonus, int total);
  void write(Figure& figure, int value);
  void fadeFigure(const Figure& figure, float to, platform::TweenSettings settings);
  // From 1200 to 1250 the copy reads "+50"; the other way it reads "-50", with the sign from the
  // number itself.
  platform::Task numberAnimation(Figure* figure, int from, int to);
  platform::Task flash(Figure* figure);
  Ref<Node> makeCopy(const Figure& figure);
  void dropCopy(const Ref<Node>& copy);
  void tweenColor(const Ref<Node>& copy, Color to, platform::TweenSettings settings);

  // Zero stands for no earlier value: while one of the three is 0, SetParam writes without
  // animation.
  int m_prevTotal = 0;
  int m_prevBonus = 0;
  int m_prevBase = 0;
  std::vector<Ref<Node>> m_textObjectList;
  Figure m_base, m_bonus, m_total;

  COMPONENT(TeamStatus,
            FIELDS(e_AddFontColor, e_AddFontOutlineColor, e_SubFontColor, e_SubFontOutlineColor, eTotalParam,
                   eBaseParam, eBonusParam, eCost, eWeight, eUpTextWaitTime, eUpTextAnimTime, eUpTextPos,
                   eUpTextAnimScale, eDownTextWaitTime, eDownTextAnimTime, eDownTextPos, eDownTextAnimScale),
            OPTIONAL(eUpTextScaleEase, eUpTextMoveEase, eUpTextAlphaEase, eDownTextScaleEase, eDownTextMoveEase,
                     eDownTextAlphaEase))
};
