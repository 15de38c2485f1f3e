// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Tens of thousands of random user events on the real main window, seeded so that every run
// is the same: picks (arrow keys in a list's field, the mouse in its drop-down), clicks
// anywhere, typing, Enter in the lists' fields, the help overlay and the year timer, then
// Generate. After every event the composition keeps its rules, the window shows what the
// composition holds, and no list gains or loses an entry.
#include "windowdriver.h"

#include "assembly.h"
#include "compositionrules.h"
#include "resultwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::compositionrules::CompositionRules;
using chisloplet::compositionrules::Step;

namespace {

constexpr const Control Lists[] = {control::TargetList, control::WeekdayList, control::MonthList,
                                   control::YearList, control::DayList};
constexpr const Control TextBoxes[] = {control::PreviewBox, control::OwnTextBox, control::DateBox};
// Widgets worth aiming at; the click lands on whatever the user would hit there. The Generate
// button ends the run, so it is clicked once, last.
constexpr const Control ClickTargets[] = {
    control::AddButton,    control::OwnTextButton,  control::DateButton, control::HelpButton,
    control::HelpOverlay,  control::HelpText,       control::EmailLink,  control::CreditLine,
    control::HomepageLink, control::PreviewHeading, control::Hint,       control::PreviewBox};

// What a user can type: letters of both alphabets, quotes, apostrophes, spaces, digits.
const QString Typeable = QStringLiteral("aZ Жжё\"'  0129.,+-()&_=");

class Soak
{
public:
    explicit Soak(quint32 seed) : m_random(seed), m_rules(m_driver.window().composition())
    {
        for (const Control &name : Lists)
            m_entries.append(m_driver.entries(name));
        m_timer = m_driver.yearTimer();
    }

    WindowDriver &driver() { return m_driver; }
    QTimer *timer() const { return m_timer; }

    // One random event; returns the broken rule, or an empty text.
    QString event()
    {
        const bool yearCountWasRunning = m_timer->isActive();
        randomEvent();
        return checkAfter(yearCountWasRunning);
    }

    QString generate()
    {
        const bool yearCountWasRunning = m_timer->isActive();
        if (m_driver.isShown(control::HelpOverlay))
            m_driver.click(control::HelpText);
        if (!m_driver.isShown(control::GenerateButton)) {
            m_driver.pressOnList(control::TargetList, Qt::Key_Down);
            m_driver.click(control::OwnTextButton);
        }
        if (!clickAt(control::GenerateButton, true))
            return QStringLiteral("the Generate button could not be clicked");
        return checkAfter(yearCountWasRunning);
    }

private:
    PickList *list(Control name) const { return m_driver.list(name); }

    int below(int n) { return int(m_random.bounded(quint32(n))); }
    template <typename T, std::size_t N> T pickOne(const T (&items)[N])
    {
        return items[below(int(N))];
    }

    QString randomText()
    {
        QString text;
        for (int n = below(12); n > 0; --n)
            text.append(Typeable.at(below(int(Typeable.size()))));
        return text;
    }

    bool covered() const { return m_driver.isShown(control::HelpOverlay); }

    // A click at a point of the window, delivered to whatever lies there on top.
    bool clickAtPoint(QPoint point, bool mayGenerate = false)
    {
        if (!mayGenerate && m_driver.widgetAt(point) == m_driver.find(control::GenerateButton))
            return false;
        m_driver.clickAt(point);
        return true;
    }

    bool clickAt(Control name, bool mayGenerate = false)
    {
        QWidget *widget = m_driver.find(name);
        if (!widget || !widget->isVisible())
            return false;
        return clickAtPoint(m_driver.centreOf(name), mayGenerate);
    }

    void randomClick()
    {
        const QWidget &window = m_driver.window();
        clickAtPoint(QPoint(below(window.width()), below(window.height())));
    }

    // Up or Down in a list's field moves the pick; the list must be on screen and uncovered.
    void keyPick()
    {
        PickList *combo = list(pickOne(Lists));
        if (!combo->isVisible() || covered())
            return;
        combo->setFocus(Qt::TabFocusReason);
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            return;
        for (int n = 1 + below(3); n > 0; --n)
            QTest::keyClick(focused, below(2) ? Qt::Key_Down : Qt::Key_Up);
    }

    // Opens the drop-down and clicks an entry with the mouse.
    void pointerPick()
    {
        const Control name = pickOne(Lists);
        if (!list(name)->isVisible() || covered())
            return;
        m_driver.pickInView(name, below(list(name)->count()));
    }

    void typing()
    {
        const bool intoList = below(3) == 0;
        QWidget *widget = m_driver.find(intoList ? pickOne(Lists) : pickOne(TextBoxes));
        if (!widget->isVisible() || covered())
            return;
        widget->setFocus(Qt::TabFocusReason);
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            return;
        switch (below(4)) {
        case 0:
            QTest::keyClick(focused, Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(focused, Qt::Key_Delete);
            break;
        default:
            typeText(focused, randomText());
            break;
        }
        // Enter in a list's field, or in a text box, picks and adds nothing.
        if (below(2))
            QTest::keyClick(focused, below(2) ? Qt::Key_Return : Qt::Key_Enter);
    }

    // The year timer's tick: now and then after its real 500 ms, mostly at once.
    void tick()
    {
        if (!m_timer->isActive())
            return;
        if (below(50) == 0)
            QTest::qWait(m_timer->interval() + 20);
        else
            QMetaObject::invokeMethod(m_timer, "timeout");
    }

    void tab()
    {
        if (QWidget *focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Tab);
    }

    void randomEvent()
    {
        const int kind = below(100);
        if (kind < 22)
            keyPick();
        else if (kind < 35)
            pointerPick();
        else if (kind < 60)
            clickAt(pickOne(ClickTargets));
        else if (kind < 70)
            randomClick();
        else if (kind < 90)
            typing();
        else if (kind < 97)
            tick();
        else
            tab();
    }

    QString checkAfter(bool yearCountWasRunning)
    {
        const CompositionState &state = m_driver.window().composition();
        // The window starts and stops the timer only on the composition's requests.
        Requests requests;
        if (!yearCountWasRunning && m_timer->isActive())
            requests |= Request::StartYearCount;
        if (yearCountWasRunning && !m_timer->isActive())
            requests |= Request::StopYearCount;
        if (QString failure = m_rules.check(state, requests, Step::AnyUserEvent);
            !failure.isEmpty())
            return failure;
        if (m_timer->isActive() != state.yearStatementPending())
            return QStringLiteral(
                "the year timer runs while no year statement waits, or stands while one does");

        for (std::size_t i = 0; i < std::size(Lists); ++i) {
            if (m_driver.entries(Lists[i]) != m_entries[qsizetype(i)])
                return QStringLiteral("the entries of %1 changed")
                    .arg(QLatin1String(Lists[i].plainName));
        }
        const auto *preview = m_driver.find<QLineEdit>(control::PreviewBox);
        if (m_driver.window().isVisible() && preview->text() != state.previewText())
            return QStringLiteral("the preview box does not show the preview");
        return {};
    }

    WindowDriver m_driver;
    QRandomGenerator m_random;
    CompositionRules m_rules;
    QList<QStringList> m_entries;
    QTimer *m_timer = nullptr;
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void randomEventsThenGenerate_data();
    void randomEventsThenGenerate();
    void longPreviewStaysWhole();
};

void TestSoak::randomEventsThenGenerate_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    QTest::newRow("seed 20051120") << quint32(20051120) << 15000;
    QTest::newRow("seed 1") << quint32(1) << 15000;
}

void TestSoak::randomEventsThenGenerate()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);
    Soak soak(seed);
    QVERIFY(soak.timer());

    for (int i = 1; i <= events; ++i) {
        const QString failure = soak.event();
        QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("event %1: %2").arg(i).arg(failure)));
    }
    const QString failure = soak.generate();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    WindowDriver &driver = soak.driver();
    const CompositionState &state = driver.window().composition();
    qInfo("%d events: %lld statement lines, %lld array lines, a preview of %lld characters", events,
          static_cast<long long>(state.statementLines().size()),
          static_cast<long long>(state.arrayLines().size()),
          static_cast<long long>(state.previewText().size()));
    ResultWindow *result = driver.window().resultWindow();
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QVERIFY(!driver.window().isVisible());
    QVERIFY(!state.yearStatementPending());
    const QString text = assembleFunction(state);
    const QString problem = compositionrules::checkFunctionText(state, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The code box holds the lines of the function text (it shows line breaks its own way).
    const QString code = driver.codeBox()->toPlainText();
    QCOMPARE(code.split(u'\n'), text.split(QStringLiteral("\r\n")));
}

// A preview longer than a line edit keeps by default (32,767 characters), built from a long
// pasted own text: the box shows all of it, and a user edit keeps all of it.
void TestSoak::longPreviewStaysWhole()
{
    WindowDriver driver;
    const QString longText = QString(20000, u'ж');
    QVERIFY(driver.pressOnList(control::TargetList, Qt::Key_Down));
    for (int piece = 0; piece < 2; ++piece) {
        if (piece > 0)
            QVERIFY(driver.click(control::AddButton));
        auto *ownText = driver.find<QLineEdit>(control::OwnTextBox);
        ownText->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(longText);
        QTest::keyClick(ownText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ownText, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ownText->text(), longText);
        QVERIFY(driver.click(control::OwnTextButton));
    }
    const CompositionState &state = driver.window().composition();
    QCOMPARE(state.previewText(), u' ' + longText + u' ' + longText);
    auto *preview = driver.find<QLineEdit>(control::PreviewBox);
    QCOMPARE(preview->text(), state.previewText());

    preview->setFocus(Qt::TabFocusReason);
    QTest::keyClick(preview, Qt::Key_End);
    QTest::keyClick(preview, Qt::Key_X);
    QCOMPARE(state.previewText(), u' ' + longText + u' ' + longText + u'x');
    QCOMPARE(preview->text(), state.previewText());
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
