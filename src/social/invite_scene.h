// The mentor screen: a teacher's recruiting page, a disciple's teacher, or the search for one.
#pragma once

#include "core/scene_base.h"

class TeacherSearch;
class TeacherAndStudent;
class DiscipleWanted;

class InviteScene : public SceneBaseInMenuCommon {
 public:
  enum class State { NONE, FADE_OUT_WAIT };
  static constexpr float FADE_TIME = 0.25f;

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;

  // Fades out, shows the other of the disciple's two windows, and fades in.
  void ChangeWindowStart();

  Ref<TeacherSearch> e_TeacherSearch;
  Ref<TeacherAndStudent> e_TeacherAndStudent;
  Ref<DiscipleWanted> e_DiscipleWanted;

 private:
  void showWindow();
  void changeWindow();

  bool m_isChangeWindow = false;
  State m_State = State::NONE;

  COMPONENT(InviteScene, FIELDS(e_TeacherSearch, e_TeacherAndStudent, e_DiscipleWanted))
};
