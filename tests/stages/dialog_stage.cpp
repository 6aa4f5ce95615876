// Opens each generic dialog with sample data, and shows its answer for a journey to read.

#include <string>
#include <vector>

#include "api/cup_records.h"
#include "home/secretary_window.h"
#include "home/stadium_level_up.h"
#include "platform/base/format.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "ui/controls/combo_box.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"
#include "ui/dialogs/choice_window.h"
#include "ui/dialogs/num_select_window.h"
#include "ui/dialogs/search_dialog.h"
#include "ui/dialogs/select_window_dialog.h"
#include "ui/dialogs/three_button_dialog.h"
#include "ui/now_loading_image.h"

namespace {

using platform::Format;
using ButtonType = BaseDialog::ButtonType;

// Shared by the combo box, the selection dialog and the choice window, so a change here changes
// what all three offer.
const std::vector<std::string> kTowns = {"Aldmere",   "Brightwick", "Caldera Bay", "Dunhollow",
                                         "Eastmarch", "Fenwick",    "Glenharrow"};

// Builds one entry of the search tree. An entry with nothing below it gets DATA_NONE, one with
// children gets DATA_LIST: "Coast" lists "Aldmere", and "Aldmere" ends the path. The mode is
// worked out before next is moved from, when it can still be asked whether it is empty.
SearchClass Level(int id, std::string text, std::vector<SearchClass> next = {}) {
  const auto mode = next.empty() ? SearchClass::DataMode::DATA_NONE : SearchClass::DataMode::DATA_LIST;
  return {
      .m_Id = id, .m_Text = std::move(text), .m_DataMode = mode, .m_List = std::move(next), .m_SelectTitle = "Choose"};
}

class DialogStage : public platform::Component {
  void OnStart() override {
    months->init(1, 12, 5);
    // Attached after init, so setting the first month leaves no note; later changes do.
    months->mOnNumValueChange = Bind([this](int month) { Note(Format("Month {0}", month)); });
    combo->Add(kTowns);
    // The towns must be in the box before one of them can be selected.
    combo->SetSelectIndex(0);
    // The layout has to supply at least two icons, as at throws when one is missing.
    icons.at(0)->SetParam({2, 2, 50});
    icons.at(1)->SetParam({3, 9, 1});
    picture->SetParam(AwardItem{1, 350, 1});
  }

  static Ref<DialogManager> Dialogs() { return DialogManager::GetInstance(); }
  // Every answer goes to the same label and replaces the one before, so it shows the latest one
  // only.
  void Note(const std::string& text) { note->SetText(text); }
  // Makes a fresh callback for each dialog that only has to report its button. It ignores the
  // dialog itself and writes the number, for example "Result 1".
  Dialog::Callback NoteResult() {
    return Bind([this](Ref<Dialog>, int result) { Note(Format("Result {0}", result)); });
  }

  void Pages() {
    // Two marks of the form #%$p# part the text into three pieces.
    Dialogs()->CallAppliDialogBase("Welcome to the club.#%$p#The season starts tomorrow.#%$p#Are you ready?",
                                   ButtonType::YesNo, NoteResult());
  }
  // Sixteen numbered rules, each ending its own line, give the dialog far more text than the
  // others have. The alignment is set to the top left so that the list reads from its first rule.
  void Long() {
    std::string text;
    for (int rule = 1; rule <= 16; ++rule) {
      text += Format(
          "{0}. A club fields eleven footballers, one of whom keeps goal, and names up to seven substitutes before the "
          "kick-off.\n",
          rule);
    }
    Dialogs()->CallAppliDialogBase(text, ButtonType::OkClose, "League rules", NoteResult(), true, {}, false,
                                   platform::TextAlign::TopLeft);
  }
  void Empty() { Dialogs()->CallAppliDialogBase("", ButtonType::Ok, NoteResult()); }
  // The callback reads the typed text from the dialog and ignores the result number, so the text
  // is noted whichever answer closed it.
  void Input() {
    Dialogs()->CallAppliDialogBaseInput(
        "Name your deck.", "", "Up to 8 letters", ButtonType::YesNo, 16,
        Bind([this](Ref<Dialog> dialog, int) { Note(dialog->Get<BaseDialog>()->GetInputText()); }));
  }
  void Warning() {
    Dialogs()->CallWarningDialog("Your changes to this deck have not been saved. Leave anyway?", NoteResult());
  }
  void Three() {
    // This callback has to return a bool while Note returns nothing, so the comma runs Note first
    // and then yields true.
    ThreeButtonDialog::Show({.info = "How should the match be played?",
                             .btn1 = "Watch it",
                             .btn2 = "Highlights only",
                             .btn3 = "Skip to the result",
                             .callback = Bind([this](int index) { return Note(Format("Button {0}", index)), true; })});
  }
  void Select() {
    std::vector<SelectWindowDialog::DataParam> rows;
    // The size is read before the row is added, so the ids run from 1 for Aldmere to 7 for
    // Glenharrow.
    for (const std::string& town : kTowns) rows.push_back({.id = static_cast<int>(rows.size()) + 1, .name = town});
    Dialogs()->CallSelectDialog(rows, 0, SelectWindowDialog::TitleType::Free, SelectWindowDialog::ButtonType::OkClose,
                                Bind([this](Ref<Dialog> dialog, int) {
                                  // What is noted is the id given to the row above, not its index:
                                  // Caldera Bay, third in the list, reads "Town 3".
                                  Note(Format("Town {0}", dialog->Get<SelectWindowDialog>()->GetToggleId()));
                                }),
                                false, "Home town", "Where does your club play?");
  }
  // Searching by town goes four levels deep, which is why four results are read at the end. Home
  // town, Northland, Highlands, Glenharrow follows the ids 5, 2, 21 and 211. The ids grow a digit
  // per level below the first, so a noted path shows at once where it went.
  void Search() {
    const SearchClass north = Level(2, "Northland",
                                    {Level(20, "Coast", {Level(200, "Aldmere")}),
                                     Level(21, "Highlands", {Level(210, "Dunhollow"), Level(211, "Glenharrow")})});
    SearchClass by_name = Level(1, "Club name");
    // Level gave this entry DATA_NONE because nothing lies below it. The mode is replaced so that
    // the entry takes typed text instead of ending the choice.
    by_name.m_DataMode = SearchClass::DataMode::DATA_TEXT;
    by_name.m_NoInputText = "Type a name";
    const SearchClass by_town =
        Level(5, "Home town", {Level(1, "Southland", {Level(10, "Delta", {Level(100, "Fenwick")})}), north});
    Dialogs()->CallSearchDialog(
        "Find a club", "Choose what to search by.", "Search", {.m_Title = "Search by", .m_List = {by_name, by_town}},
        Bind([this](Ref<Dialog> dialog, int) {
          const auto search = dialog->Get<SearchDialog>();
          // Whether a search was decided is asked first, so that closing the dialog without one is
          // told apart from a result.
          Note(search->IsDecided()
                   ? Format("Found {0} {1} {2} {3}", search->GetParamIdResult(0), search->GetParamIdResult(1),
                            search->GetParamIdResult(2), search->GetParamIdResult(3))
                   : "Not searched");
        }),
        true);
  }
  void Choice() {
    choice->SetTitle(ChoiceOkWindow::TitleType::HOMETOWN);
    choice->Add(kTowns);
    // Follows Add, because the first town has to be there before it can be selected.
    choice->Select(0, false);
    choice->OpenWindow(Bind([this](ChoiceOkWindow::ButtonType, int index) { Note(Format("Choice {0}", index)); }));
  }
  void Awards() {
    // The two records cover both sizes of list: this one carries a single award, the next one
    // four.
    const auto entry = std::make_shared<GetCampaignItem>(GetCampaignItem{1, 0, {{2, 1, 12000}}});
    const auto wins =
        std::make_shared<GetCampaignItem>(GetCampaignItem{2, 5, {{3, 9, 60}, {2, 2, 50}, {4, 2, 1}, {1, 40, 1}}});
    // The dialog call yields a task. StartTask runs it without holding up this handler, and the
    // note is written by the callback at the end.
    StartTask(Dialogs()->CallCampaignItemDialog({entry, wins}, nullptr, "MSG_RESULT_T_TITLE",
                                                Bind([this] { Note("All received"); })));
  }
  void Talk() {
    Dialogs()->CallSecretaryDialog("Mira", "Morning, <color=yellow>boss</color>!#%$p#The squad is waiting.",
                                   NoteResult());
  }
  void Gifts() {
    std::vector<AwardItem> gifts;
    // Seven gifts whose counts all differ, so each can be told apart on screen. The middle value
    // alternates with the count: 101 gives 2, 102 gives 1.
    for (int count = 101; count <= 107; ++count) gifts.push_back({2, 1 + count % 2, count});
    Dialogs()->CallSecretaryWindowDialog("Gifts", "These came for you.#%$p#Spend them well!",
                                         SecretaryWindow::ButtonType::OK, gifts, NoteResult());
  }
  void Stadium() {
    platform::Instantiate("Common/CrossOver/StadiumLevelUp")
        ->Get<StadiumLevelUp>()
        ->Play(1, 2, Bind([this](Ref<StadiumLevelUp>) { Note("Moved in"); }));
  }
  // A handler cannot wait, so it starts the coroutine and returns while the overlay stays up.
  void Loading() { StartTask(ShowLoading()); }
  Task ShowLoading() {
    const Ref<NowLoadingImage> overlay = NowLoadingImage::Instance();
    overlay->SetTipsActive(true);
    overlay->SetTipsType(1);
    overlay->Enable();
    overlay->SetProgressActive(true);
    overlay->SetProgress(42);
    // Suspends only this coroutine; the stage keeps running for the three seconds. The overlay is
    // the shared instance, so without the Disable that follows it would stay over whatever is
    // opened next.
    co_await platform::Seconds(3);
    overlay->Disable(true);
  }

  Ref<platform::Text> note;
  Ref<NumSelectWindow> months;
  Ref<ExtUI::ComboBox> combo;
  Ref<ChoiceOkWindow> choice;
  Ref<AwardImage> picture;
  std::vector<Ref<AwardIcon>> icons;

  COMPONENT(DialogStage, FIELDS(note, months, combo, choice, picture, icons),
            HANDLERS(Pages, Long, Empty, Input, Warning, Three, Select, Search, Choice, Awards, Talk, Gifts, Stadium,
                     Loading))
};

}  // namespace

REGISTER_COMPONENT(DialogStage);
