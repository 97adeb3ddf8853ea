// Errors as values: every fallible operation inside the shell answers a Result.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tallowmere {

/** A failure with the text the interface (or standard error) receives. */
struct Error {
  std::string message;
};

/** Either a value or an Error. */
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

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
