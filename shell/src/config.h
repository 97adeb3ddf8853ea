// The shell's fixed values. The version is not here: it comes from the repository's VERSION
// file through the build (TALLOWMERE_VERSION), so the shell and the interface share one source.
#pragma once

#include <string_view>

#ifndef TALLOWMERE_VERSION
#error "TALLOWMERE_VERSION must be defined by the build"
#endif

namespace tallowmere::config {

inline constexpr std::string_view kProductName = "Tallowmere";
inline constexpr std::string_view kPublisherName = "Tallowmere Labs";
inline constexpr std::string_view kApplicationId = "com.tallowmerelabs.tallowmere";
inline constexpr std::string_view kVersion = TALLOWMERE_VERSION;

inline constexpr std::string_view kDatabaseFile = "tallowmere.db";
inline constexpr std::string_view kBackupFolder = "backups";
inline constexpr std::string_view kBackupPrefix = "tallowmere-";
inline constexpr std::string_view kBackupSuffix = ".db";
inline constexpr std::size_t kBackupsKept = 10;  // of each kind: launch copies, copies taken before a restore

// The text the import audit log's hash chain starts from (the interface writes the chain).
inline constexpr std::string_view kImportLogGenesis = "tallowmere-import-log-genesis";

inline constexpr int kWindowWidth = 1200;
inline constexpr int kWindowHeight = 760;
inline constexpr int kWindowMinWidth = 900;
inline constexpr int kWindowMinHeight = 560;

// The private origin the interface is served from; nothing else may load in the window.
inline constexpr std::string_view kScheme = "tallowmere";
inline constexpr std::string_view kOrigin = "tallowmere://app";
inline constexpr std::string_view kStartUri = "tallowmere://app/";

// Name of the script message handler the page posts bridge calls to.
inline constexpr std::string_view kBridgeHandler = "tallowmere";

// How long a closing window waits for the page to flush its pending writes.
inline constexpr unsigned kCloseFlushTimeoutMs = 3000;

}  // namespace tallowmere::config
