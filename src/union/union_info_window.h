/*
 * Declares the dialog that shows one union and returns what the player did there as a ResultType.
 * Create it through DialogManager::CallUnionInfoDialog(), which calls SetData() before the dialog
 * starts. Two fields then govern it: m_apiType blocks input while a request runs, and m_closed
 * blocks it once the dialog has finished.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/forward.h"
#include "ui/dialog.h"

// Declarations are enough here, as the header uses both types only through references, pointers
// and std::shared_ptr. Code that reads their fields needs union/guild.h.
struct Guild;
struct GuildStatus;
class UnionLogWindow;

// The order is that of the text tables below, which are indexed by the value: OfferRequest is 1
// and takes the second entry of each. A new type needs an entry in all three.
enum class UnionInfoWindowType { Accept, OfferRequest, OfferCancel, Other, NUM };

// Another union's profile, seen from outside: emblem, flag, name, nationality, language, stance, comment and members.
// By its type it also accepts that union's invitation, sends a join request with a message, or withdraws one; every
// type leads to the union's members, trophy room and activity log.
class UnionInfoWindow : public Dialog {
 public:
  using Type = UnionInfoWindowType;
  // None means that no request is running; any other value names the reply that OnStep() is
  // waiting for.
  MEMBER_ENUM(ApiType, None, Notice, AcceptScout, Propose, WithdrawPropose, NUM);
  // Handed to the dialog's callback as an int. Normal also covers a plain close and the moves to
  // the lobby or the home screen, so it does not tell the caller that nothing changed.
  MEMBER_ENUM(ResultType, Normal, Trophy, Member, Propose, WithdrawPropose, GuildNotFound, NUM);
  // Longest join message, applied while typing and again when the input ends.
  static constexpr int INPUT_STR_LIMIT = 80;
  static constexpr std::array<const char*, 4> TITLE_TEXT_TABLE = {"MSG_GUILD_T_AGREEMENTTITLE", "MSG_GUILD_T_APPLYING2",
                                                                  "MSG_GUILD_T_APPLYINGCANCEL_TITLE",
                                                                  "MSG_GUILD_T_GUILDCHECK_TITLE"};
  static constexpr std::array<const char*, 4> INFO_TEXT_TABLE = {
      "MSG_GUILD_T_OFFERAGREEMENTGUID", "MSG_GUILD_T_GUILDAPPLYGUID2", "MSG_GUILD_T_GUILDAPPLYCANCELGUID",
      "MSG_GUILD_T_GUILDCHECKGUIDE"};
  // Null for Other, whose message area is hidden; test an entry before looking up its text.
  static constexpr std::array<const char*, 4> COMMENT_TEXT_TABLE = {
      "MSG_GUILD_T_COMMENT07", "MSG_GUILD_T_OFFERMESSAGE2", "MSG_GUILD_T_OFFERMESSAGE2", nullptr};

  // The union shown is the proposal's when it has one.
  void SetData(Type type, const Guild& guild, const GuildStatus* status);

  void ClickClose();
  void ClickMember();
  void ClickTrophy();
  void ClickAccept();
  void ClickOfferRequest();
  void ClickOfferCancel();
  void ClickLog();
  void InputValueChange();
  void InputEndEdit();
  std::string GetInputText() const;
  // Not a layout handler: the log window receives it as a callback when it is opened.
  void logPageChange(int offset);

  void OnStep() override;

  // Null until SetData() has run.
  const std::shared_ptr<Guild>& GetGuild() const { return m_guild; }

  Ref<platform::Button> eBtnClose, eBtnUnionMember, eBtnTrophy, eBtnOffer, eBtnOfferRequest, eBtnOfferCancel, eBtnLog;
  Ref<platform::RawImage> eEmblem, eNationality;
  Ref<platform::Text> eUnionNameText, ePlayAreaText, eLanguageText, eStanceText, eInfoCommentText, eNowNumText,
      eAllNumText;
  Ref<Node> eMessage, eMessageBase;
  Ref<platform::Text> eOfferMessageText;
  Ref<platform::InputField> eInputMessage;
  Ref<Node> eInputMessageBefore, eInputMessageAfter;
  Ref<platform::Text> eMessageTitleText, eTitleText, eSubTitleText, eUnionTitleText, eOfferTitleText,
      ePlayAreaTitleText, eLanguageTitleText, eStanceTitleText, eInfoCommentTitleText;
  Ref<platform::Text> eBtnTextMember, eBtnTextOffer, eBtnTextOfferRequest, eBtnTextOfferCancel, eBtnTextLog;

 private:
  std::string defaultMessage() const;
  void handleReply(ApiType api);
  // An OK message whose closing runs `after`.
  void notice(const std::string& text, std::function<void()> after);
  void close(ResultType result);
  void confirmThenSend(const char* question, ApiType type, std::function<void(int)> send);

  Type m_type = Type::Other;
  ApiType m_apiType = ApiType::None;
  std::shared_ptr<Guild> m_guild;
  // Null unless the proposal came with a guild; the offer message is then empty.
  std::shared_ptr<GuildStatus> m_status;
  int m_inputStringLen = INPUT_STR_LIMIT;
  // Set by typing alone, not by the default message that SetData() puts in.
  bool m_edit = false;
  // Set once by close() and not reset, so a finished dialog ignores late clicks and callbacks.
  bool m_closed = false;
  // The log opened from here, or null; OnStep() clears it after the log has closed.
  Ref<UnionLogWindow> m_unionLogWindow;
  // Entry offset of the log page last asked for, counted in entries, not pages.
  int m_offset = 0;

  COMPONENT(UnionInfoWindow,
            OPTIONAL(eBtnClose, eBtnUnionMember, eBtnTrophy, eBtnOffer, eBtnOfferRequest, eBtnOfferCancel, eBtnLog,
                     eEmblem, eNationality, eUnionNameText, ePlayAreaText, eLanguageText, eStanceText, eInfoCommentText,
                     eNowNumText, eAllNumText, eMessage, eMessageBase, eOfferMessageText, eInputMessage,
                     eInputMessageBefore, eInputMessageAfter, eMessageTitleText, eTitleText, eSubTitleText,
                     eUnionTitleText, eOfferTitleText, ePlayAreaTitleText, eLanguageTitleText, eStanceTitleText,
                     eInfoCommentTitleText, eBtnTextMember, eBtnTextOffer, eBtnTextOfferRequest, eBtnTextOfferCancel,
                     eBtnTextLog),
            HANDLERS(ClickClose, ClickMember, ClickTrophy, ClickAccept, ClickOfferRequest, ClickOfferCancel, ClickLog,
                     InputValueChange, InputEndEdit))
};
