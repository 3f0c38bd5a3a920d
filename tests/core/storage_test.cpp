/*
 * Drives the save code through a whole TestGame and compares three views of it: the JSON text on
 * disk, the values that the player, item and flag functions return, and what the game logs or
 * shows in message boxes. Saving turns the static storage into static.json and writes a short
 * summary to info.json; loading parses the file and replaces the values in memory. The tests go
 * round this path once unharmed, then damage the file, fill it with odd values or make single disk
 * steps fail. The recurring rule is that a save or load that fails leaves the earlier state as it
 * was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/items/items.h"
#include "core/player/player.h"
#include "core/storage/storages.h"
#include "runtime/files.h"
#include "runtime/service.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::ThrowsMessage;
using Ids = std::vector<std::string>;

// Both paths are relative to the save area and belong to slot 0; after Storage_SetSaveSlot(1) the
// folder is file1 instead.
const std::string kStatic = "MOSSGLOOM_KVO_001/file0/static.json";
const std::string kInfo = "MOSSGLOOM_KVO_001/file0/info.json";

/// A playable save, with more members for its "general" zone and more zones.
std::string SaveWith(const std::string& general, const std::string& zones = "") {
  // Both arguments are pasted in as they are, so a non-empty one has to begin with a comma. A
  // member given again, such as `,"hp":"7"`, does not replace the first one in the text but
  // follows it as a second "hp".
  return R"({"general":{"hp":7,"hp_max":20,"atk":1,"def":2,"spd":3,"inv":4)" + general + "}" +
         zones + "}";
}

// The folder is declared outside the inner block, so it outlives the first game and hands the
// files to the second. Nothing else connects the two runs.
TEST(Storage, ASavedGameComesBackInAnotherRun) {
  const TemporaryFolder area;
  std::string saved;
  {
    TestGame game({.save_area = area.path});
    // The name mixes a quote, a brace and a character outside ASCII. The expected summary has the
    // quote escaped and the other characters written as they are.
    Player_SetName("苔\"{&");
    Player_SetHp(12.5);
    Item_GetInventoryItems().SetRawArray({"tea"});
    Item_GetInventoryBoxes(1).Add("stick");
    Storage_SetTempFlag("shop", 3);
    // 130 frames make two whole seconds and a rest, which the summary shows as "time":2.
    game.Run(130);
    ASSERT_TRUE(Storage_SaveGame());
    saved = File_ReadAllText(kStatic).value();

    EXPECT_EQ(File_ReadAllText(kInfo),
              R"({"general":{"lv":19,"name":"苔\"{&","room":"room_empty","time":2}})");
    const Json file = Json::parse(saved);
    // The three zones are general, flag_compat and inventories; the temporary flag "shop" set
    // above gets no zone of its own. Box index 1 is saved under "box2", since the keys count from
    // one.
    EXPECT_EQ(file.size(), 3u);
    EXPECT_EQ(file["general"]["room"], "room_empty");
    EXPECT_EQ(file["flag_compat"].dump(), "{}");
    EXPECT_EQ(file["inventories"].dump(),
              R"({"box1":[],"box2":["stick"],"items":["tea"],"phones":["phone_vqn"]})");
  }
  TestGame game({.save_area = area.path});
  // Gives the new game a value that the save does not hold, so the comparison of the whole text
  // below fails if loading merely adds to what is there.
  Player_SetGold(50);
  ASSERT_TRUE(Storage_LoadGame());
  EXPECT_EQ(Storage_GetStatic().SerializeToJson(), saved);
  EXPECT_EQ(Player_GetHp(), 12.5);
  EXPECT_EQ(Storage_GetTempFlag("shop"), 0);
}

TEST(Storage, ADamagedSaveIsRefusedAndNothingChanges) {
  TestGame game;
  const std::string before = Storage_GetStatic().SerializeToJson();
  // With no file at all the load fails with a line in the log and no message box, unlike the
  // damaged files below, which each bring up exactly one box.
  EXPECT_FALSE(Storage_LoadGame());
  EXPECT_TRUE(game.Logged("Failed to load storage data from " + kStatic + "!"));
  EXPECT_TRUE(game.window.messages.empty());

  // Covers text that is cut off, followed by rubbish, of the wrong shape, without "inv", with a
  // string for "hp", with numbers too large to hold, with bytes that are not UTF-8, and with
  // nesting or a string 100000 characters long. A wrong type refuses the file here because "hp" is
  // required; optional members are treated more mildly in the next test.
  const std::string damaged[] = {
      "",
      SaveWith("").substr(0, 30),
      SaveWith("") + "x",
      "[]",
      "{}",
      R"({"general":5})",
      R"({"general":{"hp":7,"hp_max":20,"atk":1,"def":2,"spd":3}})",
      SaveWith(R"(,"hp":"7")"),
      SaveWith(R"(,"spd":1e300)"),
      SaveWith(R"(,"gold":1e999)"),
      SaveWith(",\"name\":\"\xff\xfe\""),
      SaveWith(R"(,"deep":)" + std::string(100000, '[') + std::string(100000, ']')),
      R"({"general":")" + std::string(100000, 'a'),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 90));
    ASSERT_TRUE(File_WriteAllText(kStatic, text));
    game.window.messages.clear();
    EXPECT_FALSE(Storage_LoadGame());
    ASSERT_EQ(game.window.messages.size(), 1u);
    EXPECT_TRUE(game.window.messages[0].starts_with("Failed to deserialize json content!\n"));
    // Two of the texts run past 100000 characters, so the bound shows that the message does not
    // carry the content along.
    EXPECT_LT(game.window.messages[0].size(), 400u);
    EXPECT_EQ(Storage_GetStatic().SerializeToJson(), before);
    // Comparing inside EXPECT_TRUE keeps those long texts out of the output when the check fails.
    EXPECT_TRUE(File_ReadAllText(kStatic) == text);
  }

  // Spaces after the closing brace are valid JSON, so the size is the one thing wrong with this
  // file.
  ASSERT_TRUE(File_WriteAllText(kStatic, SaveWith("") + std::string(kMaxFileBytes, ' ')));
  EXPECT_FALSE(Storage_LoadGame());
}

TEST(Storage, OddValuesInASaveReadAsAbsentAndInventoriesAreRepaired) {
  TestGame game;
  File_WriteAllText(
      kStatic,
      SaveWith(R"(,"lv":"9","gold":null,"exp":-1e300,"item_armor":[1],"spd_item":1e15,"name":")" +
                   std::string(5000, 'a') + '"',
               R"(,"later":1,"flag_compat":7,"inventories":{"phones":"x","box1":["tea"],
                  "items":["tea",4,"","gone",["tea"],"stick","tea","dice","noodles"]})"));
  ASSERT_TRUE(Storage_LoadGame());
  EXPECT_EQ(Player_GetHp(), 7);
  EXPECT_EQ(Player_GetLv(), 1);
  EXPECT_EQ(Player_GetGold(), 0);
  EXPECT_EQ(Player_GetExp(), 0);
  EXPECT_EQ(Player_GetKr(), 0);
  EXPECT_EQ(Player_GetName(), "???");
  EXPECT_EQ(Player_GetItemArmor(), "");
  EXPECT_EQ(Player_GetSpdTotal(), 640);
  // Entries that are no known item id go first, leaving tea, stick, tea, dice, noodles; then
  // "inv":4 cuts the list to four. Cutting first would have left a single tea. Duplicates stay.
  EXPECT_EQ(Item_GetInventoryItems().GetRawArray(), (Ids{"tea", "stick", "tea", "dice"}));
  EXPECT_EQ(Item_GetInventoryBoxes(0).GetRawArray(), Ids{"tea"});
  EXPECT_EQ(Phone_GetNumber(), 0);
  EXPECT_EQ(game.window.messages, Ids{"Inventory data of phones in save file is invalid!"});
  EXPECT_TRUE(game.Logged("StorageUnit id \"later\" not found"));
}

TEST(Storage, AWriteThatFailsAtAnyStepLeavesTheOldSaveWhole) {
  namespace fs = std::filesystem;
  TestGame game;
  ASSERT_TRUE(Storage_SaveGame());
  const auto old_game = File_ReadAllText(kStatic), old_info = File_ReadAllText(kInfo);
  // A save goes to this draft beside the real file and is then renamed over it, so the old save
  // stays whole until the last step.
  const fs::path draft = *game.system.SaveArea() + kStatic + ".tmp";
  // Makes the new save differ from the old one; otherwise the comparisons below could not tell
  // whether a failed save had got through.
  Player_SetLv(3);

  Disk& disk = Service<Disk>();
  // Each entry breaks one step of the write. A directory in the draft's place makes opening fail,
  // and the "close" entry really closes the file before it reports -1, so no descriptor is left
  // open.
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"open", [&] { fs::create_directory(draft); }},
      {"full disk",
       [&] {
         // The first call takes 10 bytes and the second fails with ENOSPC, so the draft is already
         // partly written when the disk is full.
         disk.write = [calls = 0](int file, const void* bytes, std::size_t) mutable {
           errno = ENOSPC;
           return ++calls == 1 ? write(file, bytes, 10) : -1;
         };
       }},
      {"sync", [&] { disk.sync = [](int) { return -1; }; }},
      {"close", [&] { disk.close = [](int file) { return close(file) - 1; }; }},
      {"rename", [&] { disk.rename = [](const char*, const char*) { return -1; }; }},
  };
  for (const auto& [step, arrange] : faults) {
    SCOPED_TRACE(step);
    arrange();
    EXPECT_FALSE(Storage_SaveGame());
    EXPECT_EQ(File_ReadAllText(kStatic), old_game);
    EXPECT_EQ(File_ReadAllText(kInfo), old_info);
    // Still 19 and not 3: a failed save does not change the summary in memory either.
    EXPECT_EQ(Storage_GetInfoFlag("lv"), 19);
    // Asks for a regular file because in the "open" case the directory is still there; the remove
    // below clears it for the next entry.
    EXPECT_FALSE(fs::is_regular_file(draft));
    fs::remove(draft);
    disk = {};
  }
  EXPECT_TRUE(game.Logged("Failed to write storage to " + kStatic));

  // Neither a draft left by a crash nor a disk that takes a few bytes at a time is a failure.
  File_WriteAllText(kStatic + ".tmp", "left over");
  // Each call reports a single byte, so the writer has to go on from the returned count until the
  // whole text is out.
  disk.write = [](int file, const void* bytes, std::size_t) { return write(file, bytes, 1); };
  ASSERT_TRUE(Storage_SaveGame());
  EXPECT_EQ(File_ReadAllText(kStatic), Storage_GetStatic().SerializeToJson());
}

TEST(Storage, ASaveFailsWhenItsFolderOrItsSummaryCannotBeWritten) {
  TestGame game;
  // Writing below info.json turns that name into a folder, so the summary cannot be written as a
  // file. Further down a plain file named file1 blocks the folder of slot 1 in the same way.
  File_WriteAllText(kInfo + "/in the way", "");
  EXPECT_FALSE(Storage_SaveGame());
  EXPECT_FALSE(Storage_GetInfo().IsFileExists());

  Storage_SetSaveSlot(1);
  File_WriteAllText("MOSSGLOOM_KVO_001/file1", "");
  EXPECT_FALSE(Storage_SaveDynamic());
  EXPECT_EQ(Storage_GetDynamic().GetFilePath(), "MOSSGLOOM_KVO_001/file1/dynamic.json");
  EXPECT_EQ(Storage_GetSettings().GetFilePath(), "MOSSGLOOM_KVO_001/settings.json");
}

TEST(Storage, FlagsHaveTheKindOfTheirDefaultAndTempOnesEndWithARestart) {
  TestGame game;
  Storage_SetTempFlag("room", room_shop).Set("text", "a").Set("on", true).Set("x", -2.5);
  game.GoTo(TestGame::EmptyRoom());
  EXPECT_EQ(Storage_GetTempFlag("room", kNoRoom), room_shop);
  EXPECT_EQ(Storage_GetTempFlag("text", ""), "a");
  EXPECT_TRUE(Storage_GetTempFlag("on", false));
  EXPECT_EQ(Storage_GetTempFlag("x", 1), -2.5);
  // "text" holds a string, so asking with a number as the default gives the default back instead
  // of a conversion.
  EXPECT_EQ(Storage_GetTempFlag("text", -1), -1);
  // The flags outlived the change of room above; F2 restarts the game and empties them, so the
  // lookup yields null.
  game.Tap(kKeyF2);
  EXPECT_EQ(Storage_GetTempGeneral().Get("x"), nullptr);
}

TEST(Storage, MisuseIsFatal) {
  TestGame game;
  auto& manager = Storage_GetManager();
  EXPECT_THAT([&] { manager.Register("", Storage()); },
              ThrowsMessage<FatalError>("id cannot be empty!"));
  EXPECT_THAT([&] { manager.Register("info", Storage()); },
              ThrowsMessage<FatalError>("id \"info\" has already been registered!"));
  // Ids are case-sensitive: "info" is registered, "Info" is not.
  EXPECT_THAT([&] { manager.Get("Info"); }, ThrowsMessage<FatalError>("id \"Info\" not found!"));
  EXPECT_THAT([] { Storage_GetTemp().SaveToFile(); },
              ThrowsMessage<FatalError>("This storage doesn't allow saving to disk!"));
  EXPECT_THAT([] { Storage_GetTemp().LoadFromFile(); },
              ThrowsMessage<FatalError>("This storage doesn't allow loading from disk!"));
}

}  // namespace
}  // namespace mossgloom
