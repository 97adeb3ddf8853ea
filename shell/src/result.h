// Errors as values: every fallible operation inside the shell answers a Result.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace tallowmere {

/** A failure with the text the interface (or standard error) receives. */
struct Error {
  std::string message;
  int code = 0;  // the library's own code where one exists (SQLite's primary result code), else 0
};

/** Either a value or an Error. */
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}
  /** Anything T is made from implicitly, so `reply(json(…))` can answer a Result<JsonAnswer>. */
  template <class U>
    requires(std::is_convertible_v<U &&, T> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, Error> &&
             !std::is_same_v<std::remove_cvref_t<U>, Result>)
  Result(U&& value) : state_(std::in_place_type<T>, std::forward<U>(value)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<T>(state_); }
  const T& value() const { return std::get<T>(state_); }
  const Error& error() const { return std::get<Error>(state_); }

 private:
  std::variant<T, Error> state_;
};

/** The value of a Result<void>. */
struct Done {};

}  // namespace tallowmere
