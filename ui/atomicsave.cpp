// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "atomicsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <string>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace chisloplet {

namespace {

constexpr const char *Context = "chisloplet::AtomicSave";

// The system's texts are in the language of the system's locale, the toolkit's in English: the
// reasons that a save meets are the program's own.
constexpr const char *NoRights =
    QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "нет прав на запись в эту папку или этот файл");
constexpr const char *NoFolder = QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "такой папки нет");
constexpr const char *TooManyFiles =
    QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "открыто слишком много файлов");
constexpr const char *InUse =
    QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "файл занят другой программой");
constexpr const char *NotAFile =
    QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "под этим именем не файл, а устройство или канал");
constexpr const char *ReadOnlyFile =
    QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "файл защищён от записи");
//: %1 is the system's number of the error.
constexpr const char *OtherError =
    QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "система не дала записать файл (ошибка %1)");

struct Reason
{
    int error;
    const char *text;
};

constexpr Reason Reasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "на диске не осталось места")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "дисковая квота исчерпана")},
#endif
    {EACCES, NoRights},
    {EPERM, NoRights},
    {EROFS, QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "диск доступен только для чтения")},
    {ENOENT, NoFolder},
    {ENOTDIR, NoFolder},
    {EISDIR, QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "под этим именем уже есть папка")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "имя файла слишком длинное")},
    {EIO, QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "сбой записи на диск")},
    {EFBIG, QT_TRANSLATE_NOOP("chisloplet::AtomicSave", "файл слишком велик для этого диска")},
    {EMFILE, TooManyFiles},
    {ENFILE, TooManyFiles},
    {EBUSY, InUse},
#ifdef ETXTBSY
    {ETXTBSY, InUse},
#endif
};

QString reasonFor(int error)
{
    for (const Reason &reason : Reasons) {
        if (reason.error == error)
            return QCoreApplication::translate(Context, reason.text);
    }
    return QCoreApplication::translate(Context, OtherError).arg(qAbs(error));
}

qint64 systemWrite(int descriptor, const char *data, qint64 size)
{
#ifdef Q_OS_WIN
    return _write(descriptor, data, unsigned(qMin<qint64>(size, 1 << 30)));
#else
    return ::write(descriptor, data, size_t(size));
#endif
}

WriteCall &writeCall()
{
    static WriteCall call = systemWrite;
    return call;
}

#ifdef Q_OS_WIN
// The path as the system's calls take it beyond 260 characters: \\?\C:\... or \\?\UNC\....
std::wstring systemPath(const QString &path)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    if (native.startsWith(QStringLiteral("\\\\")))
        native = QStringLiteral("\\\\?\\UNC\\") + native.sliced(2);
    else
        native = QStringLiteral("\\\\?\\") + native;
    return native.toStdWString();
}
#endif

// A new file, opened for writing, or -1 with errno set; EEXIST where the name is taken.
int createNew(const QString &path)
{
#ifdef Q_OS_WIN
    return _wopen(systemPath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
#else
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                  0666);
#endif
}

// The new file keeps the access rights of the file it replaces.
void takeRights(int descriptor, const QString &replaced)
{
#ifdef Q_OS_WIN
    Q_UNUSED(descriptor);
    Q_UNUSED(replaced);
#else
    struct stat old = {};
    if (::stat(QFile::encodeName(replaced).constData(), &old) == 0)
        ::fchmod(descriptor, old.st_mode & 07777);
#endif
}

// The bytes on the disk, not only in the system's cache: a crash after the rename must not
// leave an empty file in place of the old one. Returns errno's code, or 0.
int writeOut(int descriptor)
{
#ifdef Q_OS_WIN
    const int failed = _commit(descriptor);
#else
    const int failed = ::fsync(descriptor);
#endif
    return failed ? errno : 0;
}

int closeFile(int descriptor)
{
#ifdef Q_OS_WIN
    return _close(descriptor) ? errno : 0;
#else
    return ::close(descriptor) ? errno : 0;
#endif
}

// Puts the file in the place of the other in one step. Returns errno's code, or 0.
int renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    switch (const DWORD error = GetLastError()) {
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return -int(error);
    }
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) ? errno
                                                                                            : 0;
#endif
}

// Writes all the bytes. Returns errno's code, or 0.
int writeAll(int descriptor, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = writeCall()(descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A disk that takes nothing and says no reason is as good as full.
        if (written == 0)
            return ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace

QString saveAtomically(const QString &path, QByteArrayView bytes)
{
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath());
    if (target.isDir())
        return reasonFor(EISDIR);
    // A device or a pipe would be replaced by a file, not written.
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate(Context, NotAFile);
    if (!QFileInfo(target.absolutePath()).isDir())
        return reasonFor(ENOENT);
    // Renaming over a file protected from writing would replace it all the same.
    if (target.exists() && !target.isWritable())
        return QCoreApplication::translate(Context, ReadOnlyFile);

    // A short name of its own, so that beside a name of the longest length it still fits.
    const QDir folder = target.absoluteDir();
    QString temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = folder.filePath(
            QStringLiteral(".chisloplet-%1.tmp")
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        descriptor = createNew(temporary);
        if (descriptor < 0 && errno != EEXIST)
            return reasonFor(errno);
    }
    if (descriptor < 0)
        return reasonFor(EEXIST);
    if (target.exists())
        takeRights(descriptor, target.absoluteFilePath());

    int error = writeAll(descriptor, bytes);
    if (!error)
        error = writeOut(descriptor);
    const int closeError = closeFile(descriptor);
    if (!error)
        error = closeError;
    if (!error)
        error = renameOver(temporary, target.absoluteFilePath());
    if (error) {
        QFile::remove(temporary);
        return reasonFor(error);
    }
    return {};
}

WriteCallOverride::WriteCallOverride(WriteCall call) : m_previous(std::move(writeCall()))
{
    writeCall() = std::move(call);
}

WriteCallOverride::~WriteCallOverride()
{
    writeCall() = std::move(m_previous);
}

} // namespace chisloplet
