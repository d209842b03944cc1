#include "ui/qt/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace ui::qt {

namespace {

FileError fromSystemError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::NoPermission;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileError::NoSpace;
    case ENOENT:
    case ENOTDIR:
        return FileError::MissingFolder;
    case ENAMETOOLONG:
    case EINVAL:
        return FileError::InvalidName;
    default:
        return FileError::Other;
    }
}

std::optional<FileError> refusal(const QFileInfo& target) {
    if (!target.exists())
        return std::nullopt;
    if (target.isDir())
        return FileError::IsFolder;
    // Replacing a device or a pipe would destroy it.
    if (!target.isFile())
        return FileError::NotAFile;
    if (!target.isWritable())
        return FileError::NoPermission;
    return std::nullopt;
}

} // namespace

std::string documentPath(const std::string& fileName) {
#ifdef Q_OS_WIN
    return "C:\\" + fileName;
#else
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder = QFileInfo(documents).isDir() ? QDir(documents) : QDir::home();
    return folder.filePath(QString::fromStdString(fileName)).toStdString();
#endif
}

std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty())
        return FileError::EmptyPath;
    // To Qt a leading colon means a built-in resource; to the user it is a letter like any other.
    const QString name = QString::fromStdString(path.starts_with(':') ? "./" + path : path);
    if (const auto error = refusal(QFileInfo(name)))
        return error;

    // Unbuffered, because QSaveFile overlooks a failure to flush its buffer and would commit a truncated file.
    QSaveFile file(name);
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.commit())
        return std::nullopt;
    return fromSystemError(errno);
}

} // namespace ui::qt
