// Resolves every name in the assets, the content and the code before a player can meet it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/game_common_manager.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/manager_base.h"
#include "masterdata/text_data.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "platform/render/texture.h"
#include "platform/scene/bundle.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "tools/catalog/catalog.h"
#include "tools/harness/content.h"

namespace {

namespace fs = std::filesystem;
using harness::ContentTexts;
using harness::FilesUnder;
using platform::Resources;
using platform::SourceFolder;

// Gathers faults, so that a test fails once with a list that can be worked through.
class Lint : public testing::Test {
 protected:
  void Report(const std::string& fault) { faults_.insert(fault); }

  void TearDown() override {
    if (!faults_.empty()) ADD_FAILURE() << platform::Join(std::vector(faults_.begin(), faults_.end()), "\n");
  }

  void CheckLayout(const std::string& file, const std::function<Ref<Node>()>& build) {
    try {
      const Ref<Node> layout = build();
      if (!layout) return Report(file + ": cannot be loaded");
      for (const auto& label : layout->GetAllInChildren<platform::Text>(platform::Include::Inactive)) {
        const std::string& key = label->key();
        if (!key.empty() && !ContentTexts().contains(key)) Report(file + ": no text for " + key);
      }
    } catch (const std::exception& error) {
      Report(file + ": " + error.what());
    }
  }

 private:
  std::set<std::string> faults_;
};

// A file whose name starts with "_" is only ever included.
bool IsLayout(const fs::path& file) {
  return file.extension() == ".xml" && !file.filename().string().starts_with('_') && *file.begin() != "theme";
}

std::string Relative(const fs::path& file) { return file.lexically_relative(SourceFolder()); }

struct Literal {
  std::string file;
  std::string text;
  // The code just before it, and the first character after it that is no space.
  std::string before;
  char after;
};

void AppendLiterals(const fs::path& file, std::vector<Literal>& literals) {
  constexpr size_t kContext = 80;
  const std::string code = platform::ReadFile(file);
  const bool is_code = file.extension() != ".xml";
  for (size_t at = 0; (at = code.find_first_of(is_code ? "\"/" : "\"", at)) != std::string::npos; ++at) {
    if (code[at] == '/') {
      if (code[at + 1] == '/') at = std::min(code.find('\n', at), code.size());
      continue;
    }
    size_t end = at + 1;
    while (end < code.size() && code[end] != '"' && code[end] != '\n') end += code[end] == '\\' ? 2 : 1;
    const size_t next = std::min(code.find_first_not_of(" \n", end + 1), code.size());
    const size_t context = std::min(at, kContext);
    literals.push_back(
        {Relative(file), code.substr(at + 1, end - at - 1), code.substr(at - context, context), code[next]});
    at = end;
  }
}

std::vector<Literal> LiteralsOfTheGame() {
  std::vector<Literal> literals;
  for (const auto& [folder, extension] : {std::pair{"src", ".h"}, {"src", ".cpp"}, {"assets", ".xml"}}) {
    for (const fs::path& file : FilesUnder(SourceFolder() / folder, extension)) AppendLiterals(file, literals);
  }
  return literals;
}

// A name that code completes at run time passes when some known name starts with it.
bool IsKnown(const Literal& literal, const std::set<std::string>& names) {
  const std::string stem = literal.text.substr(0, literal.text.find_first_of("{%"));
  if (stem == literal.text && literal.after != '+' && !stem.ends_with('_')) return names.contains(stem);
  const auto next = names.lower_bound(stem);
  return next != names.end() && next->starts_with(stem);
}

std::set<std::string> ConstantsOf(const std::string& table) {
  const fs::path folder = SourceFolder() / "content/tables" / table;
  std::vector<fs::path> files = FilesUnder(folder, ".csv");
  if (fs::exists(folder.string() + ".csv")) files.push_back(folder.string() + ".csv");
  std::set<std::string> names;
  for (const fs::path& file : files) {
    const auto rows = harness::ReadCsv(file);
    const size_t column = std::ranges::find(rows.at(0), "name") - rows[0].begin();
    for (size_t i = 1; i < rows.size(); ++i) names.insert(rows[i].at(column));
  }
  return names;
}

std::set<std::string> KeysInTables() {
  std::set<std::string> keys;
  for (const fs::path& file : FilesUnder(SourceFolder() / "content/tables", ".csv")) {
    for (const auto& row : harness::ReadCsv(file)) {
      std::ranges::copy_if(row, std::inserter(keys, keys.end()),
                           [](const auto& cell) { return cell.starts_with("MSG_"); });
    }
  }
  return keys;
}

TEST_F(Lint, BuiltInLayoutsAndPicturesLoad) {
  for (const std::string& file : Resources::List("")) {
    const std::string path = fs::path(file).replace_extension();
    if (IsLayout(file)) CheckLayout(file, [&] { return platform::FindTemplate(path); });
    if ((file.ends_with(".svg") || file.ends_with(".png")) && !platform::Texture::Load(path)) {
      Report(file + ": is no picture");
    }
  }
}

TEST_F(Lint, LayoutsOfBundlesLoad) {
  std::map<std::string, std::vector<fs::path>> layouts;
  const fs::path written = SourceFolder() / "content/bundles", generated = platform::GeneratedFolder() / "bundles";
  for (const fs::path& root : {written, generated}) {
    for (const fs::path& file : FilesUnder(root, ".xml")) {
      if (IsLayout(file)) layouts[*file.lexically_relative(root).begin()].push_back(file);
    }
  }
  for (const auto& [name, files] : layouts) {
    platform::Bundle::Files sources;
    for (const fs::path& root : {written, generated}) {
      if (fs::is_directory(root / name)) sources.merge(platform::Bundle::ReadFolder(root / name));
    }
    platform::Bundle bundle(std::move(sources));
    for (const fs::path& file : files) {
      CheckLayout(name + "/" + file.filename().string(), [&] { return bundle.LoadTemplate(file.stem().string()); });
    }
  }
}

// A flag is drawn small beside a name, and the game keeps each one it shows: one shipped larger both ways than twice
// the largest place that the layouts give a flag (on a screen twice their size) holds pixels that no screen shows.
TEST_F(Lint, AFlagIsShippedAtTheSizeThatItIsDrawn) {
  const std::regex flag_place(R"re(<[^>]*(name|id)="[A-Za-z]*[Ff]lag"[^>]*\bsize="(\d+) (\d+)")re");
  int widest = 0, highest = 0;
  for (const fs::path& root : {SourceFolder() / "assets", SourceFolder() / "content/bundles"}) {
    for (const fs::path& file : FilesUnder(root, ".xml")) {
      const std::string layout = platform::ReadFile(file);
      for (auto match = std::sregex_iterator(layout.begin(), layout.end(), flag_place); match != std::sregex_iterator();
           ++match) {
        widest = std::max(widest, std::stoi((*match)[2]));
        highest = std::max(highest, std::stoi((*match)[3]));
      }
    }
  }
  ASSERT_GT(widest, 0);
  const auto flags = FilesUnder(platform::GeneratedFolder() / "bundles/flag1", ".png");
  ASSERT_FALSE(flags.empty());
  for (const fs::path& file : flags) {
    const auto flag = platform::Texture::Decode(platform::ReadFile(file));
    ASSERT_TRUE(flag) << file;
    // Smaller in either way, it would be drawn larger than it is somewhere.
    EXPECT_FALSE(flag->width() > 2 * widest && flag->height() > 2 * highest)
        << file.filename() << " is " << flag->width() << " x " << flag->height() << ", drawn at most at " << widest
        << " x " << highest;
  }
}

// The coaching grid shows each coach only as his icon, greyed on a locked tile: the coaches of each rank are told
// apart by their white marks there, not by a tint that the grey takes away.
TEST_F(Lint, EachCoachsIconHasMarksOfItsOwn) {
  const auto icons = FilesUnder(SourceFolder() / "content/bundles/item_coach1", ".svg");
  ASSERT_GE(icons.size(), 3u);
  std::vector<std::vector<bool>> marks;
  for (const fs::path& file : icons) {
    const auto icon = platform::Texture::Decode(platform::ReadFile(file));
    ASSERT_TRUE(icon) << file;
    std::vector<bool> white;
    for (const platform::Pixel& pixel : icon->pixels())
      white.push_back(pixel.a > 200 && std::min({pixel.r, pixel.g, pixel.b}) > 230);
    marks.push_back(std::move(white));
  }
  for (size_t i = 0; i < marks.size(); ++i) {
    for (size_t j = i + 1; j < marks.size(); ++j) {
      ASSERT_EQ(marks[i].size(), marks[j].size());
      size_t differ = 0;
      for (size_t n = 0; n < marks[i].size(); ++n) differ += marks[i][n] != marks[j][n];
      EXPECT_GT(differ, marks[i].size() / 400) << icons[i].filename() << " and " << icons[j].filename();
    }
  }
}

// The header counts the Premium Scout Tickets beside a picture: the ticket's own, so that the figure is not read as the
// tickets of the ticket exchange, whose buttons show a ticket of no kind.
TEST_F(Lint, TheHeadersTicketsShowThePictureOfTheTicketTheyCount) {
  const std::string menu = platform::ReadFile(SourceFolder() / "assets/Common/MenuCommon/MenuCommon.xml");
  std::smatch picture;
  ASSERT_TRUE(std::regex_search(menu, picture, std::regex(R"re(<meter name="Tickets"[^>]*\bpicture="([^"]+)")re")))
      << "the header's tickets show no picture of their own";
  std::string image, bundle;
  for (const fs::path& file : FilesUnder(SourceFolder() / "content/tables/items", ".csv")) {
    const auto rows = harness::ReadCsv(file);
    const auto column = [&](const std::string& name) { return std::ranges::find(rows[0], name) - rows[0].begin(); };
    for (size_t i = 1; i < rows.size(); ++i) {
      if (rows[i][column("category")] != "201") continue;
      image = rows[i][column("image")];
      bundle = rows[i][column("assetbundle_no")];
    }
  }
  ASSERT_FALSE(image.empty()) << "no item counts as a Premium Scout Ticket";
  EXPECT_EQ(platform::ReadFile(SourceFolder() / "assets" / (picture[1].str() + ".svg")),
            platform::ReadFile(SourceFolder() / "content/bundles" / ("item" + bundle) / (image + ".svg")))
      << picture[1] << " is not the picture of the Premium Scout Ticket, " << image;
}

// A home banner that shows a secretary shows the club's own, the one who greets every club that has chosen none
// other: the one that a new club starts with and that every region stands in with. Another would read as a guest
// that no campaign brings.
TEST_F(Lint, AHomeBannersSecretaryIsTheClubsOwn) {
  const fs::path tables = SourceFolder() / "content/tables";
  const auto rows = harness::ReadCsv(tables / "top_banners.csv");
  const auto column = [&](const std::string& name) { return std::ranges::find(rows[0], name) - rows[0].begin(); };
  std::map<std::string, std::string> assistants;  // Row id to item id.
  for (const auto& row : harness::ReadCsv(tables / "assistants.csv")) assistants[row[0]] = row[1];
  std::set<std::string> greeting;
  for (const fs::path& file : FilesUnder(tables / "game_constants", ".csv")) {
    for (const auto& row : harness::ReadCsv(file))
      if (row[0] == "INIT_ASSISTANT_ITEM_ID") greeting.insert(row[1]);
  }
  const auto regions = harness::ReadCsv(tables / "regions.csv");
  const auto region_assistant = std::ranges::find(regions[0], "assistant_item_id") - regions[0].begin();
  for (size_t i = 1; i < regions.size(); ++i) greeting.insert(regions[i][region_assistant]);
  ASSERT_EQ(greeting.size(), 1u) << "new clubs and the regions start with different secretaries";
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i][column("display_type")] != "3") continue;
    const std::string shown = assistants[rows[i][column("display_target_id")]];
    if (shown != *greeting.begin())
      Report("top_banners " + rows[i][0] + " \"" + rows[i][column("text")] + "\" shows the secretary of item " + shown);
  }
}

// The built-in texts and the downloaded ones share one catalogue, so a key may be in only one of them.
TEST_F(Lint, EveryTextKeyHasOneText) {
  std::map<std::string, std::string> files_by_key;
  for (const char* folder : {"content/texts/en", "content/built_in_texts/en"}) {
    for (const fs::path& file : FilesUnder(SourceFolder() / folder, ".csv")) {
      const auto rows = harness::ReadCsv(file);
      for (size_t i = 1; i < rows.size(); ++i) {
        const std::string& key = rows[i][0];
        if (rows[i].size() != rows[0].size()) Report(Relative(file) + ": " + key + " has the wrong number of cells");
        const auto [first, fresh] = files_by_key.emplace(key, Relative(file));
        if (!fresh) Report(Relative(file) + ": " + key + " is also in " + first->second);
      }
    }
  }
}

// A mode has one name in each language, on its menu entries and on its screen, and two things never share one: the
// footer's menus, each training in the training menu and the arena's practice.
TEST_F(Lint, EachModeHasOneNameOfItsOwnInEveryLanguage) {
  const std::vector<std::vector<std::string>> modes = {
      {"MSG_FOOTER_B_TRAINING"},
      {"MSG_FOOTER_B_COMMUNITY", "MSG_TOP_B_COMMUNITY"},
      {"MSG_TOP_MENU_T_DAILY", "MSG_DAILY_T_DAILYTRAINING"},
      {"MSG_TOP_MENU_T_COACH", "MSG_COACHING_T_TITLE", "MSG_COACHING_T_RESULT_TITLE"},
      {"MSG_TOP_MENU_T_ABROAD", "MSG_STUDYABROAD_T_TITLE"},
      {"MSG_ARENA_B_PRACTICE_MATCH", "MSG_ARENA_B_MATCH_RECORD_PRACTICE"},
      // The union lobby's cup button leads into the union cup, its menu or the ceremony of the cup just played.
      {"MSG_TOP_MENU_T_GUILD_CUP", "MSG_GUILD_T_UNIONCUP_TITLE", "MSG_MATCH_BEFORE_T_EXPLAIN_07"}};
  for (const fs::path& folder : fs::directory_iterator(SourceFolder() / "content/texts")) {
    std::map<std::string, std::string> texts;
    for (const fs::path& file : FilesUnder(folder, ".csv")) {
      for (const auto& row : harness::ReadCsv(file))
        if (row.size() > 1) texts[row[0]] = row[1];
    }
    std::map<std::string, std::string> modes_by_name;
    for (const auto& keys : modes) {
      const std::string& name = texts[keys[0]];
      for (const std::string& key : keys) {
        if (texts[key] != name) Report(folder.filename().string() + ": " + key + " is not \"" + name + "\"");
      }
      const auto [other, fresh] = modes_by_name.emplace(name, keys[0]);
      if (!fresh) Report(folder.filename().string() + ": " + keys[0] + " and " + other->second + " share a name");
    }
  }
}

// A thing has one name wherever the game writes it. A product of the shop or of the ticket exchange that gives one
// of an item is named as that item, in every language, and so is a sum that the club holds where a screen lists it;
// and in French the union cup is "Coupe des unions", as its menu and its screens title it, in every sentence too.
TEST_F(Lint, AThingHasOneNameInEveryText) {
  const fs::path tables = SourceFolder() / "content/tables";
  const auto names_in = [](const fs::path& file) {
    std::map<std::string, std::string> names;
    if (!fs::exists(file)) return names;
    const auto rows = harness::ReadCsv(file);
    if (rows.empty()) return names;
    const auto name = std::ranges::find(rows[0], "name");
    const size_t column = name == rows[0].end() ? 1 : static_cast<size_t>(name - rows[0].begin());
    for (size_t i = 1; i < rows.size(); ++i)
      if (rows[i].size() > column) names[rows[i][0]] = rows[i][column];
    return names;
  };
  // The labels of the sums that the club information, coaching, the squad and the union cup list, by the constant of
  // the item that the club's sum is counted as.
  const std::vector<std::pair<std::string, std::vector<std::string>>> held = {
      {"GAME_POINT_ITEM_ID", {"MSG_CLUBINFO_T_CLUBMONEY", "MSG_COACHING_T_CLUBMONEY", "MSG_PLAYERLIST_T_STATUS_01"}},
      {"MEDAL_ITEM_ID", {"MSG_CLUBINFO_T_MEDAL", "MSG_PLAYERLIST_T_STATUS_01_MEDAL"}},
      {"GUILD_POINT_ITEM_ID",
       {"MSG_CLUBINFO_T_UNIONPENNANT", "MSG_CLUBINFO_T_UNIONPENNANT_OPPONENT", "MSG_GUILDCUP_T_UNIONPENNANT"}}};
  std::map<std::string, std::string> constants;
  for (const fs::path& file : FilesUnder(tables / "game_constants", ".csv")) {
    for (const auto& row : harness::ReadCsv(file))
      if (row.size() > 1) constants[row[0]] = row[1];
  }
  for (const std::string suffix : {"", ".fr"}) {
    std::map<std::string, std::string> items;
    for (const fs::path& file : FilesUnder(tables / ("items" + suffix), ".csv")) items.merge(names_in(file));
    std::map<std::string, std::string> texts;
    for (const fs::path& file : FilesUnder(SourceFolder() / "content/texts" / (suffix.empty() ? "en" : "fr"), ".csv")) {
      for (const auto& row : harness::ReadCsv(file))
        if (row.size() > 1) texts[row[0]] = row[1];
    }
    for (const auto& [constant, keys] : held) {
      const std::string& name = items[constants[constant]];
      for (const std::string& key : keys) {
        if (texts[key] != name)
          Report("texts" + suffix + " " + key + ": \"" + texts[key] + "\" names \"" + name + "\"");
      }
    }
    for (const char* table : {"shop_items", "exchange_tickets"}) {
      const auto rows = harness::ReadCsv(tables / (std::string(table) + ".csv"));
      const auto named = names_in(tables / (std::string(table) + suffix + ".csv"));
      for (size_t i = 1; i < rows.size(); ++i) {
        for (const std::string& cell : rows[i]) {
          if (!cell.starts_with("[{") || cell.find("target_type") == std::string::npos) continue;
          const platform::Json contents = platform::Json::Parse(cell);
          if (contents.size() != 1) continue;
          const platform::Json& content = contents.At(size_t{0});
          if (content["target_type"].AsInt() != 2 || content["cnt"].AsInt() != 1) continue;
          const auto item = items.find(std::to_string(content["target_value"].AsInt()));
          const auto name = named.find(rows[i][0]);
          if (item != items.end() && name != named.end() && name->second != item->second)
            Report(std::string(table) + suffix + " " + rows[i][0] + ": \"" + name->second + "\" gives \"" +
                   item->second + "\"");
        }
      }
    }
  }
  for (const fs::path& folder : {SourceFolder() / "content/texts/fr", SourceFolder() / "content/built_in_texts/fr",
                                 tables, SourceFolder() / "content/pages/fr"}) {
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
      if (!file.string().ends_with(".csv") && !file.string().ends_with(".html")) continue;
      if (folder == tables && file.string().find(".fr") == std::string::npos) continue;
      // French calls the union cup "Coupe des unions" and the club house "maison du club", and nothing else.
      static const std::vector<std::pair<std::regex, std::string>> others = {
          {std::regex("\\bcoupes? des unions"), "coupe des unions"},
          {std::regex("\\b[Cc]oupes? d'unions?\\b"), "coupe d'union"},
          {std::regex("\\b[Cc]lub-house"), "club-house"}};
      const std::string read = platform::ReadFile(file);
      for (const auto& [other, seen] : others) {
        if (std::regex_search(read, other)) Report(Relative(file) + ": \"" + seen + "\"");
      }
    }
  }
}

// A footballer's level reads one way wherever a screen puts its label before the number: "Lv 5", and "Lv 5/30" with
// a cap, as the clubs' levels read beside their label.
TEST_F(Lint, AFootballersLevelReadsOneWayInEveryLanguage) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"MSG_COMMON_T_LEVEL", "MSG_COMMON_T_LEVELNUM"},
      {"MSG_COMMON_T_LEVEL", "MSG_TEAMTRAINING__RESULT_T_LVNUM"},
      {"MSG_COMMON_T_LEVEL", "MSG_TEAMTRAINING_T_PLEVEL_RESULTNUM"},
      {"MSG_COMMON_T_LEVEL", "MSG_TEAMTRAINING_T_PLEVEL_RESULTNUM_AFTER"},
      {"MSG_COMMON_T_LEVEL", "MSG_PLAYERRELEASE_T_PLAYER_INFO_02_NUM"},
      {"MSG_PLAYERLIST_T_PLAYER_INFO_02", "MSG_PLAYERLIST_T_PLAYER_INFO_02_NUM"},
      {"MSG_CLUBHOUSE_T_PLAYER_INFO_02", "MSG_CLUBHOUSE_T_PLAYER_INFO_02_NUM"},
      {"MSG_ACHIEVEMENT_T_LVEL", "MSG_ACHIEVEMENT_T_LVELNUM"},
      {"MSG_PLAYERSTATUS_T_LEVEL", ""}};
  const auto fill = [](std::string text, const std::string& first, const std::string& second) {
    for (const auto& [mark, value] : {std::pair{std::string("{0}"), first}, std::pair{std::string("{1}"), second}})
      if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
  };
  for (const fs::path& folder : fs::directory_iterator(SourceFolder() / "content/texts")) {
    std::map<std::string, std::string> texts;
    for (const fs::path& file : FilesUnder(folder, ".csv")) {
      for (const auto& row : harness::ReadCsv(file))
        if (row.size() > 1) texts[row[0]] = row[1];
    }
    std::string label = texts["MSG_COMMON_T_LEVEL"];
    while (!label.empty() && label.back() == ' ') label.pop_back();
    const std::string want = label + " 5";
    for (const auto& [label_key, number_key] : pairs) {
      const std::string shown = texts[label_key] + (number_key.empty() ? "5" : fill(texts[number_key], "5", ""));
      if (shown != want)
        Report(folder.filename().string() + ": " + label_key + " reads \"" + shown + "\", not \"" + want + "\"");
    }
    const std::string capped =
        texts["MSG_PLAYERSTATUS_T_LEVEL"] + fill(texts["MSG_PLAYERSTATUS_T_LEVEL_NUM"], "5", "30");
    if (capped != want + "/30")
      Report(folder.filename().string() + ": a capped level reads \"" + capped + "\", not \"" + want + "/30\"");
  }
}

// What dated rows count from: any day will do.
const platform::DateTime kToday(2030, 5, 15);

// The codes of the languages that a player may choose, English apart, as the language list offers them.
std::vector<std::string> OfferedLanguages() {
  std::vector<std::string> codes;
  for (const catalog::Row& language : catalog::Catalog(kToday).Rows("languages")) {
    const auto publishers = platform::Json::Parse(language.at("publishers"));
    bool offered = false;
    for (size_t i = 0; publishers && publishers->IsArray() && i < publishers->size(); ++i)
      offered = offered || publishers->At(i).AsInt() == 2;
    const std::string& code = language.at("language_code");
    if (offered && code != "th" && code != catalog::Catalog::kEnglish) codes.push_back(code);
  }
  return codes;
}

std::map<std::string, std::string> TextsOf(const fs::path& file) {
  std::map<std::string, std::string> texts;
  if (!fs::exists(file)) return texts;
  const auto rows = harness::ReadCsv(file);
  for (size_t i = 1; i < rows.size(); ++i) texts[rows[i].at(0)] = rows[i].size() > 1 ? rows[i][1] : "";
  return texts;
}

// A language is offered only with all of its texts, each in the file of the same name as the English one.
TEST_F(Lint, EveryOfferedLanguageHasEveryText) {
  for (const std::string& code : OfferedLanguages()) {
    for (const std::string folder : {"content/texts/", "content/built_in_texts/"}) {
      const fs::path texts = SourceFolder() / (folder + code);
      if (FilesUnder(texts, ".csv").empty()) Report(folder + code + ": the language is offered, but has no texts");
      for (const fs::path& english : FilesUnder(SourceFolder() / (folder + "en"), ".csv")) {
        const fs::path translated = texts / english.filename();
        const auto theirs = TextsOf(translated);
        for (const auto& [key, text] : TextsOf(english)) {
          if (!theirs.contains(key)) Report(Relative(translated) + ": lacks " + key);
        }
      }
      for (const fs::path& file : FilesUnder(texts, ".csv")) {
        const auto english = TextsOf(SourceFolder() / (folder + "en") / file.filename());
        for (const auto& [key, text] : TextsOf(file)) {
          if (!english.contains(key)) Report(Relative(file) + ": " + key + " is not an English key of that file");
        }
      }
    }
  }
}

// What a player reads in a table is in every offered language too. Names of people, clubs and towns are the same in
// every language.
TEST_F(Lint, EveryOfferedLanguageTranslatesTheTablesThatHoldTexts) {
  const std::set<std::string> names = {"pc_footballers", "npc_clubs",      "hometowns",
                                       "assistants",     "tutorial_clubs", "tutorial_footballers"};
  const catalog::Catalog content(kToday);
  for (const std::string& code : OfferedLanguages()) {
    for (const DataBase::IManagerBase* table : DataBase::IManagerBase::All()) {
      const std::string& name = table->DatabaseName();
      if (!table->IsDefineLanguage() || name == "text_resources" || names.contains(name)) continue;
      const std::vector<std::string> untranslated = content.Untranslated(name, code);
      if (untranslated.empty()) continue;
      const bool none = untranslated.size() == content.Rows(name).size();
      Report(
          fmt::format("tables/{}.{}: {}", name, code,
                      none ? "the table has no translation" : "has no row for " + platform::Join(untranslated, ", ")));
    }
  }
}

// French has one word for a club's footballer, as English has: a text or a table's row that says "footballer" in
// English says "footballeur" in French, not "joueur", which stays for a player on the pitch and for those who play
// the game.
TEST_F(Lint, FrenchCallsAFootballerByOneWord) {
  const std::regex footballer("[Ff]ootballer"), player(R"(\b[Pp]layers?\b)"), other(R"(\b[Jj]oueurs?\b)");
  const auto check = [&](const std::string& where, const std::string& english, const std::string& french) {
    if (std::regex_search(english, footballer) && !std::regex_search(english, player) &&
        std::regex_search(french, other))
      Report(where + ": \"" + french + "\" says joueur for a footballer");
  };
  for (const std::string folder : {"content/texts/", "content/built_in_texts/"}) {
    for (const fs::path& file : FilesUnder(SourceFolder() / (folder + "fr"), ".csv")) {
      const auto english = TextsOf(SourceFolder() / (folder + "en") / file.filename());
      for (const auto& [key, text] : TextsOf(file)) {
        if (const auto it = english.find(key); it != english.end()) check(Relative(file) + " " + key, it->second, text);
      }
    }
  }
  const catalog::Catalog content(kToday);
  for (const DataBase::IManagerBase* table : DataBase::IManagerBase::All()) {
    const std::string& name = table->DatabaseName();
    if (!table->IsDefineLanguage() || name == "text_resources") continue;
    const std::vector<catalog::Row> english = content.Rows(name), french = content.Rows(name, "fr");
    for (size_t row = 0; row < std::min(english.size(), french.size()); ++row) {
      for (const auto& [column, text] : french[row]) {
        const auto it = english[row].find(column);
        if (it != english[row].end()) check(fmt::format("tables/{} row {} {}", name, row, column), it->second, text);
      }
    }
  }
}

// A count reads one way in every language, wherever a text or a table writes it: joined to its "×" after the name that
// it counts, "Club Money ×2,000", as the rewards write it, never "Club Money × 2,000" nor "2 × Club Money"; and with
// its thousands grouped as the language groups them, "Argent du club ×1 600" as every other French count, never
// "×1600". A rate ("×2 included", "×2 inclus") is no count.
TEST_F(Lint, ACountReadsOneWayInEveryLanguage) {
  const std::regex spaced(R"(×\s|([0-9]|:N0\})\s*×)");
  const std::regex ungrouped(R"(×\{[0-9]+\})");
  const auto check = [&](const std::string& where, const std::string& text) {
    if (std::regex_search(text, spaced)) Report(where + ": \"" + text + "\" writes a count apart from its ×");
    if (std::regex_search(text, ungrouped) && text.find("} incl") == std::string::npos)
      Report(where + ": \"" + text + "\" writes a count without grouping its thousands");
  };
  for (const std::string texts : {"content/texts", "content/built_in_texts"}) {
    for (const fs::path& folder : fs::directory_iterator(SourceFolder() / texts)) {
      for (const fs::path& file : FilesUnder(folder, ".csv")) {
        for (const auto& [key, text] : TextsOf(file)) check(Relative(file) + " " + key, text);
      }
    }
  }
  const catalog::Catalog content(kToday);
  for (const std::string& code : {std::string(catalog::Catalog::kEnglish), std::string("fr")}) {
    for (const DataBase::IManagerBase* table : DataBase::IManagerBase::All()) {
      const std::string& name = table->DatabaseName();
      if (!table->IsDefineLanguage()) continue;
      const std::vector<catalog::Row> rows = content.Rows(name, code);
      for (size_t row = 0; row < rows.size(); ++row) {
        for (const auto& [column, text] : rows[row])
          check(fmt::format("tables/{}.{} row {} {}", name, code, row, column), text);
      }
    }
  }
}

// French writes its apostrophe one way, the straight one that the keyboard types and nearly every text uses: a curly
// one here and there read as two hands at work, "tickets d’arène qu'il a coûté" in a single sentence.
TEST_F(Lint, FrenchWritesItsApostropheOneWay) {
  const auto check = [&](const std::string& where, const std::string& text) {
    if (text.find("’") != std::string::npos) Report(where + ": \"" + text + "\" writes a curly apostrophe");
  };
  for (const std::string texts : {"content/texts/fr", "content/built_in_texts/fr"}) {
    for (const fs::path& file : FilesUnder(SourceFolder() / texts, ".csv")) {
      for (const auto& [key, text] : TextsOf(file)) check(Relative(file) + " " + key, text);
    }
  }
  const catalog::Catalog content(kToday);
  for (const DataBase::IManagerBase* table : DataBase::IManagerBase::All()) {
    const std::string& name = table->DatabaseName();
    if (!table->IsDefineLanguage()) continue;
    const std::vector<catalog::Row> rows = content.Rows(name, "fr");
    for (size_t row = 0; row < rows.size(); ++row) {
      for (const auto& [column, text] : rows[row])
        check(fmt::format("tables/{}.fr row {} {}", name, row, column), text);
    }
  }
}

// A skill's level reads with its number in French as "Lv.5" reads in English: "niv." and its number are joined by a
// space that does not break, so that a name that wraps never leaves "niv." at the end of a line and its number alone
// on the next ("Service mortel niv." / "6 (Toruela)").
TEST_F(Lint, FrenchKeepsALevelWithItsNumber) {
  const std::regex apart(R"(niv\. [0-9{])");
  const catalog::Catalog content(kToday);
  for (const DataBase::IManagerBase* table : DataBase::IManagerBase::All()) {
    const std::string& name = table->DatabaseName();
    if (!table->IsDefineLanguage()) continue;
    const std::vector<catalog::Row> rows = content.Rows(name, "fr");
    for (size_t row = 0; row < rows.size(); ++row) {
      for (const auto& [column, text] : rows[row]) {
        if (std::regex_search(text, apart))
          Report(fmt::format("tables/{}.fr row {} {}: \"{}\" parts a level from its number", name, row, column, text));
      }
    }
  }
  for (const fs::path& file : FilesUnder(SourceFolder() / "content/texts/fr", ".csv")) {
    for (const auto& [key, text] : TextsOf(file)) {
      if (std::regex_search(text, apart)) Report(Relative(file) + " " + key + ": \"" + text + "\" parts a level");
    }
  }
}

// Texts as the player reads them, with what the game puts in: a match of less than a minute ago is "just now", not
// "0 minutes ago"; French puts a name of the shop or of a specialty in quotes where it has no article to give it
// ("Vous avez acheté Bracelet porte-bonheur.", "Footballeur Vedette"), and says where a cheer's reward went.
TEST_F(Lint, TextsReadAsSentencesWithWhatTheGameGivesThem) {
  const struct {
    const char* file;
    const char* key;
    const char* first;
    const char* second;
    const char* written;
  } cases[] = {
      {"en/arena.csv", "MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_MINUTE", "0", "", "just now"},
      {"en/arena.csv", "MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_MINUTE", "1", "", "1 minute ago"},
      {"en/arena.csv", "MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_MINUTE", "45", "", "45 minutes ago"},
      {"fr/arena.csv", "MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_MINUTE", "0", "", "à l'instant"},
      {"fr/arena.csv", "MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_MINUTE", "1", "", "il y a 1 minute"},
      {"fr/arena.csv", "MSG_ARENA_T_MATCH_RESULT_HISTORY_TIME_MINUTE", "45", "", "il y a 45 minutes"},
      // A purchase's question and its thank-you name what is bought and leave its count to the list below them
      // ("Lucky Band ×2"), which they read twice with "Quantity: 2".
      {"en/shop.csv", "MSG_SHOP_D_BUY", "Lucky Band", "2", "Buy Lucky Band?"},
      {"en/shop.csv", "MSG_COMMON_D_BUYITEM02", "Lucky Band", "2", "You bought Lucky Band."},
      {"fr/shop.csv", "MSG_SHOP_D_BUY", "Bracelet porte-bonheur", "2", "Acheter « Bracelet porte-bonheur » ?"},
      {"fr/shop.csv", "MSG_COMMON_D_BUYITEM02", "Bracelet porte-bonheur", "2",
       "Vous avez acheté « Bracelet porte-bonheur »."},
      {"fr/match.csv", "MSG_MATCH_RESULT_T_SPECIALTY_KEY", "Vedette", "", "Footballeur « Vedette »"},
      {"fr/login_bonus.csv", "MSG_LOGBO_T_SPECIAL_TOMORROW_BONUS_ITEM", "Médailles", "30",
       "Revenez demain pour recevoir Médailles ×30."},
      {"en/mentors.csv", "MSG_YELL_D_COMPLETE_GET", "", "", "For cheering, this waits for you in the present box:\n"},
      {"fr/mentors.csv", "MSG_YELL_D_COMPLETE_GET", "", "",
       "Pour cet encouragement, ceci vous attend dans la boîte à cadeaux :\n"},
      {"en/formation.csv", "MSG_COMMON_T_TEAM_WEIGHT_NO_DATA", "", "", "no limit"},
      {"fr/formation.csv", "MSG_COMMON_T_TEAM_WEIGHT_NO_DATA", "", "", "sans limite"},
      // Five places are chosen and only the first that are filled play: the others wait for one to be missing.
      {"en/helpers.csv", "MSG_HELPER_T_MAX_RENTAL_SELECT_FRIEND", "3", "",
       "The first 3 placed play in a match; the others stand by"},
      {"fr/helpers.csv", "MSG_HELPER_T_MAX_RENTAL_SELECT_FRIEND", "3", "",
       "Les 3 premiers placés jouent le match ; les autres attendent"},
      // A deck's name is quoted where a sentence names it.
      {"en/trade.csv", "MSG_TRADE_D_IMPOSSIBLE03", "First team", "", "He plays in the deck “First team”."},
      {"fr/trade.csv", "MSG_TRADE_D_IMPOSSIBLE03", "Équipe A", "", "Il joue dans l'équipe « Équipe A »."},
      {"fr/cup.csv", "MSG_CUPMENU_D_01", "", "", "Vous inscrire à cette coupe ? Choisissez l'équipe qui la jouera."},
      // A home town is where a club plays at home.
      {"../built_in_texts/fr/dialogs.csv", "MSG_DIVSELECT_T_07", "", "",
       "Choisissez la ville où votre club jouera à domicile."},
  };
  for (const auto& c : cases) {
    std::string text = TextsOf(SourceFolder() / "content/texts" / c.file)[c.key];
    // The files write a line break either way; the game reads both as one.
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    EXPECT_EQ(platform::Format(text, c.first, c.second), c.written) << c.file << " " << c.key << " " << c.first;
  }
}

// The union search heads its list with its criterion, and with none "la recherche" reads "Aucune".
TEST_F(Lint, TheUnionSearchNamesItsCriterionInAgreement) {
  const fs::path texts = SourceFolder() / "content/texts";
  for (const auto& [language, written] : {std::pair{"en", "Search: None"}, std::pair{"fr", "Recherche : Aucune"}}) {
    auto clubs = TextsOf(texts / language / "union_clubs.csv");
    EXPECT_EQ(platform::Format(clubs["MSG_COMMON_T_SEARCHCONDITION02"], clubs["MSG_COMMON_T_NOTHING"]), written);
  }
}

// Every button and title in English is written in sentence case, as nearly all of them are: "Add friend" on one
// screen and "Add Friend" on the next read as two hands at work. A name keeps its capitals: an item's, a scout's, a
// training game's, the club's default name. French calls a deck "équipe" in every text, as its tabs do.
TEST_F(Lint, ButtonsAndTitlesAreWrittenInOneCase) {
  // The longest first, so that "Kelo Coins" goes whole before "Kelo".
  std::vector<std::string> names = {"Kelo"};
  for (const fs::path& file : FilesUnder(SourceFolder() / "content/tables/items", ".csv")) {
    const auto rows = harness::ReadCsv(file);
    for (size_t i = 1; i < rows.size(); ++i) names.push_back(rows[i][1]);
  }
  std::ranges::sort(names, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  const std::set<std::string> named = {
      "MSG_ARENA_B_ARENA_SCOUT", "MSG_ARENA_T_ARENA_SCOUT_NAME", "MSG_ARENA_T_SCOUT_RESULT_DROPAWARD_01",
      "MSG_DAILY_T_GAMETITLE01", "MSG_DAILY_T_GAMETITLE02",      "MSG_DAILY_T_GAMETITLE03",
      "MSG_DAILY_T_GAMETITLE04", "MSG_DAILY_T_GAMETITLE05",      "MSG_REGISTRATION_T_CLUBNAME_DEFAULT"};
  static const std::set<std::string> small = {"a",  "an", "and", "at", "by",  "for", "from",
                                              "in", "of", "on",  "or", "the", "to",  "with"};
  static const std::regex word("[A-Za-z][A-Za-z']*"), placeholder("\\{[^}]*\\}"), markup("<[^>]*>"),
      sentence("[.?!]\\s*$");
  for (const char* folder : {"content/texts/en", "content/built_in_texts/en"}) {
    for (const fs::path& file : FilesUnder(SourceFolder() / folder, ".csv")) {
      for (const auto& [key, text] : TextsOf(file)) {
        if (named.contains(key)) continue;
        // Each line, and each part that a middle dot sets apart, is a label of its own.
        std::string labels = std::regex_replace(std::regex_replace(text, markup, ""), placeholder, "");
        for (const std::string& name : names) {
          for (size_t at; (at = labels.find(name)) != std::string::npos;) labels.replace(at, name.size(), "");
        }
        labels = std::regex_replace(labels, std::regex("\\\\n|·"), "\n");
        for (const std::string& label : platform::Split(labels, "\n")) {
          if (label.size() > 40 || std::regex_search(label, sentence)) continue;
          std::vector<std::string> words;
          for (std::sregex_iterator it(label.begin(), label.end(), word), end; it != end; ++it)
            words.push_back(it->str());
          int capitals = 0, lower = 0;
          for (size_t i = 1; i < words.size(); ++i) {
            // An abbreviation in capitals is written so in any case.
            if (small.contains(words[i]) || std::ranges::none_of(words[i], ::islower)) continue;
            ++(std::isupper(static_cast<unsigned char>(words[i][0])) ? capitals : lower);
          }
          if (capitals > 0 && lower == 0) Report(Relative(file) + " " + key + ": \"" + text + "\" is in title case");
        }
      }
    }
  }
  for (const fs::path& file : FilesUnder(SourceFolder() / "content/texts/fr", ".csv")) {
    for (const auto& [key, text] : TextsOf(file)) {
      if (text.find("deck") != std::string::npos) Report(Relative(file) + " " + key + ": \"" + text + "\" says deck");
    }
  }
}

// A count of one reads in the singular, and in French a count of none too, whatever the thing counted: the scout's
// cost line said "Vos Ticket étoile paient encore 1 recrutement" with one ticket in hand.
TEST_F(Lint, ACountOfOneReadsInTheSingularInEveryLanguage) {
  const struct {
    const char* file;
    const char* key;
    std::vector<std::string> given;
    const char* written;
  } cases[] = {
      {"en/scout.csv",
       "MSG_GACHARESULT_T_CHECK27",
       {"Star Ticket", "1", "1"},
       "Star Ticket: enough for 1 more scout, at 1 each"},
      {"fr/scout.csv",
       "MSG_GACHARESULT_T_CHECK27",
       {"Ticket étoile", "1", "1"},
       "Ticket étoile : de quoi faire encore 1 recrutement, à 1 chacun"},
      {"fr/scout.csv",
       "MSG_GACHARESULT_T_CHECK27",
       {"Médailles", "10", "0"},
       "Médailles : de quoi faire encore 0 recrutement, à 10 chacun"},
      {"en/arena.csv", "MSG_ARENA_D_GET_LEAGUE_POINTS", {"1"}, "+1 league point"},
      {"en/arena.csv", "MSG_ARENA_D_GET_LEAGUE_POINTS", {"0"}, "+0 league points"},
      {"fr/arena.csv", "MSG_ARENA_D_GET_LEAGUE_POINTS", {"0"}, "+0 point de ligue"},
      {"en/mentors.csv", "MSG_FOLLOWSEARCH_HIT2", {"1"}, "1 club"},
      {"en/friends.csv", "MSG_SNS_FRIEND_HCOUNT", {"1"}, "1 friend who plays"},
      {"fr/friends.csv", "MSG_SNS_FRIEND_HCOUNT", {"2"}, "2 amis qui jouent"},
      {"fr/trade.csv", "MSG_TRADE_T_CLUBHOUSEPLAYERNUM_HELD", {"1", "1", "300"}, "1 affiché sur 1 · 300 places"},
      {"en/union_cup.csv", "MSG_GUILDCUP_T_LEVELDIFFERENCE4", {"1"}, "1 or more levels above"},
      {"en/union_cup.csv", "MSG_GUILDCUP_T_SUCCESSIVEDEFEATSESCAPE3", {"1"}, "Ended a run of 1 defeat"},
      {"fr/union_cup.csv", "MSG_GUILDCUP_T_SUCCESSIVEDEFEATSESCAPE3", {"1"}, "1 défaite stoppée"},
      {"fr/union_cup.csv", "MSG_GUILDCUP_T_SUCCESSIVEDEFEATSESCAPE3", {"3"}, "3 défaites stoppées"},
      {"../built_in_texts/fr/transfer.csv",
       "MSG_CHANGEUSERTERMINALERROR_D_007",
       {"1"},
       "Un mauvais mot de passe a été saisi trop de fois.\\nVeuillez réessayer dans 1 heure."},
      {"../built_in_texts/fr/title.csv",
       "MSG_TITLE_D_REFUND_INVALID_02",
       {"1"},
       "Votre remboursement de 1 pièce payante inutilisée a été accepté."},
      {"en/cup.csv",
       "MSG_CUPRANKING_D_01_NOGRADE",
       {"Harbour Cup", "2nd", "1", "1"},
       "Harbour Cup · 2nd · 1 of 1 match played"},
  };
  for (const auto& c : cases) {
    const bool french = std::string_view(c.file).find("fr/") != std::string_view::npos;
    platform::SetNumberMarks(french ? +[] { return platform::NumberMarks{" ", ",", true}; } : nullptr);
    const std::string text = TextsOf(SourceFolder() / "content/texts" / c.file)[c.key];
    std::vector<platform::FormatArg> given(c.given.begin(), c.given.end());
    EXPECT_EQ(platform::FormatList(text, given), c.written) << c.file << " " << c.key;
  }
  platform::SetNumberMarks(nullptr);
  // The game takes French's reading of none from the texts it ships.
  EXPECT_EQ(TextsOf(SourceFolder() / "content/built_in_texts/fr/dialogs.csv")["MSG_COMMON_T_ZERO_IS_SINGULAR"], "true");
  EXPECT_EQ(TextsOf(SourceFolder() / "content/built_in_texts/en/dialogs.csv")["MSG_COMMON_T_ZERO_IS_SINGULAR"],
            "false");
}

// A page's in-app link goes where the game's web view takes it: one of its destinations, or, on the pages of the
// posts that invite a friend or a disciple, read outside the game, a bare link that starts it.
TEST_F(Lint, EveryInAppLinkOfAPageGoesSomewhere) {
  const std::regex link(R"(\{app\}([^"'<\s]*))");
  for (const fs::path& file : FilesUnder(SourceFolder() / "content/pages", ".html")) {
    const std::string page = platform::ReadFile(file);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it) {
      const std::string path = (*it)[1];
      if (!path.empty() && !WebViewDialog::FollowsLink(path))
        Report(Relative(file) + ": a link to \"" + path + "\", which the game does not follow");
    }
  }
}

TEST_F(Lint, TextKeysThatTheGameNamesExist) {
  std::set<std::string> keys;
  for (const auto& [key, text] : ContentTexts()) keys.insert(key);
  const std::set<std::string> row_keys = KeysInTables();
  for (const Literal& literal : LiteralsOfTheGame()) {
    if (!literal.text.starts_with("MSG_") || IsKnown(literal, keys)) continue;
    // Some tables hold lines of their own under such keys, which code compares or looks up there.
    const bool translated = literal.before.ends_with("Change(") || literal.file.ends_with(".xml");
    if (!translated && (literal.before.ends_with("== ") || IsKnown(literal, row_keys))) continue;
    Report(literal.file + ": no text for " + literal.text);
  }
}

// On a footballer's card the star is his rarity ("★6" beside his total): the mark of a place that suits him and the
// mark of the main deck over the bench, which stood as the same star, have pictures of their own.
TEST_F(Lint, AStarOnTheFormationMeansRarityAlone) {
  const auto icon_of = [&](const std::string& layout, const std::string& name) {
    const std::string xml = platform::ReadFile(SourceFolder() / ("assets/" + layout));
    std::smatch found;
    const std::regex icon("<icon name=\"" + name + "\" icon=\"([a-z-]+)\"");
    return std::regex_search(xml, found, icon) ? found[1].str() : std::string("(none)");
  };
  EXPECT_NE(icon_of("Scene/Formation/PlayerCard.xml", "Apt"), "star") << "the mark of a place that suits him";
  const std::string formation = platform::ReadFile(SourceFolder() / "assets/Scenes/Formation.xml");
  EXPECT_EQ(formation.find(R"(eType="main"/>
                <icon name="Image" icon="star")"),
            std::string::npos)
      << "the main deck's mark";
  EXPECT_NE(formation.find(R"(eType="main"/>)"), std::string::npos);
  for (const char* key : {"MSG_FORMATION_T_HUMBNAIL_RARE", "MSG_FORMATION_T_PARAM_33"})
    EXPECT_NE(TextsOf(SourceFolder() / "content/texts/en/formation.csv")[key].find("★"), std::string::npos) << key;
}

// A footballer's stars are drawn from two sets of pictures, the lists' and the scout's: each rarity has one colour in
// both, so that no footballer is gold in one list and silver in another.
TEST_F(Lint, EveryRaritysStarsHaveOneColour) {
  const std::regex fill(R"re(fill="(#[0-9A-Fa-f]{6})")re");
  const auto colours = [&](const fs::path& file) {
    std::set<std::string> found;
    const std::string svg = platform::ReadFile(file);
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fill); it != std::sregex_iterator(); ++it)
      found.insert((*it)[1]);
    return found;
  };
  // The stars that the game tints itself (the skill items' rows, the scout's reveal) take their colour from one
  // table, which must name the pictures' colour.
  std::map<std::string, std::string> theme;
  const std::string named = platform::ReadFile(SourceFolder() / "assets/theme/colors.xml");
  const std::regex entry(R"re(<color name="([a-z-]+)" value="(#[0-9A-Fa-f]{6})")re");
  for (auto it = std::sregex_iterator(named.begin(), named.end(), entry); it != std::sregex_iterator(); ++it)
    theme[(*it)[1]] = platform::ToUpper((*it)[2].str());
  for (int rarity = 1; rarity <= 7; ++rarity) {
    const auto lists = colours(SourceFolder() / fmt::format("assets/Common/GUI/Icon/IconRare/IconRare_{}.svg", rarity));
    const auto scout = colours(SourceFolder() / fmt::format("assets/Scene/Scout/Sprite/RareStar{}.svg", rarity));
    if (lists.empty() || lists != scout)
      Report(fmt::format("rarity {}: the scout's stars differ from the lists'", rarity));
    const std::string tint = GameCommonManager::RarityColour(rarity);
    if (lists.size() != 1 || theme[tint] != platform::ToUpper(*lists.begin()))
      Report(fmt::format("rarity {}: the tinted stars are {}, not the pictures' colour", rarity, tint));
  }
}

TEST_F(Lint, ConstantsThatTheGameNamesExist) {
  const std::set<std::string> game = ConstantsOf("game_constants"), match = ConstantsOf("match_constants");
  // A call of a constant manager, or of a helper that has "Constant" in its name.
  const std::regex call(R"((Game|Match)?Constant(\w*::)?\w*\(\s*$)");
  for (const Literal& literal : LiteralsOfTheGame()) {
    std::smatch found;
    if (!platform::Contains(literal.before, "Constant") || !std::regex_search(literal.before, found, call)) continue;
    const bool known =
        (found[1] != "Match" && IsKnown(literal, game)) || (found[1] != "Game" && IsKnown(literal, match));
    if (!known) Report(literal.file + ": no constant " + literal.text);
  }
}

// The game has every feature: what the README says it does not do is only what no desktop build can, each thing with
// the stand-in that takes its place.
TEST_F(Lint, TheReadmeNamesOnlyWhatADesktopBuildCannotDo) {
  const std::vector<std::string> outside = {"phones", "real money", "social network", "adverts"};
  const std::string readme = platform::ReadFile(SourceFolder() / "README.md");
  const std::string lacks = readme.substr(std::min(readme.find("## What it doesn't do"), readme.size()));
  const std::string section = lacks.substr(0, std::min(lacks.find("\n## ", 1), lacks.size()));
  for (const std::string& entry : platform::Split(section, "\n- ")) {
    if (entry.starts_with("## ")) continue;
    if (std::ranges::none_of(outside, [&](const std::string& thing) { return platform::Contains(entry, thing); }))
      Report("README.md: names as missing what a desktop build can do: " + entry);
    else if (!platform::Contains(entry, "stand-in") && !platform::Contains(entry, "desktop"))
      Report("README.md: does not say what stands in for it: " + entry);
  }
}

// No social network or company of the real world is named or shown: the game reaches none, so its posts go through
// stand-ins with names and marks of their own.
TEST_F(Lint, NoRealBrandIsNamedOrShown) {
  const std::regex brand(
      "\\b(facebook|twitter|tweets?|instagram|tiktok|weibo|weixin|wechat|kakao(talk)?|google|youtube|discord|reddit|"
      "whatsapp|snapchat|telegram|linkedin|pinterest|tumblr|skype|twitch|paypal|apple|android|iphone|ipad|itunes|"
      "app ?store|play ?store|steam|playstation|xbox|nintendo|microsoft|amazon|netflix|spotify|nike|adidas|puma|"
      "umbro|coca-?cola|pepsi|visa|mastercard|samsung|fifa|uefa)\\b",
      std::regex::icase);
  // One network's name is a plain word too; only its capitals name it.
  const std::regex shouted("\\bLINE\\b");
  const auto named = [&](const std::string& text) {
    return std::regex_search(text, brand) || std::regex_search(text, shouted);
  };
  for (const std::string folder : {"content/texts", "content/built_in_texts"}) {
    for (const fs::path& file : FilesUnder(SourceFolder() / folder, ".csv")) {
      for (const auto& [key, text] : TextsOf(file))
        if (named(text)) Report(Relative(file) + ": " + key + " names a real brand: " + text);
    }
  }
  const std::regex icon(R"((?:icon="|icon:)([a-z0-9-]+))");
  for (const std::string folder : {"assets", "content"}) {
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / folder)) {
      const fs::path& file = entry.path();
      const std::string name = file.filename().string();
      // Names that join words with "_" or capitals are split, so that "btn_twitter" and "TwitterIcon" are caught.
      const std::string spaced =
          std::regex_replace(std::regex_replace(name, std::regex("([a-z])([A-Z])"), "$1 $2"), std::regex("[_.-]"), " ");
      if (entry.is_regular_file() && std::regex_search(spaced, brand))
        Report(Relative(file) + ": a real brand's picture");
      if (file.extension() != ".xml") continue;
      const std::string layout = platform::ReadFile(file);
      for (auto it = std::sregex_iterator(layout.begin(), layout.end(), icon); it != std::sregex_iterator(); ++it) {
        const std::string mark = std::regex_replace((*it)[1].str(), std::regex("-"), " ");
        if (std::regex_search(mark, brand)) Report(Relative(file) + ": shows a real brand's mark: " + (*it)[1].str());
      }
    }
  }
}

}  // namespace

// The dates of the sample schedules count from the first start of the server's home, whatever the time of year, so a
// name or a text of a dated row names no season, feast or month: a "Midsummer Festival" ran in January.
TEST_F(Lint, DatedContentNamesNoTimeOfYear) {
  const std::regex season(
      "(^|[^a-z])(spring|summer|midsummer|autumn|winter|christmas|easter|halloween|new "
      "year|january|february|april|june|"
      "july|august|september|october|november|december|printemps|d'été|l'été|estival|automne|hiver|noël|pâques|"
      "saint-jean|janvier|février|avril|juin|juillet|août|septembre|octobre|novembre|décembre)(?![a-z])");
  const auto table_of = [](const fs::path& file) {
    const fs::path relative = file.lexically_relative(SourceFolder() / "content/tables");
    std::string table = relative.begin()->string();
    if (table.ends_with(".csv")) table.resize(table.size() - 4);
    return table.substr(0, table.find('.'));
  };
  const std::vector<fs::path> files = FilesUnder(SourceFolder() / "content/tables", ".csv");
  std::set<std::string> dated;
  for (const fs::path& file : files) {
    for (const auto& row : harness::ReadCsv(file)) {
      if (std::ranges::any_of(row, [](const std::string& cell) { return platform::Contains(cell, "{day"); }))
        dated.insert(table_of(file));
    }
  }
  for (const fs::path& file : files) {
    if (!dated.contains(table_of(file))) continue;
    const auto rows = harness::ReadCsv(file);
    for (size_t i = 1; i < rows.size(); ++i) {
      for (size_t column = 0; column < rows[0].size() && column < rows[i].size(); ++column) {
        const std::string& head = rows[0][column];
        if (head != "name" && head != "description" && head != "text") continue;
        std::string words = rows[i][column];
        std::ranges::transform(words, words.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        if (std::regex_search(words, season)) Report(Relative(file) + ": \"" + rows[i][column] + "\"");
      }
    }
  }
}
