// One club in the mentor lists: a teacher candidate, whom the user may ask to take it on, or one of the user's
// disciples, whom it may cheer or send away.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace Network {
class Message;
}
class DiscipleWanted;
class NickNamePanel;
class RemainingTime;
class TeacherSearch;
struct OtherUser;

class InvitePanel : public platform::Component {
 public:
  enum class PanelType { TEACHER, DISCIPLE };
  static constexpr float WAIT_TIME = 1.0f;

  void OnWake() override;
  void OnStep() override;

  // A candidate gets the user's re-study time, a disciple its cheer release time.
  void SetParam(const std::shared_ptr<OtherUser>& other_user, int student_count, const std::string& re_studied_time,
                PanelType panel_type, const Ref<TeacherSearch>& teacher_search,
                const Ref<DiscipleWanted>& disciple_wanted);

  Ref<platform::Text> e_ClubName, e_ShortClubName, e_LoginText, e_LoginTimeText, e_LevelText, e_DiscipleText,
      e_DiscipleNumText, e_DiscipleButtonText, e_DiscipleCancelButtonText, e_CheerButtonText;
  Ref<NickNamePanel> e_NickNamePanel;
  Ref<Node> e_EmblemObj, e_NationalityObj, e_DivisionObj, e_DiscipleButton, e_DiscipleCancelButton, e_CheerButton,
      e_LimitTimeObject;
  Ref<RemainingTime> e_LimitTimeText;

 private:
  void updateParam();
  void updateTime();
  void OnButtonClickPanel();
  void OnButtonClickDisciple();
  void OnButtonClickDiscipleCancel();
  void OnButtonClickCheer();
  bool CallbackMessage(Network::Message& message);
  void procCheerAwardDialog();

  std::shared_ptr<OtherUser> m_otherUser;
  int m_discipleNum = 0;
  std::string m_reStudiedTime;
  PanelType m_panelType = PanelType::TEACHER;
  Ref<TeacherSearch> m_teacherSearch;
  Ref<DiscipleWanted> m_discipleWanted;
  bool m_isTime = false;
  float m_waitTime = 0;

  COMPONENT(InvitePanel, FIELDS(e_LimitTimeText),
            OPTIONAL(e_ClubName, e_ShortClubName, e_LoginText, e_LoginTimeText, e_LevelText, e_DiscipleText,
                     e_DiscipleNumText, e_DiscipleButtonText, e_DiscipleCancelButtonText, e_CheerButtonText,
                     e_NickNamePanel, e_EmblemObj, e_NationalityObj, e_DivisionObj, e_DiscipleButton,
                     e_DiscipleCancelButton, e_CheerButton, e_LimitTimeObject),
            HANDLERS(OnButtonClickPanel, OnButtonClickDisciple, OnButtonClickDiscipleCancel, OnButtonClickCheer))
};
