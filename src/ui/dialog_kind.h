#pragma once

#include "platform/base/enum.h"
#include "ui/dialog_kind_forward.h"

// One dialog of each kind can be open at a time.
ENUM(DialogKind, System, Appli, Base, Error, Warning, SpecialBonus, News, Secretary, Award, Level, MissionAward, Item,
     SkillBall, ItemList, ShopList, MedalExchange, AchievementList, SecretaryWindow, SelectWindow, WebView, Division,
     ItemBuy, TrainingResult, KpxCoinBuy, YoungProtect, ExchangeTicket, Search, SimpleTutorial, UnionLogWindow,
     FreeOfferReadingWindow, UnionInfoWindow, UnionTrophyInfoWindow, UnionInvitationWindow, UnionHumanResourceWindow,
     ArenaMatchConfirm, ArenaMatchOpponentConfirm, ArenaMatchPoint, ArenaRankingDetail, ArenaLeagueAwardList,
     ArenaOpponentSearch, ArenaScoutMultiplePlay, Kind);

// The screen mask that covers the screen behind an open dialog.
ENUM(DialogMask, None, Appli, System, Back, Back2, Secretary, Error);

// Where the dialogs of a kind lie: the manager's canvas that holds them, and the mask behind them.
struct DialogPlace {
  DialogMask mask = DialogMask::System;
  const char* canvas = "CanvasSkillDialog";
};

namespace dialog_kinds {

// The place of a kind; `raised` asks for the place of its raised dialogs, where it has one.
DialogPlace PlaceOf(DialogKind kind, bool raised = false);
bool Register(DialogKind kind, DialogPlace place, bool raised);

}  // namespace dialog_kinds

// A kind that lies elsewhere than on "CanvasSkillDialog" behind the System mask says so once, in its dialog's .cpp:
//   REGISTER_DIALOG_KIND(Warning, .mask = DialogMask::Error, .canvas = "CanvasError");
// A kind whose dialogs can be raised above the others names that place too, with REGISTER_RAISED_DIALOG_KIND.
#define REGISTER_DIALOG_KIND(kind, ...)                  \
  [[maybe_unused]] static const bool kDialogKind##kind = \
      ::dialog_kinds::Register(DialogKind::kind, {__VA_ARGS__}, false)
#define REGISTER_RAISED_DIALOG_KIND(kind, ...)                 \
  [[maybe_unused]] static const bool kRaisedDialogKind##kind = \
      ::dialog_kinds::Register(DialogKind::kind, {__VA_ARGS__}, true)
