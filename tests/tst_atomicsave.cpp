// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// A file saved whole or not at all, on a real full disk, with a failing write put in the
// system's place, and under names of the longest length; every reason in Russian.
#include "atomicsave.h"
#include "failingdisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace chisloplet;
using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes that differ from line to line, so that a file cut short or mixed up shows.
QByteArray moduleBytes(qsizetype size, char seed)
{
    QByteArray bytes;
    for (int line = 0; bytes.size() < size; ++line)
        bytes += QByteArray("Line ") + seed + QByteArray::number(line) + "\r\n";
    bytes.truncate(size);
    return bytes;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool hasLatinLetter(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

#ifdef Q_OS_LINUX
// A small tmpfs of its own, filled to the last byte but room; unmounted when it goes.
class FullDisk
{
public:
    static constexpr int Size = 256 * 1024;

    FullDisk()
    {
        if (!m_folder.isValid())
            return;
        m_mounted = ::mount("chisloplet-test", QFile::encodeName(m_folder.path()).constData(),
                            "tmpfs", MS_NOSUID | MS_NODEV,
                            QByteArray("size=" + QByteArray::number(Size)).constData()) == 0;
        m_error = errno;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }

    bool mounted() const { return m_mounted; }
    int mountError() const { return m_error; }
    QString path(const QString &name) const { return QDir(m_folder.path()).filePath(name); }

    // Fills the disk until it takes no more, then gives back room bytes of it.
    bool fill(qint64 room)
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        qint64 written = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
            if (n <= 0)
                break;
            written += n;
        }
        const bool full = errno == ENOSPC && written > room;
        const bool done = full && ::ftruncate(fd, written - room) == 0;
        ::close(fd);
        return done;
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    int m_error = 0;
};
#endif

} // namespace

class TestAtomicSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullDisk_data();
    void fullDisk();
    void failingWrite_data();
    void failingWrite();
    void longNames_data();
    void longNames();
    void keepsLinkAndRights();
    void reasons_data();
    void reasons();
};

void TestAtomicSave::fullDisk_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("over a module, no room") << true << qint64(0) << qsizetype(3000);
    QTest::newRow("over a module, room for a part") << true << qint64(8192) << qsizetype(40000);
    QTest::newRow("a module of 16 KiB, no room") << true << qint64(0) << qsizetype(16384);
    QTest::newRow("a new module, no room") << false << qint64(0) << qsizetype(3000);
    QTest::newRow("a new module, room for a part") << false << qint64(8192) << qsizetype(40000);
}

// The disk fills up as the bytes go in: the old module stays byte for byte, no file is made,
// and the reason is the disk's.
void TestAtomicSave::fullDisk()
{
#ifdef Q_OS_LINUX
    QFETCH(bool, fileThere);
    QFETCH(qint64, room);
    QFETCH(qsizetype, size);
    if (geteuid() != 0)
        QSKIP("mounting a small tmpfs takes the superuser; the failing write is tested apart");
    FullDisk disk;
    if (!disk.mounted())
        QSKIP(qPrintable(u"no tmpfs could be mounted here: errno "_s +
                         QString::number(disk.mountError())));
    const QString path = disk.path(QStringLiteral("Chisloplet.bas"));
    const QByteArray before = moduleBytes(5000, 'a');
    if (fileThere)
        QVERIFY(writeFile(path, before));
    const QStringList filesBefore = filesIn(disk.path(QString()));
    QVERIFY(disk.fill(room));

    const QString reason = saveAtomically(path, moduleBytes(size, 'b'));
    QCOMPARE(reason, QStringLiteral("на диске не осталось места"));
    QCOMPARE(QFile::exists(path), fileThere);
    QCOMPARE(contents(path), fileThere ? before : QByteArray());
    QCOMPARE(filesIn(disk.path(QString())), QStringList(filesBefore) << QStringLiteral("filler"));
#else
    QSKIP("a small tmpfs is mounted on Linux only; the failing write is tested apart");
#endif
}

void TestAtomicSave::failingWrite_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("takenFirst"); // bytes the disk takes before it fails
    QTest::addColumn<QString>("reason");
    QTest::newRow("full at once") << ENOSPC << qint64(0) << u"на диске не осталось места"_s;
    QTest::newRow("full halfway") << ENOSPC << qint64(1500) << u"на диске не осталось места"_s;
    QTest::newRow("a disk that fails") << EIO << qint64(700) << u"сбой записи на диск"_s;
    QTest::newRow("too big for the disk")
        << EFBIG << qint64(0) << u"файл слишком велик для этого диска"_s;
    QTest::newRow("an error without a text of its own")
        << EXDEV << qint64(10)
        << u"система не дала записать файл (ошибка "_s + QString::number(EXDEV) + u")"_s;
}

// The write fails where the test says, after the disk took the bytes it says: the old file is
// left as it was, the half-written one is gone, and the reason is given in Russian.
void TestAtomicSave::failingWrite()
{
    QFETCH(int, error);
    QFETCH(qint64, takenFirst);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Chisloplet.bas"));
    const QByteArray before = moduleBytes(4000, 'a');
    QVERIFY(writeFile(path, before));

    const test::FailingDisk disk(takenFirst, error);
    const QString said = saveAtomically(path, moduleBytes(3000, 'b'));
    QCOMPARE(said, reason);
    QVERIFY(!hasLatinLetter(said));
    QCOMPARE(disk.calls(), takenFirst > 0 ? 2 : 1);
    QCOMPARE(contents(path), before);
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("Chisloplet.bas")});
}

void TestAtomicSave::longNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    const QString bas = QStringLiteral(".bas");
    QTest::newRow("249 bytes") << QString(245, u'x') + bas << true;
    QTest::newRow("255 bytes, the most a name holds") << QString(251, u'x') + bas << true;
    QTest::newRow("125 Cyrillic letters") << QString(125, u'ж') << true;
    QTest::newRow("125 Cyrillic letters and .bas") << QString(123, u'ж') + bas << true;
    QTest::newRow("127 Cyrillic letters, 254 bytes") << QString(127, u'ж') << true;
#ifndef Q_OS_WIN // there the limit is in UTF-16 units, and the system says it otherwise
    QTest::newRow("256 bytes, one too many") << QString(252, u'x') + bas << false;
#endif
}

// A name of the longest length is saved and saved over again; one longer than a name can be is
// refused, in Russian, and leaves nothing behind.
void TestAtomicSave::longNames()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(name);
    if (!fits) {
        QCOMPARE(saveAtomically(path, "first"), QStringLiteral("имя файла слишком длинное"));
        QCOMPARE(filesIn(folder.path()), QStringList());
        return;
    }
    QCOMPARE(saveAtomically(path, "first"), QString());
    QCOMPARE(saveAtomically(path, "second"), QString());
    QCOMPARE(contents(path), QByteArray("second"));
    QCOMPARE(filesIn(folder.path()), QStringList{name});
}

// Saved over, a file keeps its access rights, and a link stays a link to the file it names;
// what is not a file is not replaced.
void TestAtomicSave::keepsLinkAndRights()
{
#ifdef Q_OS_UNIX
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    const QString file = dir.filePath(QStringLiteral("module.bas"));
    const QString link = dir.filePath(QStringLiteral("link.bas"));
    QVERIFY(writeFile(file, "old"));
    const QFile::Permissions rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(file, rights));
    QVERIFY(QFile::link(file, link));

    QCOMPARE(saveAtomically(link, "new"), QString());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(file), QByteArray("new"));
    QCOMPARE(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser), rights);
    QCOMPARE(filesIn(folder.path()),
             (QStringList{QStringLiteral("link.bas"), QStringLiteral("module.bas")}));

    // A pipe is not replaced by a file.
    const QString pipe = dir.filePath(QStringLiteral("pipe.bas"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(saveAtomically(pipe, "new"), u"под этим именем не файл, а устройство или канал"_s);
    QVERIFY(!QFileInfo(pipe).isFile());
#else
    QSKIP("links and Unix access rights are Unix's");
#endif
}

void TestAtomicSave::reasons_data()
{
    QTest::addColumn<QString>("within"); // the path inside the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << u"missing/Chisloplet.bas"_s << u"такой папки нет"_s;
    QTest::newRow("a folder of that name")
        << u"folder.bas"_s << u"под этим именем уже есть папка"_s;
    QTest::newRow("a file protected from writing")
        << u"read-only.bas"_s << u"файл защищён от записи"_s;
}

// What the toolkit says in English is said in Russian; the file there stays as it was.
void TestAtomicSave::reasons()
{
    QFETCH(QString, within);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(dir.mkdir(QStringLiteral("folder.bas")));
    const QString readOnly = dir.filePath(QStringLiteral("read-only.bas"));
    QVERIFY(writeFile(readOnly, "old"));
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadUser));
    if (within == u"read-only.bas" && QFileInfo(readOnly).isWritable())
        QSKIP("the superuser writes files protected from writing");

    const QString said = saveAtomically(dir.filePath(within), "new");
    QCOMPARE(said, reason);
    QVERIFY(!hasLatinLetter(said));
    QCOMPARE(contents(readOnly), QByteArray("old"));
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("read-only.bas")});
}

QTEST_GUILESS_MAIN(TestAtomicSave)
#include "tst_atomicsave.moc"
