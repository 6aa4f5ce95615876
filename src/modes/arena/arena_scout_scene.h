#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "masterdata/tables/arena_class_records.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

struct ArenaGachaInfoData;
class AwardIcon;
class ScoutDirectorController;

namespace Arena {

// One place of the lottery's prize list: the prize (a footballer with a level or an item with a count), the gauge of
// its expected value, and whether that value has just gone up or down.
class ArenaScoutAwardPanel : public platform::Component {
 public:
  // Without an entry the place is empty and cannot be tapped. `index` counts from 0.
  void SetParam(const ArenaGachaResult* entry, int index);
  void OnPanelClick();

  Ref<platform::Button> ePanelButton;
  Ref<Node> eOrderPart, eAwardPart, eGaugePart, eGaugeRoot, eEmptyGaugeRoot, eNumPanelRoot;
  Ref<platform::Text> eChangeInfoText, eOrderText;
  Ref<Node> eNormalItemObj;
  Ref<AwardIcon> eIcon;
  Ref<platform::Text> eItemNameText, eNumText;
  Ref<Node> eItemNameTrans;
  Ref<Node> eFootballerObj;
  Ref<platform::Text> eFootballerName, eTextShort3;
  Ref<Node> eIconPosition, eIconRare, eIconFlag, eIconSpecialty;

 private:
  void setItem();
  void setFootBaller();

  std::optional<ArenaGachaResult> m_param;
  static inline bool s_profileOpen = false;

  COMPONENT(ArenaScoutAwardPanel,
            FIELDS(eOrderPart, eAwardPart, eGaugePart, eGaugeRoot, eEmptyGaugeRoot, eNumPanelRoot, eChangeInfoText,
                   eOrderText, eNormalItemObj, eIcon, eItemNameText, eNumText, eFootballerObj, eFootballerName,
                   eTextShort3, eIconPosition, eIconRare, eIconFlag, eIconSpecialty),
            OPTIONAL(ePanelButton, eItemNameTrans), HANDLERS(OnPanelClick))
};

// Asks for one draw or for the lottery's multiple draw.
class ArenaScoutMultiplePlayDialog : public Dialog {
 public:
  enum class Result { NONE = -1, OneTime, MultTime, Close, Kind };

  void Init(const std::string& content, int play_count);
  void OnStep() override;
  void OnClickChoiceButton(bool multiple);
  void OnClickOne() { OnClickChoiceButton(false); }
  void OnClickMultiple() { OnClickChoiceButton(true); }
  void OnClickButtonClose();
  void setResult(Result result);

  Ref<platform::Text> eMultText, e_multiHintText, eMultiButtonText;
  Result m_result = Result::NONE;

  COMPONENT(ArenaScoutMultiplePlayDialog, FIELDS(eMultText, e_multiHintText), OPTIONAL(eMultiButtonText),
            HANDLERS(OnClickOne, OnClickMultiple, OnClickButtonClose))
};

// The arena lottery: arena lottery tickets for prizes from a list of which ten places show. A draw plays the scout's
// reveal in its arena form and lists the prizes; a lottery that has moved on to another schedule is taken up with a
// fade, and one that has ended leads back to the league.
class ArenaScoutScene : public SceneBaseInMenuCommon {
 public:
  static constexpr int PANEL_NUM = 10;
  enum class State { INIT = 1, RUN_SHOW, RUN_SHOW_WAITING, SHOW_RESULT, REFRESH_FADING };

  void OnWake() override;
  void OnStep() override;
  void init() override;

  void OnClickButtonBack();
  void OnClickGacha();
  void OnMultipleClickOK(bool multiple);
  void PlayGacha(bool multiple);
  void ScoutDirectorCallback();

  State Step() const { return m_currStep; }
  const std::shared_ptr<ArenaGachaInfoData>& Shown() const { return m_gachaInfoData; }

  Ref<Node> e_awardContent, e_scoutUI;
  std::vector<Ref<ArenaScoutAwardPanel>> e_awardPanels;
  Ref<platform::Text> e_costText, eBadgeText;
  Ref<platform::RawImage> e_ticketIcon, eButtonScout;

 private:
  bool clickReturn();
  void initUI(const std::shared_ptr<ArenaGachaInfoData>& info);
  void GachaOnce(const std::string& note);
  void GachaMultiple(const std::string& note);
  void refreshAwards();
  void ShowResult();
  std::string TicketName() const;

  std::shared_ptr<ArenaGachaInfoData> m_gachaInfoData;
  Ref<ScoutDirectorController> m_director;
  State m_currStep = State::INIT;

  COMPONENT(ArenaScoutScene, FIELDS(e_awardContent, e_scoutUI, e_costText, eBadgeText, e_ticketIcon),
            OPTIONAL(eButtonScout), HANDLERS(OnClickGacha))
};

}  // namespace Arena
