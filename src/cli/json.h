// The little JSON the companion writes: strings escaped, numbers as the engine gives them.
#pragma once

#include <string>
#include <string_view>

namespace dv::cli {

// A JSON string literal, quotes included. Text is UTF-8 and passes through unchanged except
// for the characters JSON requires to be escaped.
[[nodiscard]] std::string JsonString(std::string_view text);

// The shortest decimal text that reads back as exactly this double ("63.24", "-1", "50").
[[nodiscard]] std::string JsonNumber(double value);

}  // namespace dv::cli
