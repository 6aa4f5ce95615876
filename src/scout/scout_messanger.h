#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "core/stop_watch_timer.h"
#include "platform/base/date_time.h"
#include "platform/scene/ref.h"
#include "scout/gacha_records.h"
#include "ui/base_dialog.h"

class ScoutScene;

namespace Scout {

// The lottery scene's requests, one at a time, and the last replies that all its pages read. The scene polls its flags
// once a frame.
class Messanger : public std::enable_shared_from_this<Messanger> {
 public:
  using StatusCode = Network::StatusCode;
  using Command = Network::Command;
  using Results = std::vector<std::shared_ptr<GachaResult>>;

  // A draw error that is shown here, and not in the common error dialog.
  struct ErrorData {
    StatusCode code;
    const char* text;
    BaseDialog::ButtonType type;
    bool disp;  // The code is the text's first placeholder.
  };
  static constexpr ErrorData errorDataTableDayFree[] = {
      {StatusCode::GACHA_NOT_TO_USE_PAY, "MSG_ERROR_131", BaseDialog::ButtonType::YesNoClose, false},
      {StatusCode::GACHA_NOT_TO_USE_FREE, "MSG_ERROR_132", BaseDialog::ButtonType::Ok, false},
  };
  static constexpr int INVALID_GACHA_ID = -1;

  void SetScoutScene(const Ref<ScoutScene>& scene) { m_scout = scene; }
  void Reset() { m_connect = false; }
  bool IsConnect() const { return m_connect; }

  // Each refuses, returning false, while a request is in flight.
  bool GetMasterVersions();
  bool GetPlayGachas();
  bool PlayGacha(int id, int step, bool is_day_free, int priorityTicket);
  bool CancelRetryGacha(int id);
  bool ResetBoxGacha(int id);
  bool GachaFootballerHistories(int page);
  // Releases one drawn prize. False also for a prize that cannot be released; the flags then say so.
  bool SellItem(const GachaResult& result);

  static void GetGachaCampaignScheduleIDs();
  void GachaResultSort();
  void GachaResultRemoveAt(int index);
  bool HaveRetryGachaStatus() const { return !m_transactionKey.empty() && m_retryGachaStatus; }

  // The countdown of a retry or step deadline.
  void TimerStart();
  void TimerSetLimitRetry(const std::string& time, int time_zone_type) { SetLimit(time, time_zone_type); }
  void TimerSetLimitStepUp(const std::string& time, int time_zone_type) { SetLimit(time, time_zone_type); }
  // Negative after the deadline only when `check` is set.
  platform::TimeSpan TimerGetElapsedLimit(bool check) const;
  void TimerOff() { m_timer.reset(); }

  // Once the changed tables are in, the change notice; every frame while mMasterDownload holds.
  void MasterDownload();

  Command mCommand() const { return m_command; }
  StatusCode mStatusCode() const { return m_statusCode; }
  bool mConnect() const { return m_connect; }
  bool mSuccess() const { return m_success; }
  bool mMasterDownload() const { return m_masterDownload; }
  bool mErrDialog() const { return m_errDialog; }
  bool mErrDialogClose() const { return m_errDialogClose; }
  const std::vector<std::shared_ptr<UserGacha>>& mOriginalUserGachas() const { return m_originalUserGachas; }
  const std::vector<std::shared_ptr<UserGacha>>& mUserGachas() const { return m_userGachas; }
  const std::vector<std::shared_ptr<UserTicket>>& mUserTickets() const { return m_userTickets; }
  const Results& mOriginalGachaResults() const { return m_originalGachaResults; }
  int mOriginalGachaResultLastIndex() const { return m_originalGachaResultLastIndex; }
  const Results& mGachaResults() const { return m_gachaResults; }
  const std::shared_ptr<RetryGachaStatus>& mRetryGachaStatus() const { return m_retryGachaStatus; }
  const std::string& mTransactionKey() const { return m_transactionKey; }
  int mRetryNum() const { return m_retryNum; }
  const std::string& mRetryEndTime() const { return m_retryEndTime; }
  int mNowPage() const { return m_nowPage; }
  int mMinPage() const { return m_minPage; }
  int mMaxPage() const { return m_maxPage; }
  const std::vector<std::shared_ptr<GachaHistory>>& mGachaHistories() const { return m_gachaHistories; }
  bool mTimer() const { return m_timer.has_value(); }
  bool mIsDayFree() const { return m_isDayFree; }
  // The last draw's reply brought results to reveal.
  bool mDrawnResults() const { return m_drawnResults; }
  // The entry of the selected lottery; null for an index outside the list.
  std::shared_ptr<UserGacha> At(int index) const;
  int IndexOf(int schedule_id) const;

  int mScheduleId = 0;
  int mStepId = 0;
  int mUsePriorityTicket = 0;

  static inline std::vector<int> m_CampaignScheduleIDs;

 private:
  // Starting and finishing any request.
  bool Begin(Command command);
  bool Finish(Network::Message& message);
  bool OnDrawError(Network::Message& message);
  void SetLimit(const std::string& time, int time_zone_type);
  void TakeLists(const std::vector<std::shared_ptr<UserGacha>>& gachas,
                 const std::vector<std::shared_ptr<UserTicket>>& tickets);
  void UpdateList();
  void CleanResults();
  void TakeSquad(const std::vector<std::shared_ptr<TeamData>>& teams,
                 const std::shared_ptr<std::vector<std::shared_ptr<OwnedFootballerData>>>& footballers);
  void CheckMasterDownload(const std::vector<std::shared_ptr<Network::Versions>>& versions);

  Command m_command{};  // The first command until one is sent.
  StatusCode m_statusCode = static_cast<StatusCode>(-1);
  bool m_connect = false;
  bool m_success = false;
  bool m_masterDownload = false;
  bool m_masterDownloadDialog = false;
  bool m_errDialog = false;
  bool m_errDialogClose = false;
  std::vector<std::shared_ptr<UserGacha>> m_originalUserGachas;
  std::vector<std::shared_ptr<UserGacha>> m_userGachas;
  std::vector<std::shared_ptr<UserTicket>> m_userTickets;
  Results m_originalGachaResults;
  int m_originalGachaResultLastIndex = 0;
  Results m_gachaResults;
  std::shared_ptr<RetryGachaStatus> m_retryGachaStatus;
  std::string m_transactionKey;
  int m_retryNum = 0;
  std::string m_retryEndTime;
  int m_nowPage = 0;
  int m_minPage = 0;
  int m_maxPage = 0;
  int m_maxPageCnt = 0;
  std::vector<std::shared_ptr<GachaHistory>> m_gachaHistories;
  std::optional<StopWatchTimer> m_timer;
  platform::TimeSpan m_limitTime;
  Ref<ScoutScene> m_scout;
  bool m_stepupLimitOver = false;
  bool m_isDayFree = false;
  bool m_drawnResults = false;
};

}  // namespace Scout
