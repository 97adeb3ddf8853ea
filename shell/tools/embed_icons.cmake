# Writes the PNG icons into a C++ source as byte arrays (cmake -P, with SOURCE_DIR, SIZES, OUTPUT).
set(body "// Generated from packaging/icons by shell/tools/embed_icons.cmake.\n#include \"window_icons.h\"\n\nnamespace tallowmere {\nnamespace {\n")
set(table "")
foreach(size IN LISTS SIZES)
  file(READ "${SOURCE_DIR}/tallowmere-${size}.png" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kIcon${size}[] = {${bytes}};\n")
  string(APPEND table "    {${size}, kIcon${size}, sizeof kIcon${size}},\n")
endforeach()
string(APPEND body "const WindowIcon kIcons[] = {\n${table}};\n}  // namespace\n\n"
  "std::span<const WindowIcon> window_icons() { return kIcons; }\n\n}  // namespace tallowmere\n")
file(WRITE "${OUTPUT}" "${body}")
