// A real process is killed while it saves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "core/player/player.h"
#include "core/storage/storages.h"
#include "runtime/files.h"
#include "runtime/service.h"
#include "support/soak.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

/// Each edition of the game has files of its own content and length.
void BecomeEdition(int edition) {
  Player_SetLv(edition);
  Player_SetName(std::string(edition * 37 % 200, 'a'));
  Storage_SetInfoFlag("lv", edition).Set("name", Player_GetName());
}

bool HoldsEdition(const Storage& storage, int edition) {
  BecomeEdition(edition);
  return File_ReadAllText(*storage.GetFilePath()) == storage.SerializeToJson();
}

// What the saving process reports through its pipe.
constexpr char kWriting = 'w', kSaved = 's';

[[noreturn]] void SaveUntilKilled(int edition, int pipe) {
  // A slow disk, so that many a kill lands in the middle of a file.
  Service<Disk>().write = [pipe](int file, const void* bytes, std::size_t count) {
    if (write(pipe, &kWriting, 1) != 1) _exit(EXIT_FAILURE);
    usleep(100);
    return write(file, bytes, std::min<std::size_t>(count, 128));
  };
  do {
    BecomeEdition(++edition);
  } while (Storage_SaveGame() && write(pipe, &kSaved, 1) == 1);
  _exit(EXIT_FAILURE);
}

/// Kills a little after a random report, which suits a quick machine and a slow one alike.
/// Returns the last edition that was reported as saved.
int KillWhileSaving(int edition, std::mt19937& random) {
  int ends[2];
  const pid_t saver = pipe(ends) == 0 ? fork() : -1;
  if (saver < 0) Fatal("Cannot start a process.");
  if (saver == 0) SaveUntilKilled(edition, ends[1]);
  close(ends[1]);

  int reports_left = 1 + random() % 20;
  for (char report = 0; read(ends[0], &report, 1) == 1;) {
    edition += report == kSaved;
    if (--reports_left != 0) continue;
    usleep(random() % 1000);
    kill(saver, SIGKILL);
  }
  close(ends[0]);
  int status = 0;
  waitpid(saver, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed";
  return edition;
}

TEST(KilledSave, LeavesEachFileOldOrNewAndWhole) {
  TestGame game;
  const Storage &saved = Storage_GetStatic(), &summary = Storage_GetInfo();
  std::mt19937 random(1);
  const int kills = SoakSize(50, 1000);
  int edition = 0, inside_a_file = 0, between_files = 0;
  Storage_SetStaticFlag("time", 0);

  for (int kill = 0; kill < kills; ++kill) {
    BecomeEdition(edition);
    ASSERT_TRUE(Storage_SaveGame());
    edition = KillWhileSaving(edition, random);

    const bool new_game = HoldsEdition(saved, edition + 1);
    const bool new_summary = HoldsEdition(summary, edition + 1);
    ASSERT_TRUE(new_game || HoldsEdition(saved, edition)) << "kill " << kill;
    ASSERT_TRUE(new_summary || HoldsEdition(summary, edition)) << "kill " << kill;
    ASSERT_TRUE(new_game || !new_summary) << "the summary ran ahead at kill " << kill;
    inside_a_file +=
        File_Exists(*saved.GetFilePath() + ".tmp") || File_Exists(*summary.GetFilePath() + ".tmp");
    between_files += new_game && !new_summary;
  }
  EXPECT_GT(inside_a_file, 0);
  fmt::print("kills {0}, inside a file {1}, with only the game's file new {2}\n", kills,
             inside_a_file, between_files);
}

}  // namespace
}  // namespace mossgloom
