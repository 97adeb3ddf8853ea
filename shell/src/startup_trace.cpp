#include "startup_trace.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace tallowmere {

namespace {
// Milestones come from the launch backup's thread as well as the main thread.
std::atomic<bool> enabled{false};
}  // namespace

void enable_startup_trace() { enabled = true; }

void trace_startup(const char* milestone) {
  static const auto origin = std::chrono::steady_clock::now();
  if (!enabled) return;
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin);
  std::fprintf(stderr, "startup: %s +%lld ms\n", milestone, static_cast<long long>(elapsed.count()));
}

}  // namespace tallowmere
