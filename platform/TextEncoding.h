#pragma once
#include <string>
#include <string_view>

// Every string of the game is a code page 932 byte string. Text is converted
// only where it leaves the program: the window title, message boxes and
// standard error.
namespace platform {

// Bytes that are not valid code page 932 come out as U+FFFD.
std::string Cp932ToUtf8(std::string_view text);
// Characters without a code page 932 form come out as '?'.
std::string Utf8ToCp932(std::string_view text);

}  // namespace platform
