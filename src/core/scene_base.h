#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock_watch.h"
#include "core/scene_changer.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"

namespace platform {
class Texture;
}

// The controller on a scene's root. It calls RegisterScene when it wakes, and from then on the scene changer drives it:
// init, SetActive(true), afterInit and waitInit (each frame until true); on leaving, exit and SetActive(false).
class SceneBase : public platform::Component {
 public:
  virtual void init() {}
  virtual void afterInit();
  virtual bool waitInit() { return true; }
  // The pictures that init and the scene's enabling will set, as what the game has decided reads before the switch:
  // asked for once its layout is in, while the screen left fades out, so that they are decoded during that fade and
  // not behind the black after it. Those the layout names are found without it.
  virtual std::vector<std::shared_ptr<platform::Texture>> PicturesItWillShow() { return {}; }
  virtual void exit() {}
  // Once, before the scene is unloaded.
  virtual void terminate() {}
  virtual void SetActive(bool active);
  virtual void DestroyScene();

  // With `is_call` the hooks run as in a switch, but nothing waits for waitInit.
  void ActivateScene(bool active, bool is_call);
  bool IsActiveScene() const { return node() && node()->active(); }

  // The game's clock has moved on while this scene is the screen: a login day has begun (the clock running past its
  // start in the club's region, or a reply that moved the clock past it), or the clock has passed a moment given to
  // WatchMoment. It comes from the frame's step, never inside a reply nor during a change of screen, nor while a tap's
  // work holds the buttons (as the coin shop does between its tables' check and its window), once for each such turn
  // since the scene's entry. A screen that shows figures of the day or of those moments fills them again, or notes the
  // turn for when it can.
  virtual void OnClockTurn() {}
  // Asks for OnClockTurn once the game's clock passes this moment (UTC). The moments are forgotten at each entry.
  void WatchMoment(platform::DateTime utc) { m_clock.Watch(utc); }
  // The same for a moment as the tables write it, in that time-zone type.
  void WatchMoment(int time_zone_type, const std::string& moment) { m_clock.Watch(time_zone_type, moment); }
  // The starts and ends of the campaigns of these types, for a screen whose figures or ticker follow them.
  void WatchCampaigns(const std::vector<int>& campaign_types) { m_clock.WatchCampaigns(campaign_types); }
  // From the scene changer: the entry begins, and what the clock has done before it is no turn.
  void StartHearingClock();
  // From the frame's step, while this scene is the screen.
  void HearClock();

 protected:
  // Hands this controller to the scene changer and parks it.
  void RegisterScene(SceneName scene);

 private:
  ClockWatch m_clock;
};

// A menu screen: it shares the header and the footer, and takes the back key.
class SceneBaseInMenuCommon : public SceneBase {
 public:
  void init() override;
  void afterInit() override;
  void exit() override;
};

// A match cut-scene: it is unloaded, not parked, when the game leaves the presentation.
class SceneBaseForCut : public SceneBase {
 public:
  void SetActive(bool active) override;

 private:
  bool m_deleteRequest = false;
};
