// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Russian everywhere: every text the windows show is marked for translation and found by lupdate
// in the sources (the generated code and the date words are data and are not), and Qt's own menus
// speak Russian.
#include "capacityguard.h"
#include "toolkittranslation.h"
#include "windowdriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

constexpr QStringView Open = u"⟦";
constexpr QStringView Close = u"⟧";

// Translates every message that lupdate found in the sources (catalogue.ts, made at build time)
// into itself between brackets, and nothing else: a text on screen without them did not go
// through a translation call, or went through one that lupdate cannot see.
class MarkingTranslator : public QTranslator
{
public:
    bool read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                m_messages.insert(context + u'\x1f' + readSource(xml));
        }
        return !xml.hasError() && !m_messages.isEmpty();
    }
    bool isEmpty() const override { return m_messages.isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        if (!m_messages.contains(QString::fromUtf8(context) + u'\x1f' + source))
            return {};
        return Open + source + Close;
    }

private:
    // A source text; lupdate writes a carriage return as <byte value="xd"/>.
    static QString readSource(QXmlStreamReader &xml)
    {
        QString text;
        while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"source") {
            if (xml.isCharacters())
                text += xml.text();
            else if (xml.isStartElement() && xml.name() == u"byte")
                text += QChar(
                    xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            if (xml.atEnd())
                break;
        }
        return text;
    }

    QSet<QString> m_messages;
};

struct ShownText
{
    QString where;
    QString text;
};

// Every text of the window and its widgets that a user sees or a screen reader reads.
QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                texts.append({name + u' ' + QString::fromLatin1(what), text});
        };
        if (widget->isWindow())
            add("title", widget->windowTitle());
        add("tooltip", widget->toolTip());
        add("accessible name", widget->accessibleName());
        add("accessible description", widget->accessibleDescription());
        add("status tip", widget->statusTip());
        add("what's this", widget->whatsThis());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add("text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add("text", button->text());
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            add("text", box->text());
            add("placeholder", box->placeholderText());
        }
        if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
            add("text", box->toPlainText());
            add("placeholder", box->placeholderText());
        }
        if (auto *list = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < list->count(); ++i)
                add("entry", list->itemText(i));
        for (const QAction *action : widget->actions())
            add("menu item", action->text());
    }
    return texts;
}

bool isMarked(const QString &text)
{
    return text.startsWith(Open) && text.endsWith(Close);
}

// The date words, the generated code and what the packager sets: data, never translated.
bool isData(const ShownText &shown, const QStringList &dataTexts)
{
    // Where shownTexts finds them: the widget's control name and what the text is.
    static const std::pair<Control, const char *> dataPlaces[] = {
        {control::MainForm, "title"},  // today's date in words
        {control::DateBox, "text"},    // today's date
        {control::CreditLine, "text"}, // the credit line and the two addresses
        {control::CreditLine, "accessible name"},
        {control::HomepageLink, "text"},
        {control::HomepageLink, "accessible name"},
        {control::EmailLink, "text"},
        {control::EmailLink, "accessible name"},
    };
    const bool dataPlace =
        std::any_of(std::begin(dataPlaces), std::end(dataPlaces), [&shown](const auto &place) {
            return shown.where ==
                   QLatin1String(place.first.name) + u' ' + QLatin1String(place.second);
        });
    return dataPlace || shown.where.endsWith(u" entry") || dataTexts.contains(shown.text);
}

QStringList listEntries(QWidget *window)
{
    QStringList entries;
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->itemText(i));
    return entries;
}

QStringList notMarked(QWidget *window, const QStringList &dataTexts)
{
    QStringList missing;
    for (const ShownText &shown : shownTexts(window)) {
        if (!isData(shown, dataTexts) && !isMarked(shown.text))
            missing.append(shown.where + u": " + shown.text);
    }
    return missing;
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

// A right click on the widget, as a user opens its context menu; the menu's entries. Some menus
// run their own event loop (the scroll bars'), so the menu is read and closed from a timer.
QStringList contextMenuOf(QWidget *widget)
{
    QStringList texts;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, &reader, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            texts = actionTexts(menu);
            reader.stop();
            menu->close();
        }
    });
    reader.start();
    // Through the window, as the window system delivers it: the toolkit makes the context menu
    // request out of the click itself.
    QWindow *window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    if (!QTest::qWaitFor([&] { return !texts.isEmpty(); }))
        reader.stop();
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyShownTextIsMarked();
    void qtMenusSpeakRussian_data();
    void qtMenusSpeakRussian();
};

void TestTranslations::everyShownTextIsMarked()
{
    MarkingTranslator marking;
    QVERIFY2(marking.read(QStringLiteral(CHISLOPLET_CATALOGUE)), CHISLOPLET_CATALOGUE);
    QVERIFY(QCoreApplication::installTranslator(&marking));

    WindowDriver driver;
    QStringList data = listEntries(&driver.window());
    QVERIFY(!data.isEmpty());
    QStringList missing = notMarked(&driver.window(), data);
    // The date words in the lists are data and come unmarked.
    for (const QString &entry : std::as_const(data))
        QVERIFY2(!entry.contains(Open), qPrintable(entry));

    // The message of a box that refuses a text.
    QVERIFY(driver.pickNeighbour(control::TargetList));
    QVERIFY(driver.paste(control::OwnTextBox, QString(BoxCapacity + 1, u'ж')));
    QTRY_VERIFY(QToolTip::isVisible());
    if (!isMarked(QToolTip::text()))
        missing.append(u"OwnTextBox message: " + QToolTip::text());
    QToolTip::hideText();

    // The preview the pieces made and the generated code are data too, and stay unmarked.
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(driver.waitOutYearCount());
    const QString preview = driver.find<QLineEdit>(control::PreviewBox)->text();
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    const QString code = driver.codeBox()->toPlainText();
    QVERIFY(code.contains(u"Chisloplet") && !code.contains(Open));
    QVERIFY(!preview.contains(Open));
    // So is the phrase that code prints.
    const QString phrase = driver.find<QLineEdit>(control::PhraseLine)->text();
    QVERIFY(!phrase.isEmpty() && !phrase.contains(Open));
    data = listEntries(&driver.window()) << preview << code << phrase;
    missing += notMarked(&driver.window(), data);
    missing += notMarked(result, data);
    QCoreApplication::removeTranslator(&marking);
    QVERIFY2(missing.isEmpty(), qPrintable(u"not marked for translation:\n" + missing.join(u'\n')));
}

void TestTranslations::qtMenusSpeakRussian_data()
{
    QTest::addColumn<Control>("widget");
    QTest::addColumn<bool>("scrollBar"); // the widget's scroll bar rather than the widget
    QTest::addColumn<QStringList>("entries");
    const QStringList editing = {QStringLiteral("&Копировать"), QStringLiteral("В&ставить"),
                                 QStringLiteral("Выделить всё")};
    QTest::newRow("preview box") << control::PreviewBox << false << editing;
    QTest::newRow("own-text box") << control::OwnTextBox << false << editing;
    QTest::newRow("target list's field") << control::TargetList << false << editing;
    QTest::newRow("code box") << control::CodeBox << false << editing;
    QTest::newRow("code box's scroll bar")
        << control::CodeBox << true << QStringList{QStringLiteral("Прокрутить сюда")};
}

void TestTranslations::qtMenusSpeakRussian()
{
    QFETCH(Control, widget);
    QFETCH(bool, scrollBar);
    QFETCH(QStringList, entries);
    const ToolkitTranslation russian;
    QVERIFY(russian.isInstalled());
    WindowDriver driver;
    QVERIFY(driver.pickNeighbour(control::TargetList));
    QWidget *target = nullptr;
    if (widget.window == Window::Result) {
        QVERIFY(driver.openResult(steps({"click DateButton"})));
        QPlainTextEdit *code = driver.codeBox();
        target = scrollBar ? static_cast<QWidget *>(code->verticalScrollBar()) : code->viewport();
    } else {
        target = driver.find(widget);
        if (auto *list = qobject_cast<QComboBox *>(target))
            target = list->lineEdit();
    }
    QVERIFY(target && target->isVisible());
    const QStringList shown = contextMenuOf(target);
    QVERIFY2(!shown.isEmpty(), "no context menu opened");
    for (const QString &entry : std::as_const(entries)) {
        const bool found = std::any_of(shown.begin(), shown.end(),
                                       [&](const QString &text) { return text.startsWith(entry); });
        QVERIFY2(found, qPrintable(entry + u" is not in the menu: " + shown.join(u" | ")));
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
