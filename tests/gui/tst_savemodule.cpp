// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Saving the code as a module file through the result window's menu and its shortcut.
#include "windowdriver.h"

#include "workedexample.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::test::testData;

namespace {

enum class Way { Menu, Shortcut };

// The worked example generated and its result window active.
struct Generated
{
    Generated()
    {
        if (!driver.composeWorkedExample() || !driver.waitOutYearCount())
            return;
        result = driver.generate();
        if (result)
            activate(result);
    }

    void save(Way way)
    {
        if (way == Way::Shortcut) {
            QTest::keyClick(result, Qt::Key_S, Qt::ControlModifier);
            return;
        }
        QMenuBar *bar = result->menuBar();
        QAction *item = result->findChild<QAction *>(QStringLiteral("menySave"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
    }

    WindowDriver driver;
    ResultWindow *result = nullptr;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder one where no file can be made: read-only for a user, immutable for the
// superuser, who writes into read-only folders. False where the system does not let it.
bool setUnwritable(const QString &folder, bool unwritable)
{
#ifdef Q_OS_LINUX
    if (geteuid() == 0) {
        const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = unwritable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }
#endif
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner;
    return QFile::setPermissions(folder, unwritable ? readable : readable | QFile::WriteOwner);
}

} // namespace

class TestSaveModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void menuItem();
    void savesTheModule_data();
    void savesTheModule();
    void cancelWritesNothing();
    void failedWriteSaysWhy_data();
    void failedWriteSaysWhy();

private:
    QTemporaryDir m_home;
};

void TestSaveModule::initTestCase()
{
    // Qt's own file dialog, which the test can type into, in place of the desktop's; it opens
    // in a home of the test's own, not in whatever the machine's home holds.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void TestSaveModule::menuItem()
{
    Generated generated;
    QVERIFY(generated.result);
    QAction *item = generated.result->findChild<QAction *>(QStringLiteral("menySave"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Сохранить как модуль…"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_S));
    QCOMPARE(item->menu(), nullptr);
    QVERIFY(generated.result->menuBar()->actions().contains(item));
}

void TestSaveModule::savesTheModule_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("fileThere"); // the dialog asks, and the user replaces it
    QTest::newRow("menu, name without suffix") << int(Way::Menu) << QStringLiteral("DateWords")
                                               << QStringLiteral("DateWords.bas") << false;
    QTest::newRow("shortcut, name with .bas")
        << int(Way::Shortcut) << QStringLiteral("chisloplet.bas")
        << QStringLiteral("chisloplet.bas") << false;
    QTest::newRow("shortcut, Russian name")
        << int(Way::Shortcut) << QStringLiteral("Дата.bas") << QStringLiteral("Дата.bas") << false;
    QTest::newRow("menu, bare name of a file there")
        << int(Way::Menu) << QStringLiteral("old") << QStringLiteral("old.bas") << true;
}

// The bytes VB6 and VBA import: the fixture was written apart from the program, in
// Windows-1251 with CR LF. The folder holds that file alone: no temporary file is left.
void TestSaveModule::savesTheModule()
{
    QFETCH(int, way);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, fileThere);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (fileThere) {
        QFile old(QDir(folder.path()).filePath(saved));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old module"), 10);
    }
    Generated generated;
    QVERIFY(generated.result);
    const DialogWatch dialog = answerNextSaveDialog(QDir(folder.path()).filePath(typed));
    generated.save(Way(way));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
    QCOMPARE(contents(QDir(folder.path()).filePath(saved)),
             testData(QStringLiteral("worked-example.bas")));
    QVERIFY(generated.result->isVisible());
}

void TestSaveModule::cancelWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Generated generated;
    QVERIFY(generated.result);
    const DialogWatch dialog = answerNextSaveDialog(QString());
    QString message;
    const DialogWatch box = answerNextMessageBox(message);
    // A message box would come up within the save, before this returns.
    generated.save(Way::Shortcut);
    QCOMPARE(message, QString());
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(generated.result->isVisible());
}

void TestSaveModule::failedWriteSaysWhy_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("new file in an unwritable folder") << false;
    QTest::newRow("file there before, in an unwritable folder") << true;
}

// The message names the file and the reason; the window stays; a file there before keeps what
// it held, and none is made.
void TestSaveModule::failedWriteSaysWhy()
{
    QFETCH(bool, fileThere);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = QDir(temporary.path()).filePath(QStringLiteral("unwritable"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("module.bas"));
    const QByteArray before = fileThere ? QByteArrayLiteral("old module") : QByteArray();
    if (fileThere) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(before), before.size());
    }
    if (!setUnwritable(folder, true))
        QSKIP("the folder cannot be made unwritable here");
    {
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        const bool written = probe.open(QIODevice::WriteOnly);
        probe.remove();
        if (written) {
            setUnwritable(folder, false);
            QSKIP("the folder stays writable here");
        }
    }

    Generated generated;
    QVERIFY(generated.result);
    QString message;
    {
        const DialogWatch dialog = answerNextSaveDialog(path);
        const DialogWatch box = answerNextMessageBox(message);
        generated.save(fileThere ? Way::Menu : Way::Shortcut);
    }
    QVERIFY(setUnwritable(folder, false));
    QVERIFY2(message.startsWith(u"Не удалось сохранить модуль в файл «" +
                                QDir::toNativeSeparators(path) + u"»: "),
             qPrintable(message));
    QVERIFY2(message.size() > path.size() + 40, qPrintable(message)); // a reason follows
    QVERIFY(generated.result->isVisible());
    QCOMPARE(QFile::exists(path), fileThere);
    QCOMPARE(contents(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), fileThere ? 1 : 0);
}

QTEST_MAIN(TestSaveModule)
#include "tst_savemodule.moc"
