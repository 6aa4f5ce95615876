#pragma once

#include "platform/base/enum.h"

// One dialog of each kind can be open at a time.
ENUM(DialogKind, System, Appli, Base, Error, Warning, SpecialBonus, News, Secretary, Award, Level, MissionAward, Item,
     SkillBall, ItemList, ShopList, MedalExchange, AchievementList, SecretaryWindow, SelectWindow, WebView, Division,
     ItemBuy, TrainingResult, KpxCoinBuy, YoungProtect, ExchangeTicket, Search, SimpleTutorial, UnionLogWindow,
     FreeOfferReadingWindow, UnionInfoWindow, UnionTrophyInfoWindow, UnionInvitationWindow, UnionHumanResourceWindow,
     ArenaMatchConfirm, ArenaMatchOpponentConfirm, ArenaMatchPoint, ArenaRankingDetail, ArenaLeagueAwardList,
     ArenaOpponentSearch, ArenaScoutMultiplePlay, Kind);
