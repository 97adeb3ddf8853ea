#include "single_instance.h"

#include <cstdint>
#include <cstdio>

#include "config.h"

namespace tallowmere {

std::string instance_name(const std::optional<std::filesystem::path>& data_dir) {
  std::string name(config::kApplicationId);
  if (!data_dir) return name;
  // FNV-1a: stable across builds and runs, which std::hash does not promise.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char byte : data_dir->lexically_normal().string()) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  }
  char element[20];
  // A bus name element may not start with a digit.
  std::snprintf(element, sizeof element, ".f%016llx", static_cast<unsigned long long>(hash));
  return name + element;
}

}  // namespace tallowmere
