#pragma once

#include "core/singleton.h"
#include "social/mentor_records.h"

// What the mentor screens share.
class InviteManager : public Singleton<InviteManager>, public MentorStatus {};
