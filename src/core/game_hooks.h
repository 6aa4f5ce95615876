// Where the session, the requests and the scene changes act on a feature, which adds itself here from its own .cpp
// (see platform/base/hooks.h). Each feature's names stay its own: these only say when it is called.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/scene_changer.h"
#include "core/session_types.h"
#include "platform/base/hooks.h"
#include "platform/scene/ref.h"

struct LoginBonusAll;

namespace GameHooks {

// The title screen.
// Its opening has ended, so that a game may start.
using IsTitleOpeningEnd = Answer<struct TitleOpeningEnd, bool>;
// The title screen that stays loaded starts again from one of its states, keeping its downloads or not.
enum class TitleReset { Title, AfterNews, ChangeLanguage };
using ResetTitleScene = Hook<struct ResetTitle, const Ref<Node>&, TitleReset, bool>;
// The way back to the title has begun: what a session kept for its screens goes.
using OnGotoTitle = Hook<struct GotoTitle>;

// The log-in bonus: what waits for its screen, and whether that screen has anything to show.
using HeldLoginBonus = Answer<struct HeldBonus, std::shared_ptr<LoginBonusAll>>;
using HasLoginBonusContents = Answer<struct BonusContents, bool>;
using OnHoldLoginBonus = Hook<struct HoldBonus, const std::shared_ptr<LoginBonusAll>&>;
using OnShowLoginBonus = Hook<struct ShowBonus, const std::shared_ptr<LoginBonusAll>&, const CurrentCupList&>;

// The windows that stand over every screen, such as a footballer's profile, close as the session ends.
using OnCloseSessionWindows = Hook<struct CloseSessionWindows>;
// The tutorial's pointing finger and mask go.
using OnEndTutorialGuide = Hook<struct EndTutorialGuide>;

// A failed request's follow-up. It leaves the screen: the windows over it close.
using OnErrorLeavesScreen = Hook<struct ErrorLeavesScreen>;
// It leads back to the title: what talks to the server in the background stops.
using OnErrorToTitle = Hook<struct ErrorToTitle>;
// It happened on the title screen itself, which starts again (after the news for a maintenance).
using OnErrorAtTitle = Hook<struct ErrorAtTitle, bool>;
// The way back to the title has been taken: the title's own windows go.
using OnErrorLeftForTitle = Hook<struct ErrorLeftForTitle>;
// It leads back to the home screen, whose menu shows its first entry.
using OnErrorToTopMenu = Hook<struct ErrorToTopMenu>;
// A status's text that names the next day of the union cup, in the format given.
using NextUnionCupDayText = Answer<struct NextUnionCupDay, std::string, const std::string&>;

// The menu over the screens (the header and the footer).
using IsMenuShown = Answer<struct MenuShown, bool>;
// A menu screen starts, has started, or ends; the back key on a screen that handles it no other way.
using OnMenuSceneInit = Hook<struct MenuSceneInit>;
using OnMenuSceneAfterInit = Hook<struct MenuSceneAfterInit>;
using OnMenuSceneExit = Hook<struct MenuSceneExit>;
using OnMenuBackKey = Hook<struct MenuBackKey>;
// A reply has brought the club's figures, or the notice that runs along the header.
using OnMenuUserParamChanged = Hook<struct MenuUserParamChanged>;
using OnCompulsoryNotice = Hook<struct CompulsoryNotice, const std::string&>;

// The club's design has changed its assistant: the home screen shows her anew.
using OnAssistantChanged = Hook<struct AssistantChanged>;

// Scene changes. A match is about to start: the home screen lets go of what it shows.
using OnMatchSceneComing = Hook<struct MatchSceneComing>;
// A switch to this scene begins, as the screen left begins to fade out: a request whose reply the scene's first
// picture shows goes out now, so that its reply comes during the fade and not behind the black after it.
using OnSwitchBegins = Hook<struct SwitchBegins, SceneChanger::SceneName>;
// The cut-scene that leads out of the match, which goes as its scene is hidden; none while the match goes on.
using CutSceneLeavingGame = Answer<struct LeavingCutScene, std::optional<SceneChanger::SceneName>>;

}  // namespace GameHooks
