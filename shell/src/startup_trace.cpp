#include "startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tallowmere {

void trace_startup(const char* milestone) {
  static const bool enabled = std::getenv("TALLOWMERE_STARTUP_TRACE") != nullptr;
  static const auto origin = std::chrono::steady_clock::now();
  if (!enabled) return;
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin);
  std::fprintf(stderr, "startup: %s +%lld ms\n", milestone, static_cast<long long>(elapsed.count()));
}

}  // namespace tallowmere
