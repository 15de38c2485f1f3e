// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Saving the code as a module file through the result window's menu and its shortcut.
#include "failingdisk.h"
#include "windowdriver.h"

#include "workedexample.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace chisloplet;
using namespace chisloplet::driver;
using namespace Qt::StringLiterals;
using chisloplet::test::testData;

namespace {

enum class Way { Menu, Shortcut };

// The worked example generated and its result window active.
struct Generated
{
    Generated()
    {
        if (driver.composeWorkedExample() && driver.waitOutYearCount())
            result = driver.openResult();
    }

    // Types the text at the end of the code, on the empty line after "End Function"; a line
    // break as Return.
    void typeAtEnd(const QString &text)
    {
        QTest::keyClick(driver.codeBox(), Qt::Key_End, Qt::ControlModifier);
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(driver.codeBox(), Qt::Key_Return);
            typeText(driver.codeBox(), lines[i]);
        }
    }

    void save(Way way)
    {
        if (way == Way::Shortcut) {
            QTest::keyClick(result, Qt::Key_S, Qt::ControlModifier);
            return;
        }
        driver.chooseMenuItem(control::SaveItem);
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
    void failingDiskKeepsTheOldModule_data();
    void failingDiskKeepsTheOldModule();
    void savesTheEditedCode_data();
    void savesTheEditedCode();
    void refusesWhatTheCodePageLacks();
    void opensInTheLastFolder();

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
    QAction *item = generated.driver.find<QAction>(control::SaveItem);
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
    // A note under the code, not a box to close, says where it went, until the code changes.
    auto *note = generated.driver.find<QLabel>(control::SaveNote);
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->toolTip(), u"Модуль сохранён в файл «" +
                                  QDir::toNativeSeparators(QDir(folder.path()).filePath(saved)) +
                                  u"».");
    QVERIFY(generated.result->centralWidget()->rect().contains(note->geometry()));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    generated.typeAtEnd(QStringLiteral("x"));
    QVERIFY(!note->isVisible());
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

void TestSaveModule::failingDiskKeepsTheOldModule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("takenFirst"); // bytes the disk takes before it is full
    QTest::newRow("full at once") << QStringLiteral("Chisloplet.bas") << qint64(0);
    QTest::newRow("full halfway") << QStringLiteral("Chisloplet.bas") << qint64(1000);
#ifndef Q_OS_WIN // names there cannot hold < and >
    QTest::newRow("a name that reads as markup")
        << QStringLiteral("<h1>Заголовок<img src=module.png>.bas") << qint64(0);
#endif
}

// The disk fills up during the save: the old module stays as it was, and the message says so,
// in Russian and as plain text, the file's name as it is spelt.
void TestSaveModule::failingDiskKeepsTheOldModule()
{
    QFETCH(QString, name);
    QFETCH(qint64, takenFirst);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(name);
    const QByteArray before = QByteArrayLiteral("Attribute VB_Name = \"Old\"\r\n");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(before), before.size());
    }
    Generated generated;
    QVERIFY(generated.result);
    const test::FailingDisk full(takenFirst, ENOSPC);
    QString message;
    Qt::TextFormat format = Qt::RichText;
    {
        const DialogWatch dialog = answerNextSaveDialog(path);
        const DialogWatch box = answerNextMessageBox(message, &format);
        generated.save(Way::Shortcut);
    }
    QCOMPARE(message, u"Не удалось сохранить модуль в файл «" + QDir::toNativeSeparators(path) +
                          u"»: на диске не осталось места.");
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(contents(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QVERIFY(!generated.driver.isShown(control::SaveNote));
    QVERIFY(generated.result->isVisible());
}

void TestSaveModule::savesTheEditedCode_data()
{
    QTest::addColumn<QString>("typed"); // at the end of the code
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<bool>("headerEdited");
    QTest::newRow("a comment with Russian letters and a no-break space")
        << u"' правка\u00A0№"_s << QByteArray("' \xEF\xF0\xE0\xE2\xEA\xE0\xA0\xB9\r\n") << false;
    QTest::newRow("a line break typed") << u"'a\n'b"_s << QByteArray("'a\r\n'b\r\n") << false;
    QTest::newRow("the header edited") << QString() << QByteArray() << true;
}

// What the code box shows, as edited, is what the module holds; the generated header alone
// turns Public, one the user edited stays as typed.
void TestSaveModule::savesTheEditedCode()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, added);
    QFETCH(bool, headerEdited);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Generated generated;
    QVERIFY(generated.result);
    QByteArray expected = testData(QStringLiteral("worked-example.bas")) + added;
    if (headerEdited) {
        // "Private " off the header: the user's own header, saved as it stands.
        QTest::keyClick(generated.driver.codeBox(), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(generated.driver.codeBox(), Qt::Key_Delete);
        expected.replace("\r\nPublic Function  Chisloplet()", "\r\nFunction  Chisloplet()");
    } else {
        generated.typeAtEnd(typed);
    }
    const QString path = QDir(folder.path()).filePath(QStringLiteral("edited.bas"));
    {
        const DialogWatch dialog = answerNextSaveDialog(path);
        generated.save(Way::Menu);
    }
    QCOMPARE(contents(path), expected);
}

// A character the code page lacks is named with its line before any dialog opens, and nothing
// is written.
void TestSaveModule::refusesWhatTheCodePageLacks()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Generated generated;
    QVERIFY(generated.result);
    generated.typeAtEnd(u"' ә"_s);
    const qsizetype line = chisloplet::test::workedExampleText().count(u"\r\n"_s) + 1;
    QString message;
    QString openedIn;
    Qt::TextFormat format = Qt::RichText;
    {
        const DialogWatch dialog =
            answerNextSaveDialog(QDir(folder.path()).filePath(u"x.bas"_s), &openedIn);
        const DialogWatch box = answerNextMessageBox(message, &format);
        generated.save(Way::Shortcut);
    }
    QCOMPARE(message, u"В строке " + QString::number(line) +
                          u" стоит знак «ә» (U+04D9), которого нет в кодировке Windows-1251: в "
                          u"ней Visual Basic хранит код. Замените или удалите его; модуль не "
                          u"сохранён.");
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(openedIn, QString());
    QVERIFY(QDir(folder.path()).isEmpty());
}

// The dialog opens where the last save of this run went, also in a result window of its own.
void TestSaveModule::opensInTheLastFolder()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    QString openedIn;
    {
        Generated generated;
        QVERIFY(generated.result);
        {
            const DialogWatch dialog =
                answerNextSaveDialog(QDir(first.path()).filePath(u"a.bas"_s));
            generated.save(Way::Shortcut);
        }
        {
            const DialogWatch dialog =
                answerNextSaveDialog(QDir(second.path()).filePath(u"b.bas"_s), &openedIn);
            generated.save(Way::Menu);
        }
        QCOMPARE(openedIn, QDir(first.path()).canonicalPath());
    }
    Generated again;
    QVERIFY(again.result);
    {
        const DialogWatch dialog = answerNextSaveDialog(QString(), &openedIn);
        again.save(Way::Shortcut);
    }
    QCOMPARE(openedIn, QDir(second.path()).canonicalPath());
}

QTEST_MAIN(TestSaveModule)
#include "tst_savemodule.moc"
