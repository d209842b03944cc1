// The platform's file operations. They need neither a display nor an application object.
#pragma once

#include "ui/text_file.h"

#include <optional>
#include <string>

namespace ui::qt {

/// See Platform::documentPath.
std::string documentPath(const std::string& fileName);

/// See Platform::replaceFile.
std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes);

} // namespace ui::qt
