/*
 * Matches paper names exactly, case included: "a4" gives Paper::a4, while "A4" gives an error.
 */
#include "print_paper.h"

#include <string>

namespace tallowmere {

Result<Paper> paper_named(std::string_view name) {
  if (name == "letter") return Paper::letter;
  if (name == "a4") return Paper::a4;
  return Error{"unknown paper '" + std::string(name) + "': expected \"letter\" or \"a4\""};
}

}  // namespace tallowmere
