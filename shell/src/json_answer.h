// A bridge call's answer as the JSON text that crosses to the page.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tallowmere {

/** An answer written out once, where it is made; a large query result never becomes a value tree. */
class JsonAnswer {
 public:
  /** Writes out a value; bytes that are not UTF-8 become U+FFFD rather than failing the call. */
  JsonAnswer(const nlohmann::json& value)  // implicit: most answers are small values
      : text_(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {}

  /** Text the caller has already written as JSON. */
  static JsonAnswer from_text(std::string text) {
    JsonAnswer answer;
    answer.text_ = std::move(text);
    return answer;
  }

  const std::string& text() const { return text_; }

 private:
  JsonAnswer() = default;
  std::string text_;
};

/** Appends `text` to `out` as a JSON string literal; bytes that are not UTF-8 become U+FFFD. */
void append_json_string(std::string& out, std::string_view text);

}  // namespace tallowmere
