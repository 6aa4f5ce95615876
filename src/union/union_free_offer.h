/*
 * Declares the components with which a club that has no union publishes a wish to join and handles
 * the offers drawn by it: the form, a row for one offer, the list of rows and a window that reads
 * the wish back. The form and the list are union panels, so each receives the scene through Init
 * and has a State for the step it is in. List and row refer to each other: the list holds its
 * rows, and a row holds the list beside the offer's shared GuildStatus.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/dialog.h"
#include "union/guild.h"
#include "union/union_scene.h"

class CampaignTelopScroll;
namespace platform {
class InputField;
}

namespace UnionClient {

// The wish to join a union: the nationality, language and play style hoped for and a message, published so that
// unions can invite the club; or, once published, the same read-only with a button to withdraw it.
class UnionFreeOfferSet : public UnionPanel {
 public:
  MEMBER_ENUM(State, NONE, SET_OFFER, CANCEL_OFFER, NUM);
  // Two names also occur in State, but State puts NONE first, so their positions differ; a cast
  // from one enum to the other would give the wrong member.
  MEMBER_ENUM(Type, SET_OFFER, CANCEL_OFFER);
  static constexpr int DEFAULT_GUILD_SCOUT_STANCE_ID = 1;

  // The type follows the scene's state: the form, or the published wish with its withdraw button.
  void Init(const Ref<UnionScene>& scene) override;
  // Here the caller names the type outright, and the scene's state does not decide it.
  void Init(const Ref<UnionScene>& scene, Type type);
  void OnClickPlayNationality();
  void OnClickLanguage();
  void OnClickPlayStance();
  void OnClickSet();
  void OnClickCancel();
  void OnClickHelp();
  void OnClickReturnButton();
  void OnInputValueChange();
  void OnInputEndEdit();
  void OnStep() override;

  bool IsEdit() const;
  State GetState() const { return m_state; }

  Ref<Node> e_SetOfferObj, e_CancelOfferObj;
  Ref<platform::Text> e_SetSubTextTitle, e_SetPlayNationalityTextTitle, e_SetPlayNationalityButtonText,
      e_SetLanguageTextTitle, e_SetLanguageButtonText, e_SetPlayStanceTextTitle, e_SetPlayStanceButtonText,
      e_SetAppealCommentTitle;
  Ref<platform::InputField> e_SetAppealComment;
  Ref<platform::Text> e_SetAppealCommentPlaceholderText, e_SetOfferButtonText;
  Ref<platform::Text> e_CancelSubTextTitle, e_CancelPlayNationalityTextTitle, e_CancelPlayNationalityText,
      e_CancelLanguageTextTitle, e_CancelLanguageText, e_CancelPlayStanceTextTitle, e_CancelPlayStanceText,
      e_CancelAppealCommentTextTitle, e_CancelAppealCommentText, e_CancelOfferButtonText;
  Ref<platform::Text> e_TextTitle;
  Ref<CampaignTelopScroll> e_CampaignTelop;

 private:
  void updateValueTexts();
  void waitReply();

  // Starts at NUM, so a fresh panel matches none of NONE, SET_OFFER and CANCEL_OFFER.
  State m_state = State::NUM;
  Type m_type = Type::SET_OFFER;
  int m_selectNationalityId = 0;
  int m_selectLanguageId = 0;
  // The stance starts from the named default of 1, where nationality and language start from 0.
  int m_selectStanceId = DEFAULT_GUILD_SCOUT_STANCE_ID;
  std::string m_appealComment;
  bool m_isEdit = false;
  bool m_dialogOpen = false;

  COMPONENT(UnionFreeOfferSet, FIELDS(e_TextTitle, e_SetOfferObj, e_CancelOfferObj, e_SetAppealComment),
            OPTIONAL(e_SetSubTextTitle, e_SetPlayNationalityTextTitle, e_SetPlayNationalityButtonText,
                     e_SetLanguageTextTitle, e_SetLanguageButtonText, e_SetPlayStanceTextTitle,
                     e_SetPlayStanceButtonText, e_SetAppealCommentTitle, e_SetAppealCommentPlaceholderText,
                     e_SetOfferButtonText, e_CancelSubTextTitle, e_CancelPlayNationalityTextTitle,
                     e_CancelPlayNationalityText, e_CancelLanguageTextTitle, e_CancelLanguageText,
                     e_CancelPlayStanceTextTitle, e_CancelPlayStanceText, e_CancelAppealCommentTextTitle,
                     e_CancelAppealCommentText, e_CancelOfferButtonText, e_CampaignTelop),
            HANDLERS(OnClickPlayNationality, OnClickLanguage, OnClickPlayStance, OnClickSet, OnClickCancel, OnClickHelp,
                     OnClickReturnButton, OnInputValueChange, OnInputEndEdit))
};

class UnionFreeOfferList;

// An offer received: the union that invites, with a button to look at it (and accept) and one to decline.
class UnionFreeOfferPanel : public platform::Component {
 public:
  void Init(const Ref<UnionFreeOfferList>& list, std::shared_ptr<GuildStatus> status);
  void OnClickPanel();
  // The OK button and a tap on the row end in the same handler, so a change to OnClickPanel
  // affects both.
  void OnClickOk() { OnClickPanel(); }
  void OnClickCancel();
  // Refers to the row's own pointer; a caller that needs the offer for longer than the row lives
  // must copy it.
  const std::shared_ptr<GuildStatus>& Status() const { return m_guildStatus; }

  Ref<Node> e_ImageEmblem, e_ImageNationality;
  Ref<platform::Text> e_TextGuildName, e_TextLanguage, e_TextStance, e_BtnOkText, e_BtnCancelText;
  Ref<platform::Button> e_BtnOk, e_BtnCancel;

 private:
  Ref<UnionFreeOfferList> m_unionFreeOfferList;
  // Shared ownership keeps the offer alive while the row holds it, even if other holders let go of
  // theirs.
  std::shared_ptr<GuildStatus> m_guildStatus;

  COMPONENT(UnionFreeOfferPanel, FIELDS(e_TextGuildName),
            OPTIONAL(e_ImageEmblem, e_ImageNationality, e_TextLanguage, e_TextStance, e_BtnOkText, e_BtnCancelText,
                     e_BtnOk, e_BtnCancel),
            HANDLERS(OnClickPanel, OnClickOk, OnClickCancel))
};

// The offers that the published wish has drawn. A row opens the union's information window, where the club accepts;
// its cancel button declines.
class UnionFreeOfferList : public UnionPanel {
 public:
  MEMBER_ENUM(State, NONE, CANCEL_OFFER, OFFER_LIST_UPDATE, NUM);

  void Init(const Ref<UnionScene>& scene) override;
  // Either flag alone is enough to keep the panel. Both start false, so a list that has set
  // neither is not kept.
  bool IsKeptForReturn() const override { return m_isNextTrophyRoom || m_isNextUnionMember; }
  void ReopenAfterReturn() override { ReopenOfferDialog(); }
  void ReopenOfferDialog();
  void OpenOfferDialog(const Ref<UnionFreeOfferPanel>& panel);
  // Takes the union's id and name, not a row, so it does not depend on a UnionFreeOfferPanel still
  // being there.
  void OfferCancelDialog(int guild_id, const std::string& guild_name);
  void OfferListUpdate();
  void OnClickHelp();
  void OnClickDelete();
  void OnClickCheck();
  void OnStep() override;

  State GetState() const { return m_state; }
  // Counts the rows actually held, which is a separate figure from m_offerNum.
  int RowCount() const { return static_cast<int>(m_objectList.size()); }

  Ref<platform::Text> e_TextTitle;
  Ref<CampaignTelopScroll> e_CampaignTelop;
  Ref<platform::Text> e_SetSubTextTitle, e_OfferTitle, e_NumText, e_NotOfferText, e_DeleteButtonText, e_CheckButtonText;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<Node> e_ContentRectTransform, e_ScrollBar;
  Ref<Node> e_PanelTemplate;

 private:
  void listInit();
  void openInfoDialog(const std::shared_ptr<GuildStatus>& status);
  void cancelOfferWait();
  void listUpdateWait();

  std::vector<Ref<UnionFreeOfferPanel>> m_objectList;
  State m_state = State::NUM;
  int m_offerNum = 0;
  int m_offerMaxNum = 0;
  std::string m_cancelUnionName;
  bool m_isNextTrophyRoom = false;
  bool m_isNextUnionMember = false;
  bool m_dialogOpen = false;
  // Points to the offer's status and not to its row, so it stays valid when the rows are
  // destroyed.
  std::shared_ptr<GuildStatus> m_selectOfferPanel;

  COMPONENT(UnionFreeOfferList, FIELDS(e_TextTitle, e_ScrollRect, e_ContentRectTransform, e_PanelTemplate),
            OPTIONAL(e_CampaignTelop, e_SetSubTextTitle, e_OfferTitle, e_NumText, e_NotOfferText, e_DeleteButtonText,
                     e_CheckButtonText, e_ScrollBar),
            HANDLERS(OnClickHelp, OnClickDelete, OnClickCheck))
};

// The club's own published wish, to read.
class FreeOfferReadingWindow : public Dialog {
 public:
  // The class has no field for the wish, only the texts that show it, so the window neither owns
  // the data nor keeps it alive.
  void SetText(const GuildScoutUser* data);
  void OnClickOK();
  void OnStart() override;
  void OnStep() override;

  Ref<platform::Text> eTitleText, eInfoText, eTitleNationalityText, eNationalityText, eTitleLanguageText, eLanguageText,
      eTitleStanceText, eStanceText, eTitleMessageText, eMessageText, eBtnOkText;

 private:
  bool m_answered = false;

  COMPONENT(FreeOfferReadingWindow, FIELDS(eNationalityText, eLanguageText, eStanceText, eMessageText),
            OPTIONAL(eTitleText, eInfoText, eTitleNationalityText, eTitleLanguageText, eTitleStanceText,
                     eTitleMessageText, eBtnOkText),
            HANDLERS(OnClickOK))
};

}  // namespace UnionClient
