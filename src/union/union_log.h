#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

struct GuildNotice;

// One line of a union's activity log: what happened and when.
class ActiveLogPanel : public platform::Component {
 public:
  // The event's text by its type; empty for a type without one or a value that is missing.
  static std::string GetNoticeText(const GuildNotice& data);
  // The date of the event in the player's region time; empty when it cannot be read.
  static std::string GetNoticeDate(const GuildNotice& data);

  void SetAllText(const GuildNotice& data);
  void SetText(const std::string& str);
  void SetDate(const std::string& str);

  Ref<platform::Text> e_Text, e_Date;

  COMPONENT(ActiveLogPanel, OPTIONAL(e_Text, e_Date))
};

// The number of log entries on a page: the server's page size.
int UnionLogPageSize();
// Pages of a log of `total_count` entries: at least 1.
int UnionLogPageCount(int total_count);

// Another union's activity log, a page at a time. The arrows ask the opener for the page at an offset, and the opener
// answers with Renew.
class UnionLogWindow : public Dialog {
 public:
  MEMBER_ENUM(Status, None, In, Normal, Out);
  MEMBER_ENUM(Result, Ok, Close, Back, Kind);
  using Callback = std::function<void(int offset)>;

  void SetTitle(const std::string& title_str);
  void SetTotalCount(int total_count);
  void SetCallback(Callback callback) { m_callback = std::move(callback); }
  void AddPanel(const GuildNotice* data);
  void Renew(const std::vector<std::shared_ptr<GuildNotice>>* list, int total_count, int offset);

  void ClickButtonLogArrowLeft();
  void ClickButtonLogArrowRight();
  void OnButtonClickOk();
  void OnButtonClickClose();
  void SetResult(int result);
  // Throws for anything but Ok and Close.
  Ref<platform::Button> GetButton(int idnt) const;
  void setEnableScroll(bool enable);

  void OnStart() override;
  void OnStep() override;

  int CurrentPage() const { return m_currentPage; }
  int RowCount() const { return static_cast<int>(m_activeLogList.size()); }

  Ref<Node> e_ObjActiveLogPanel, e_ObjScrollArea, e_ObjScrollBar, e_ObjPageParent, e_ObjArrowLeft, e_ObjArrowRight,
      e_ObjEmpty;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<platform::Text> e_TextTitle, e_TextSubTitle, e_TextDateTitle, e_ButtonOkText, e_TextPageNum, e_TextPageAllNum;
  Ref<platform::Button> e_ButtonOk, e_ButtonClose;

 private:
  void setPage();
  void updateScrollArea();

  std::vector<Ref<ActiveLogPanel>> m_activeLogList;
  Status state = Status::None;
  int mResult = 0;
  int m_currentPage = 0;
  int m_totalCount = 0;
  Callback m_callback;

  COMPONENT(UnionLogWindow,
            OPTIONAL(e_ObjActiveLogPanel, e_ObjScrollArea, e_ObjScrollBar, e_ObjPageParent, e_ObjArrowLeft,
                     e_ObjArrowRight, e_ObjEmpty, e_ScrollRect, e_TextTitle, e_TextSubTitle, e_TextDateTitle,
                     e_ButtonOkText, e_TextPageNum, e_TextPageAllNum, e_ButtonOk, e_ButtonClose),
            HANDLERS(ClickButtonLogArrowLeft, ClickButtonLogArrowRight, OnButtonClickOk, OnButtonClickClose))
};

namespace UnionClient {

// An entry of the union-less top screen: a title, a guide and a badge with a count.
class UnionFreeTopPanel : public platform::Component {
 public:
  void Init(const std::string* title, const std::string* info, int badge_count);

  Ref<platform::Text> e_TextTitle, eTextInfo, e_TextBadge;
  Ref<Node> e_ObjBadge;

  COMPONENT(UnionFreeTopPanel, OPTIONAL(e_TextTitle, eTextInfo, e_TextBadge, e_ObjBadge))
};

}  // namespace UnionClient
