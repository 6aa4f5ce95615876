#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class LoginBonusScene;
class RemainingTime;
struct CampaignSchedulesData;

namespace platform {
class Texture;
}

namespace Login {

// One running campaign at a time: its picture with its countdown, or its schedule while it is not on display yet.
class CampaignWindow : public platform::Component {
 public:
  enum class CAMPAIGN { NON = -1, PLAYER_ADD, BILLING, CONTINUE, NON_BILLING, ONCE_DAY, ONCE_PERIOD, TERM, NUM = 6 };
  enum class CONDITION { FIRST_PLAY, ASSET_UPDATE, ALLOW_SIMILAR_TYPE, NUM };
  enum class DisplayType { NONE, PRE_OPEN, OPEN, NUM };
  static constexpr int kTypes = 6;
  static constexpr bool DISPLAY_CONDITION_TBL[kTypes][3] = {{false, true, false}, {true, false, false},
                                                            {true, false, false}, {false, true, false},
                                                            {true, false, true},  {false, true, true}};
  static constexpr std::array<const char*, kTypes> CAMPAIGN_TYPE_TBL = {
      "CAMPAIGN_TYPE_VIEW_FOOTBALLER", "CAMPAIGN_TYPE_VIEW_KAKIN",    "CAMPAIGN_TYPE_VIEW_KEIZOKU",
      "CAMPAIGN_TYPE_VIEW_HIKAKIN",    "CAMPAIGN_TYPE_VIEW_ONCE_DAY", "CAMPAIGN_TYPE_VIEW_ONCE_PERIOD"};

  // Chooses the next due campaign and shows it; false when none is due.
  bool Init();
  // The picture of the campaign that Init would show now; null when none is due.
  std::shared_ptr<platform::Texture> NextPicture();
  // Makes that picture aside at the size that the window draws it at, while the window before it goes: kept until Init
  // shows it.
  void MakeNextPictureReady();
  static std::shared_ptr<platform::Texture> PictureOf(const CampaignSchedulesData& campaign);
  // Whether a campaign is due, which Init would show now.
  bool IsDue() { return getNextCampaign(false) < kTypes; }
  // The type of the next due campaign, kTypes or more for none.
  int getNextCampaign(bool store_offset, std::shared_ptr<CampaignSchedulesData>* due = nullptr);
  // The campaign of that type at that place among those that run now for the user.
  static std::shared_ptr<CampaignSchedulesData> getCampaignSchedulesData(int type, int offset);
  static bool isContains(const std::shared_ptr<CampaignSchedulesData>& campaign);
  static std::string getCampaignAssetFileName(std::optional<int> bundle_number);
  void setDisplayType(DisplayType type);
  DisplayType display_type() const { return m_display_type; }
  void Clear();
  void OnStep() override;

  Ref<LoginBonusScene> eLoginBonusScene;
  Ref<platform::RawImage> eRawImage;
  Ref<Node> e_CountDownIconObject;
  Ref<platform::Text> e_CountDownLabelText, e_CountDownValueText;
  Ref<RemainingTime> e_CampaignRemainTime;
  Ref<platform::Text> e_ScheduleText;
  Ref<platform::Text> eTitleText;  // The campaign's own words above its picture.

 private:
  void ShowSchedule(const CampaignSchedulesData& campaign);

  int m_campaign = static_cast<int>(CAMPAIGN::NON);
  std::shared_ptr<CampaignSchedulesData> m_shown;
  std::shared_ptr<platform::Texture> m_coming;
  DisplayType m_display_type = DisplayType::NONE;
  int mSimilarTypeOffset = 0;

  COMPONENT(CampaignWindow,
            FIELDS(eRawImage, e_CountDownIconObject, e_CountDownLabelText, e_CountDownValueText, e_CampaignRemainTime,
                   e_ScheduleText),
            OPTIONAL(eLoginBonusScene, eTitleText))
};

// The backdrop of the news page.
class NewsWindow : public platform::Component {
 public:
  void Init() { OpenNews(); }
  // Opens nothing without a news page.
  void OpenNews();

  Ref<LoginBonusScene> eLoginBonusScene;

  COMPONENT(NewsWindow, OPTIONAL(eLoginBonusScene))
};

// The backdrop of the event page and the schedule page, each with a button to the other.
class EventWindow : public platform::Component {
 public:
  void Init() { OpenEvent(); }
  void OpenEvent();
  void OpenSchedule();

  Ref<LoginBonusScene> eLoginBonusScene;

  COMPONENT(EventWindow, OPTIONAL(eLoginBonusScene))
};

// Announces a union cup or an entered cup that is being held.
class CupWindow : public platform::Component {
 public:
  enum class CUP { NON, GUILD, NATIONAL, CHALLENGE, NUM };
  static constexpr std::array<const char*, 4> TITLE_TEXTURE_NAME = {"", "HoldingTitle02", "HoldingTitle01",
                                                                    "HoldingTitle00"};

  void Init();
  // The cup that Init announces, and the title that it shows for it; null for none.
  static CUP Held();
  static std::shared_ptr<platform::Texture> TitlePicture(CUP cup);
  static bool IsNotice() { return IsGuildCupNotice() || IsCupNotice(); }
  static bool IsGuildCupNotice();
  static bool IsCupNotice();
  static bool IsChallengeCupNotice();
  CUP cup() const { return m_cup; }
  void Exit();
  void Clear();

  void OnEnable() override;
  void OnStep() override;

  Ref<LoginBonusScene> eLoginBonusScene;
  Ref<Node> eAnimationMaterial;
  std::vector<Ref<platform::RawImage>> eImageTitle;

 private:
  CUP m_cup = CUP::NON;

  COMPONENT(CupWindow, FIELDS(eAnimationMaterial, eImageTitle), OPTIONAL(eLoginBonusScene))
};

}  // namespace Login
