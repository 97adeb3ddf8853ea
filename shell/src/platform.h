// The seam between the portable shell and one operating system: the window system's services
// (dialogs, URI opening, the one window and its event loop) and the few facts only the system
// knows (where user data lives, its random source). Implemented once per platform; the GTK and
// Linux side lives under platform/.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dialog_request.h"
#include "print_paper.h"
#include "result.h"

namespace tallowmere {

class AssetTable;

/** Native services the command bridge calls. */
class Platform {
 public:
  virtual ~Platform() = default;
  /** Runs `task` on the main thread, from any thread. */
  virtual void post_to_main(std::function<void()> task) = 0;
  /** Shows a modal message box over the main window; `answer` receives the chosen label. */
  virtual void ask(const DialogRequest& request, std::function<void(std::string)> answer) = 0;
  /** Hands an address (already checked) to the system's default handler. */
  virtual Result<Done> open_uri(const std::string& uri) = 0;
  /**
   * Follows the page's light or dark theme in what the system draws for the window: its frame
   * and the drop-down lists, which the page's own colours never reach.
   */
  virtual void prefer_dark_theme(bool dark) = 0;
  /**
   * Prints what the window shows on `paper`, with margins of at least kPrintMarginMm: the
   * system's print dialog, started once the call has returned.
   */
  virtual void print(Paper paper) = 0;
};

/**
 * The reply envelope as it crosses to the page: the page's promise resolves with an object whose
 * one property kReplyField holds the answer as JSON text (one string crosses from the shell far
 * faster than a structured clone of many row objects: 20,000 rows, 0.12 s against 0.8 s), or
 * rejects with an Error whose message is the error text. The platform only moves these texts.
 */
inline constexpr std::string_view kReplyField = "json";

/** Answers one message of the page: the answer's JSON text, or the error text. Called once. */
using PageReply = std::function<void(Result<std::string>)>;

/** Receives one message the page posted: the address of the page that sent it and its raw text. */
using PageMessageHandler = std::function<void(std::string_view page_uri, std::string_view text, PageReply reply)>;

/** What the main window is made of; everything referenced outlives the window. */
struct WindowSetup {
  PageMessageHandler on_message;                   // every message the page posts to the handler
  std::string injected_script;                     // run at document start in our own pages only
  const AssetTable& assets;
  std::optional<std::filesystem::path> data_dir;  // where the web view keeps its own storage
  bool automation = false;                         // let WebKitWebDriver drive the window
  bool console_to_stdout = false;                  // the page's console messages on standard output
  std::optional<std::filesystem::path> save_dir;   // tests: downloads land here, without a dialog
  std::optional<std::filesystem::path> print_dir;  // tests: prints become PDFs here, without a dialog
  std::function<void()> before_close;              // after the page's close flush, before the window goes
};

/** The window system: the native services, the one window and the event loop. */
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual Platform& services() = 0;
  /**
   * Claims `unique_name` on the session bus. False when a running instance already owns it: that
   * instance was asked to bring its window forward. True when this process is the one, or when
   * there is no bus to ask (then only the data folder's lock can tell).
   */
  virtual bool claim_instance(const std::string& unique_name) = 0;
  /** Shows `message` in a native message box of its own (no window exists yet); waits for it. */
  virtual void tell(const std::string& message) = 0;
  /** Creates and shows the main window, which starts loading the page. */
  virtual void open_window(WindowSetup setup) = 0;
  /** Runs the event loop until the window has closed; a polite kill closes it like the user. */
  virtual void run() = 0;
};

// --- Facts of the operating system (platform/linux/system.cpp) --------------------------------

/** The per-user folder applications keep their data under; empty when the system names none. */
std::optional<std::filesystem::path> user_data_home();

/** Creates one folder readable by its owner alone; an existing folder is fine. */
Result<Done> create_private_directory(const std::filesystem::path& dir);

/** An advisory lock on a file, held until destroyed; the system drops it when the process dies. */
class FileLock {
 public:
  virtual ~FileLock() = default;
};

/**
 * Takes the lock on `file` (created when missing) without waiting: the held lock, or null when
 * another process holds it. A lock file left by a crash holds no lock and never blocks.
 */
Result<std::unique_ptr<FileLock>> try_lock_file(const std::filesystem::path& file);

/** The per-user folder for state worth keeping between runs (window size); empty when unknown. */
std::optional<std::filesystem::path> user_state_home();

/** Fills `bytes` from the operating system's random source. */
Result<Done> fill_from_system_random(std::span<unsigned char> bytes);

/** Hands memory the process has freed back to the system where the allocator kept it. */
void release_free_memory();

}  // namespace tallowmere
