#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/forward.h"
#include "ui/base_dialog.h"
#include "union/union_texts.h"

class CampaignTelopScroll;
namespace platform {
class InputField;
}

namespace UnionClient {

// A game constant's whole value.
int Constant(const char* name);

// The signed-in club's user id, nationality and language; 0 before one is known.
int MyUserId();
int UserNationalityId();
int UserLanguageId();

// What a club outside any union hears when the server answers that it belongs to one now: a union took it in while a
// screen showed it (its application accepted), and the club's record names that union, as its inbox tells the
// acceptance; without a union on the record the screen's own text stands.
std::string JoinedMeanwhileText(const char* key);

// A message as the forbidden-word check reads it: without its line breaks.
std::string WithoutLineBreaks(std::string text);
// The id that a choice dialog chose, when it ended with OK.
std::optional<int> ChosenId(const Ref<Dialog>& dialog, int result);

// The ticker of a union screen: the running union campaigns, then the screen's guide, from the first entry.
void BuildUnionTelop(const Ref<CampaignTelopScroll>& telop, std::string_view guide_key);

// A typed union text as it is kept: its 4-byte characters dropped, then cut to the width limit.
std::string CleanUnionInput(std::string_view text, int limit_byte);
// Cleans the field's text, writes it back when it changed, and answers it.
std::string ApplyUnionInput(const Ref<platform::InputField>& field, int limit_byte);

// The picture of a union item (an emblem or a kit part) on a raw image, shown only when the item has a row.
bool SetUnionItemImage(const Ref<Node>& target, int guild_item_id);

// Lays the view out now, and tells whether its content is longer than the view.
bool ScrollsFurther(const Ref<platform::ScrollView>& view);

// A message dialog of the union screens, with rich text at the upper centre. The callback gets BaseDialog's result.
void UnionMessageDialog(const std::string& text, BaseDialog::ButtonType buttons,
                        std::function<void(int result)> callback = nullptr);

}  // namespace UnionClient
