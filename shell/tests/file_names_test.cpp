/*
 * Checks two rules that guard the user's files and the app's window. first_unused_path() picks a
 * name in a folder without replacing anything there, tried against real files in a temporary
 * folder. navigation_for() sorts an address into allow, download or refuse from its text alone.
 */
#include "file_names.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app_origin.h"
#include "temp_dir.h"

namespace tallowmere {
namespace {

TEST(SavedFileNames, NeverReplaceAnExistingFile) {
  testing::TempDir temp;
  const auto& dir = temp.path();
  EXPECT_EQ(first_unused_path(dir, "Tallowmere_Backup.json"), dir / "Tallowmere_Backup.json");
  std::ofstream(dir / "Tallowmere_Backup.json") << "{}";
  // The number goes before the extension and counts up past each name already taken, so the third
  // save becomes (2).
  EXPECT_EQ(first_unused_path(dir, "Tallowmere_Backup.json"), dir / "Tallowmere_Backup (1).json");
  std::ofstream(dir / "Tallowmere_Backup (1).json") << "{}";
  EXPECT_EQ(first_unused_path(dir, "Tallowmere_Backup.json"), dir / "Tallowmere_Backup (2).json");
  // An offered name cannot reach outside the folder.
  EXPECT_EQ(first_unused_path(dir, "../../etc/evil.json"), dir / "evil.json");
  // An empty name still needs a file to save to, so a fixed one stands in.
  EXPECT_EQ(first_unused_path(dir, ""), dir / "download");
}

TEST(AppOrigin, ShowsOnlyOurOwnPagesAndSavesOurBlobsAsDownloads) {
  for (const char* uri : {"tallowmere://app/", "tallowmere://app/index.html", "tallowmere://app",
                          "tallowmere://app/?page=banking", "tallowmere://app/#top"}) {
    EXPECT_EQ(navigation_for(uri), Navigation::allow) << uri;
  }
  // A blob: page shown in place would replace the app until restart.
  EXPECT_EQ(navigation_for("blob:tallowmere://app/5f0c-11"), Navigation::download);
  for (const char* uri : {"https://tallowmere.app", "tallowmere://app.evil.com/", "tallowmere://apple/",
                          "blob:https://evil.com/1", "blob:", "file:///etc/passwd", "data:text/html,hi",
                          "about:blank", "about:srcdoc", "",
                          // Our other files would replace the app until restart ("asset not found").
                          "tallowmere://app/nonexistent", "tallowmere://app/assets/index.js",
                          "tallowmere://app/index.html/x", "tallowmere://app//"}) {
    EXPECT_EQ(navigation_for(uri), Navigation::refuse) << uri;
  }
}

}  // namespace
}  // namespace tallowmere
