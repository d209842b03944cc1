/*
 * Cuts, flattens and re-encodes UTF-8 texts. Character boundaries are found from the bit pattern
 * of continuation bytes alone, so malformed input is carried along, not rejected. toWindows1252
 * takes one character at a time from firstCharacters, decodes it and maps it to one byte.
 */
#include "ui/text.h"

#include <algorithm>

namespace ui {

namespace {

constexpr std::size_t blanksInLineBreak = 9;

// The characters of the bytes 0x80 to 0x9F, where Windows-1252 departs from Latin-1. Five bytes stand for nothing.
constexpr std::u32string_view windows1252High{U"€\0‚ƒ„…†‡ˆ‰Š‹Œ\0Ž\0\0‘’“”•–—˜™š›œ\0žŸ", 32};

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

char32_t codePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1)
        return lead < 0x80U ? lead : U'\uFFFD';
    // Keeps the payload bits of the lead byte. For é, bytes C3 A9, the mask is 0x1F and leaves 3;
    // then 3 << 6 | 0x29 gives E9. The cap at 7 bounds the shift when malformed text strings many
    // continuation bytes together.
    char32_t code = lead & (0x7FU >> std::min<std::size_t>(character.size(), 7));
    for (const char byte : character.substr(1))
        code = (code << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
    return code;
}

char windows1252Byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    // Zero has already returned above, so the table's zero fillers never match.
    const std::size_t index = windows1252High.find(code);
    return index == std::u32string_view::npos ? '?' : static_cast<char>(0x80 + index);
}

} // namespace

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; end < text.size() && count > 0; --count) {
        ++end;
        while (end < text.size() && continuesCharacter(text[end]))
            ++end;
    }
    return text.substr(0, end);
}

std::string onOneLine(std::string_view text) {
    const auto isControl = [](char byte) { return static_cast<unsigned char>(byte) < ' '; };
    std::string line(text);
    std::ranges::replace_if(line, isControl, ' ');
    return line;
}

std::string withLineBreaks(std::string_view text) {
    const std::string run(blanksInLineBreak, ' ');
    std::string shown;
    for (std::size_t start = text.find(run); start != std::string_view::npos; start = text.find(run)) {
        shown += text.substr(0, start);
        // A run at the very start is dropped without a line break.
        if (!shown.empty())
            shown += '\n';
        // When blanks end the text the search gives npos, which min turns into the remaining
        // length.
        text.remove_prefix(std::min(text.find_first_not_of(' ', start), text.size()));
    }
    return shown += text;
}

std::string toWindows1252(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const std::string_view character = firstCharacters(text, 1);
        bytes += windows1252Byte(codePoint(character));
        text.remove_prefix(character.size());
    }
    return bytes;
}

} // namespace ui
