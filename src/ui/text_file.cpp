/*
 * Builds all the bytes in memory first, so that the platform gets the file in a single replaceFile
 * call.
 */
#include "ui/text_file.h"

#include "ui/platform.h"
#include "ui/text.h"

namespace ui {

std::optional<FileError> writeTextFile(Platform& platform, const std::string& path,
                                       const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += toWindows1252(line) + "\r\n";
    return platform.replaceFile(path, bytes);
}

} // namespace ui
