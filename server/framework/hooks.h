// The moments at which a feature can take part without editing another's file. Their order is not to be relied on.
#pragma once

#include "server/framework/registry.h"

struct UserBadges;

namespace server {

class Club;

// Fills the game's tables. Runs at the start, and again whenever a journey moves the clock.
using OnLoadContent = Hook<struct LoadContent, Database&>;
// Right after OnLoadContent, with the tables filled: what follows the content and the clock, such as the rival clubs.
using OnContentLoaded = Hook<struct ContentLoaded, Database&>;
// After each handler that was not refused; `request.common` is the reply's common block.
using OnReply = Hook<struct Reply, Request&>;
// The club has logged in or signed up, and the reply has its other keys.
using OnLogin = Hook<struct Login, Request&>;
using OnSignUp = Hook<struct SignUp, Request&>;
// A command of a club's session refused because the server was closed for maintenance, before its handler ran; the
// request acts as the club. What the command was to finish is not the club's doing to lose.
using OnMaintenanceRefusal = Hook<struct MaintenanceRefusal, Request&>;
using OnBadges = Hook<struct Badges, Club&, UserBadges&>;
// Before a club's inbox or its count of new notices is read. A notice that asks the club a question (a friend
// request, a trade waiting for its step, a union's invitation, a club's application to the union it leads) is new
// only while the question waits for the club: the feature that asks it marks it read once it waits no more, whoever
// ended it (the club's answer, a withdrawal, another leader's answer, a union joined elsewhere). Its view
// `unread_notices` has each unread notice's `club`, `type`, `other` (target_user_id) and `guild` (target_guild_id).
using OnInboxRead = Hook<struct InboxRead, Club&>;
// A club has watched an advert of that type (an AD_TYPE), before its rewards are granted. The feature that the
// advert serves may refuse it.
using OnAdvertWatched = Hook<struct AdvertWatched, Club&, int>;
// How many chat connections wait for a reply that the chat holds back: a journey's time goes on for them, as for a
// held reply of the API.
using CountHeldChatReplies = Answer<struct HeldChatReplies, int>;
// Adds a feature's past to the club that "seasoned-club" has just made.
using OnSeasonedClub = Hook<struct SeasonedClub, Club&>;

}  // namespace server
