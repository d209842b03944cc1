// Small operations on texts. Every text of the program is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

/// At most this many whole characters from the start of the text.
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// The text with a blank for each line break or other control character, which pasting can bring into any box.
std::string onOneLine(std::string_view text);

/// The text as a multi-line box or a message box shows it: a run of nine or more blanks starts a new line.
std::string withLineBreaks(std::string_view text);

/// One byte for each character, "?" for each that the code page lacks.
std::string toWindows1252(std::string_view text);

} // namespace ui
