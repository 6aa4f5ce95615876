#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/sound.h"
#include "minigame/minigame_define.h"
#include "platform/scene/component.h"

namespace platform {
class Animator;
class Graphic;
class Image;
class Text;
}  // namespace platform
class AnimationControler;
class ItemRemainingTime;
class RemainingTime;

namespace MiniGame {

// A number that counts up to its target.
class Point : public platform::Component {
 public:
  void AddPoint(int add);
  void Init(int point);
  virtual void Reset();
  bool AnimEnd() const { return m_animEnd; }
  int Target() const { return m_point; }
  int Shown() const { return m_showPoint; }

  void OnStart() override;

  float eTime = 0.5f;
  Ref<platform::Text> ePointText;

 protected:
  virtual void SetText(const std::string& text);
  void SetPoint(int point) { SetText(std::to_string(point)); }
  virtual void UpdateHandler(float value);

  bool m_animEnd = true;
  int m_point = 0;
  int m_showPoint = 0;

  COMPONENT(Point, FIELDS(eTime, ePointText))
};

// A number written through a text key with one {0}.
class PointWithFormat : public Point {
 public:
  void InitFormat(const std::string& key = {});

  std::string eFormat;

 protected:
  void SetText(const std::string& text) override;

  std::string m_format;

  COMPONENT(PointWithFormat, FIELDS(eFormat))
};

// A dial of a gauge: where it stands along the gauge, as a fraction of its width, which is also the fill that reaches
// it; the bar's picture from there on; and its marker.
struct DialImage {
  float eDial = 0;
  std::string eTexName;
  Ref<Node> eDialImage;

  RECORD(DialImage, FIELDS(eDial), OPTIONAL(eTexName, eDialImage))
};

// A bar whose width is the fill, with dials marked along it that it passes one at a time, each changing the bar's
// picture.
class Gauge : public platform::Component {
 public:
  void SetVal(float value);
  void Reset();
  int AchieveState() const { return m_currentState; }
  // Moves dial `index` to `fraction` of the width, its marker with it.
  void SetDial(size_t index, float fraction);

  void OnStart() override;

  Ref<platform::Image> eGaugeImage;
  // The resource folder of the bar's pictures.
  std::string eResourcePath;
  std::vector<DialImage> eDialList;

 private:
  void Measure();
  void ShowDialPicture(int dial);
  void PlaceMarker(const DialImage& dial) const;

  int m_currentState = 0;
  int m_dialCount = 0;
  float m_frameWidth = 0;
  float m_frameHeight = 0;
  bool m_measured = false;

  COMPONENT(Gauge, FIELDS(eGaugeImage), OPTIONAL(eResourcePath, eDialList))
};

class ScorePoint : public PointWithFormat {
 public:
  void InitScore(int point, const std::string& key);
  void Reset() override;
  int Achieve() const;
  // The gauge's first two marks at the scores of the day's two lower awards, the second at four fifths of a full
  // gauge. Scores that do not rise leave the gauge as it is.
  void MarkAwards(int first, int second);

  int eMaxPoint = 1000;
  Ref<Gauge> eGauge;

 protected:
  void UpdateHandler(float value) override;

  float m_gaugeVal = 0;

  COMPONENT(ScorePoint, FIELDS(eMaxPoint), OPTIONAL(eGauge))
};

// The points of the last event, shown over the play.
class GradePoint : public platform::Component {
 public:
  void SetPoint(int point);

  Ref<platform::Text> eText;

  COMPONENT(GradePoint, FIELDS(eText))
};

// The tries left: one picture each, over a frame that stays.
class Life : public platform::Component {
 public:
  // n in 1 .. capacity - 1 leaves n + 1 lives; anything else fills them all.
  void SetLife(int n);
  void AddLife(int add);
  bool IsGameOver() const;
  void Init(bool timer, float time);
  int Capacity() const { return static_cast<int>(eLifeObject.size()); }
  int Current() const { return m_currentLife; }

  std::vector<Ref<Node>> eLifeObject;
  std::vector<Ref<Node>> eBaseObject;
  bool m_timerFlag = false;
  float m_timer = 0;

 private:
  int m_currentLife = -1;

  COMPONENT(Life, FIELDS(eLifeObject), OPTIONAL(eBaseObject))
};

// A countdown in whole seconds and hundredths; the games keep it hidden.
class Timer : public platform::Component {
 public:
  void Init(float time);
  void MeasureStart() { m_measure = true; }
  void MeasureStop() { m_measure = false; }
  bool IsTimeUp() const { return m_timer <= 0; }
  void Reset();

  void OnStep() override;

  Ref<platform::Text> eMinuteText;
  Ref<platform::Text> eSecondText;
  // The separator between the seconds and the hundredths, in their colour.
  Ref<platform::Image> eCoron;
  float eRedZone = 10;

 private:
  bool m_measure = false;
  float m_timer = 0;
  float m_time = 0;

  COMPONENT(Timer, FIELDS(eMinuteText, eSecondText, eRedZone), OPTIONAL(eCoron))
};

class Combo : public platform::Component {
 public:
  void Init(int count);
  void Add(int count);
  void Reset() { Init(0); }
  int mComboCount() const { return m_combo_count; }

  void OnStep() override;

  Ref<platform::Text> eComboText;
  Ref<Node> eComboImage;

 private:
  int m_combo_count = 0;

  COMPONENT(Combo, FIELDS(eComboText), OPTIONAL(eComboImage))
};

// The score, the day's total, the lives and the points of the last event.
class Header : public platform::Component {
 public:
  void Init(int init_total, bool timerRole, float time, bool useTotal, bool useLife);
  void AddScorePoint(int point, float multi);
  void StartGradePoint(int point, float multi);
  void ResetGradePoint();
  bool IsGameOver() const;
  void AddLife(int add);
  void SetLife(int n);
  bool IsTimeUp() const;
  void TimerStart();
  void TimerStop();
  void Reset(bool day_change);
  int Score() const;
  int Total() const;
  MiniGameDefine::GRADE Achive() const;

  Ref<ScorePoint> eTotal;
  Ref<ScorePoint> eScore;
  Ref<GradePoint> ePoint;
  Ref<Life> eLife;
  Ref<Timer> eTimer;
  // Where the total would be: the time left of the club's boost item.
  Ref<ItemRemainingTime> e_ItemRemainingTime;

 private:
  void ShowBoost();

  int m_score = 0;
  bool m_useLife = true;

  COMPONENT(Header, FIELDS(eTotal, eScore, ePoint, eLife), OPTIONAL(eTimer, e_ItemRemainingTime))
};

// One action button: a press counts only while it is enabled, and it stays busy until its press animation ends. It
// looks switched off while it is not enabled.
class ButtonController : public platform::Component {
 public:
  using OnClickCallback = std::function<void()>;

  void SetBtnListener(OnClickCallback callback) { m_callback = std::move(callback); }
  void ResetListener() { m_callback = nullptr; }
  void SetEnableBtn(bool enable, bool wait);
  bool IsFinish() const;
  bool IsEnabled() const { return m_enabled; }
  void OnPress();

 private:
  platform::Task WaitThenEnable(bool enable);
  void Enable(bool enable);

  OnClickCallback m_callback;
  bool m_enabled = true;
  bool m_isReserveDisableBtn = false;

  COMPONENT(ButtonController, HANDLERS(OnPress))
};

class ButtonManager : public platform::Component {
 public:
  MEMBER_ENUM(Type, PASS, SHOOT, LIFT, ALL);
  using OnClickCallback = ButtonController::OnClickCallback;

  void SetBtnListener(Type type, OnClickCallback callback);
  void ResetListener(Type type);
  void ChangeShowBtn(Type type);
  void SetEnableBtn(Type type, bool enable);
  void AllNonVisible();
  void ChangeBtnText(MiniGameDefine::GAMES game);
  Type Shown() const { return m_type; }

  std::vector<Ref<ButtonController>> eBtn;
  std::vector<Ref<platform::Text>> eBtnText;

 private:
  platform::Task ShowWhenFree();
  Ref<ButtonController> Of(Type type) const;

  Type m_type = Type::PASS;
  Type m_requestType = Type::ALL;

  COMPONENT(ButtonManager, FIELDS(eBtn, eBtnText))
};

// The free kick's hint: a hand that shows the swipe, and a bar with the rule.
class FlickNotice : public platform::Component {
 public:
  void FlickHandIn() { Fire(eFlickHand, "In"); }
  void FlickHandNormal() { Fire(eFlickHand, "Normal"); }
  void FlickHandOut() { Fire(eFlickHand, "Out"); }
  void FlickHandDisable() { Fire(eFlickHand, "Disable"); }
  void FlickBarIn();
  void FlickBarNormal() { Fire(eFlickBar, "Normal"); }
  void FlickBarOut() { Fire(eFlickBar, "Out"); }
  void FlickBarDisable() { Fire(eFlickBar, "Disable"); }
  void Reset();

  void OnStart() override;

  Ref<Node> eFlickHand;
  Ref<Node> eFlickBar;
  Ref<platform::Text> eFlickBarText;

 private:
  // Shows the node for "In" and "Normal" and hides it otherwise, with the node's animator when it has one.
  static void Fire(const Ref<Node>& target, std::string_view trigger);

  COMPONENT(FlickNotice, FIELDS(eFlickHand, eFlickBar, eFlickBarText))
};

}  // namespace MiniGame

// The grade of an event, one object each, with its sound.
class GradeEffectManage : public platform::Component {
 public:
  void StartEffect(MiniGameDefine::GRADE grade);
  void ResetEffect(MiniGameDefine::GRADE grade);
  void Reset();
  MiniGameDefine::GRADE Shown() const { return m_grade; }

  void OnWake() override { Reset(); }

  std::vector<Ref<Node>> eGrade;
  std::vector<Sound::SE> eGradeSE;

 private:
  MiniGameDefine::GRADE m_grade = MiniGameDefine::GRADE::INVALID;

  COMPONENT(GradeEffectManage, FIELDS(eGrade, eGradeSE))
};

class GoalEffectManage : public platform::Component {
 public:
  void StartEffect();
  void ResetEffect();
  void Reset() { ResetEffect(); }

  void OnWake() override { Reset(); }

  Ref<Node> eEffect;
  Sound::SE eEffectSE = Sound::SE::ID_033;

  COMPONENT(GoalEffectManage, FIELDS(eEffect, eEffectSE))
};

// The time left of a boost item as hours, minutes and seconds, which turn to the warning colour in its last three
// minutes and stay so.
class ItemRemainingTime : public platform::Component {
 public:
  void SetRemainingTime(int time_zone_type, const std::string& end_at);

  void OnStep() override;

  Ref<platform::Text> e_HourNumber;
  Ref<platform::Text> e_MinuteNumber;
  Ref<platform::Text> e_SecondNumber;
  std::vector<Ref<platform::Graphic>> e_Colon;

 private:
  Ref<RemainingTime> m_RemainingTime;

  COMPONENT(ItemRemainingTime, FIELDS(e_HourNumber, e_MinuteNumber, e_SecondNumber, e_Colon))
};

// Room in the display for a long-feed game, which does not exist: only shown or hidden.
class LongFeedGauge : public platform::Component {
  COMPONENT(LongFeedGauge)
};
class LongFeedTarget : public platform::Component {
  COMPONENT(LongFeedTarget)
};
