/*
 * Decides when to ask the player for a review, shows the question in a three-button dialog and
 * remembers the answer in the save data. An event arrives in ShowReviewPrompt, which picks the
 * message and passes the texts on; showDialog puts them on screen and close handles the chosen
 * button. While the dialog is up, this object also holds a place in the back button list, which
 * must be given up however the dialog ends. The stored answers count for one VERSION and are
 * cleared when it changes.
 */
#include "services/kelo_review_prompt.h"

#include "core/game_common_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/world.h"
#include "services/web_contact_manager.h"
#include "ui/back_button_manager.h"
#include "ui/dialogs/three_button_dialog.h"

namespace {

// The constant must exist under the trigger's own name, and only the value 1 switches it on.
bool IsOn(KeloReviewPrompt::ReviewTrigger trigger) {
  return GameConstantDataManager::Get(platform::EnumName(trigger))->intValue == 1;
}

std::string ScoutMessage(int footballer_id) {
  const std::string format = TextDataManager::Change("MSG_REVIEW_PROMPT_09");
  const auto footballer = PcFootballerDataManager::Get(footballer_id);
  // An unknown footballer still gives a message, with 0 and blanks in the places of his details.
  if (!footballer) return Utility::StringFormat(format, 0, "", "", "");
  const auto specialty = PcFootballerSpecialtiesDataManager::Get(footballer->other_pc_footballers_specialty_id);
  const std::string badge =
      specialty && !specialty->name.empty() ? Utility::StringFormat("[{0}]", specialty->name) : "";
  return Utility::StringFormat(format, footballer->rarity_id, badge, footballer->name, footballer->playing_year);
}

}  // namespace

// The meaning of val depends on the kind: for AREA_END it is the area's id, for SCOUT_RESULT it
// must be at least 1. There exVal is the footballer's id, and the saved scout count must also have
// reached the configured number. Other cases end without a question.
void KeloReviewPrompt::ShowReviewPrompt(ReviewEventKind kind, bool tapWait, int val, int exVal) {
  std::string message;
  if (kind == ReviewEventKind::AREA_END) {
    message = TextDataManager::Change("MSG_REVIEW_PROMPT_06");
  } else if (kind == ReviewEventKind::SCOUT_RESULT && val >= 1 &&
             SaveDataManager::Data()->m_RarePlayerScoutNum >=
                 GameConstantDataManager::Get("REVIEW_PROMPT_SCOUT_NUM")->intValue) {
    message = ScoutMessage(exVal);
  } else {
    return;
  }
  showReviewPrompt(
      static_cast<int>(kind), val,
      {TextDataManager::Change("MSG_REVIEW_PROMPT_01"), message, TextDataManager::Change("MSG_REVIEW_PROMPT_03"),
       TextDataManager::Change("MSG_REVIEW_PROMPT_04"), TextDataManager::Change("MSG_REVIEW_PROMPT_05"), tapWait});
}

bool KeloReviewPrompt::IsExistDialog() const { return ThreeButtonDialog::IsExistDialog(); }

// One of the three answers is enough, and it holds until checkVersion clears it.
bool KeloReviewPrompt::isReviewed() const {
  const SaveData& save = *SaveDataManager::Data();
  return save.m_RejectedReview || save.m_AlreadyReviewed || save.m_SelectedSupport;
}

// A scout result depends on its switch alone, while an area's end also needs the one area that
// counts.
bool KeloReviewPrompt::isExecutable(int kind, int val) const {
  if (ReviewEventKind{kind} == ReviewEventKind::SCOUT_RESULT) return IsOn(ReviewTrigger::ENABLE_REVIEW_PROMPT_POINT_4);
  return ReviewEventKind{kind} == ReviewEventKind::AREA_END && val == EXCELLENCE_AREA_ID &&
         IsOn(ReviewTrigger::ENABLE_REVIEW_PROMPT_POINT_1);
}

void KeloReviewPrompt::showDialog(const Question& question) {
  // Leaves before the back button entry is made, so an open dialog isn't registered a second time.
  if (IsExistDialog()) return;
  m_activeWindow = true;
  BackButtonManager::Instance()->AddList(node());
  ThreeButtonDialog::Show({question.title, question.msg, question.btn1, question.btn2, question.btn3, question.tapWait,
                           Bind([this](int index) {
                             // Comes before close so that the back button entry is gone by the
                             // time a store or support page opens.
                             ReleaseBackKey();
                             close(index);
                             return true;
                           })});
}

void KeloReviewPrompt::ReleaseBackKey() {
  m_activeWindow = false;
  BackButtonManager::Instance()->DeleteList(node());
}

void KeloReviewPrompt::OnStep() {
  if (!m_activeWindow) return;
  // The dialog goes with its scene, and this object does not.
  if (!IsExistDialog()) return ReleaseBackKey();
  // The empty action means that the back button does nothing of its own here; the player has to
  // choose a button.
  BackButtonManager::Instance()->BackButtonProc(node(), [] {});
}

// A new VERSION makes the player eligible again: the answers are cleared and the scout count
// starts from 0. An unchanged version returns early and saves nothing.
void KeloReviewPrompt::checkVersion() {
  SaveData& save = *SaveDataManager::Data();
  if (save.m_ReviewVersion == VERSION) return;
  save.m_AlreadyReviewed = save.m_RejectedReview = save.m_SelectedSupport = false;
  save.m_RarePlayerScoutNum = 0;
  save.m_ReviewVersion = VERSION;
  updateExecLogData();
}

// Writes what is in memory, so callers set their flags first.
void KeloReviewPrompt::updateExecLogData() { SaveDataManager::Save(); }

// Counts as reviewed once the page has been requested, whether or not the player writes anything.
void KeloReviewPrompt::openStorePage() {
  GameCommonManager::OpenUpdateURL();
  SaveDataManager::Data()->m_AlreadyReviewed = true;
  updateExecLogData();
}

void KeloReviewPrompt::openSupportPage() {
  WebContactManager::onButtonClickOpenWebContract();
  SaveDataManager::Data()->m_SelectedSupport = true;
  updateExecLogData();
}

void KeloReviewPrompt::onExecExtra() {
  SaveDataManager::Data()->m_RejectedReview = true;
  updateExecLogData();
}

// An index that matches none of the three stores no answer, so the question can come up again.
void KeloReviewPrompt::close(int index) {
  if (index == BUTTON_INDEX_DOREVIEW) openStorePage();
  if (index == BUTTON_INDEX_SUPPORT) openSupportPage();
  if (index == BUTTON_INDEX_NEVERREVIEW) onExecExtra();
}
