// Plain text files as a word processor of Western Europe expects them: Windows-1252, CR LF after every line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

class Platform;

enum class FileError { EmptyPath, InvalidName, MissingFolder, IsFolder, NotAFile, NoPermission, NoSpace, Other };

/// Writes the whole file or nothing: on failure an earlier file at the path is intact.
std::optional<FileError> writeTextFile(Platform& platform, const std::string& path,
                                       const std::vector<std::string>& lines);

} // namespace ui
