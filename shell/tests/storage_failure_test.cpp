#include "storage_failure.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace tallowmere {
namespace {

const std::filesystem::path kDir = "/home/ann/.local/share/com.tallowmerelabs.tallowmere";
const std::filesystem::path kFile = kDir / "tallowmere.db";
const std::string kFull =
    "The disk is full, so Tallowmere cannot open or save its data in " + kDir.string() +
    ". Free some space on that disk, then try again.";
const std::string kReadOnlyFolder = "Tallowmere cannot save its data in " + kDir.string() +
                                    ": that folder is read-only. Make it writable again, then try again.";
const std::string kFolderFile = "Tallowmere cannot open its data: " + kFile.string() +
                                " is a folder, not a data file. Move that folder away, then start Tallowmere again.";
const std::string kReadOnlyFile = "Tallowmere cannot save its data: the data file " + kFile.string() +
                                  " is read-only. Make it writable again, then try again.";

TEST(StorageFailure, SaysWhatHappenedToTheDataAndWhere) {
  const StoragePlace room{.available = 50u << 20};
  const StoragePlace read_only_folder{.available = 50u << 20, .folder_writable = false};
  const StoragePlace folder_file{.available = 50u << 20, .file_is_folder = true};
  const StoragePlace read_only_file{.available = 50u << 20, .file_writable = false};
  // Texts rather than strings in the table: GCC 12 warns (-Wmaybe-uninitialized, falsely) on the
  // strings of an initializer list of aggregates holding them.
  struct Case {
    const char* error;
    int code;
    StoragePlace place;
    const char* message;
  };
  const Case cases[]{
      {"database or disk is full", SQLITE_FULL, room, kFull.c_str()},
      {"disk I/O error", SQLITE_IOERR, StoragePlace{.available = 4096, .folder_writable = true}, kFull.c_str()},
      {"attempt to write a readonly database", SQLITE_READONLY, read_only_folder, kReadOnlyFolder.c_str()},
      {"unable to open database file", SQLITE_CANTOPEN, read_only_folder, kReadOnlyFolder.c_str()},
      {"disk I/O error", SQLITE_IOERR, read_only_folder, kReadOnlyFolder.c_str()},
      {"unable to open database file", SQLITE_CANTOPEN, folder_file, kFolderFile.c_str()},
      // A folder in the file's place is said first: making the folder writable would not help.
      {"disk I/O error", SQLITE_IOERR,
       StoragePlace{.available = 50u << 20, .folder_writable = false, .file_is_folder = true}, kFolderFile.c_str()},
      {"attempt to write a readonly database", SQLITE_READONLY, read_only_file, kReadOnlyFile.c_str()},
      // Nothing wrong with the place: SQLite's words stay.
      {"attempt to write a readonly database", SQLITE_READONLY, room, "attempt to write a readonly database"},
      // A rule broken in a read-only folder is still the rule's.
      {"UNIQUE constraint failed: t.id", SQLITE_CONSTRAINT, read_only_folder, "UNIQUE constraint failed: t.id"},
      {"no such table: x", SQLITE_ERROR, folder_file, "no such table: x"},
  };
  for (const auto& [error, code, place, message] : cases) {
    EXPECT_EQ(explain_storage_failure(Error{error, code}, kDir, kFile, place).message, message) << error;
  }
}

}  // namespace
}  // namespace tallowmere
