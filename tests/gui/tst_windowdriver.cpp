// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The driver's names for the controls: each finds its one widget in its window, and a bare
// control name that both windows use finds nothing rather than whichever comes first.
#include "windowdriver.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;

Q_DECLARE_METATYPE(chisloplet::driver::Control)

class TestWindowDriver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controlsFindTheirWidget_data();
    void controlsFindTheirWidget();
    void sharedNameIsRefused();
};

void TestWindowDriver::controlsFindTheirWidget_data()
{
    QTest::addColumn<Control>("control");
    for (const Control &each : {control::MainForm,       control::PreviewHeading,
                                control::HelpButton,     control::PreviewBox,
                                control::TargetList,     control::AddButton,
                                control::PiecePanel,     control::Hint,
                                control::GenerateButton, control::OwnTextBox,
                                control::OwnTextButton,  control::WeekdayList,
                                control::DayList,        control::MonthList,
                                control::YearList,       control::DateArrow,
                                control::DateBox,        control::DateButton,
                                control::HelpOverlay,    control::HelpText,
                                control::CreditLine,     control::HomepageLink,
                                control::EmailLink,      control::ResultForm,
                                control::CodeBox,        control::ResultHelpPanel,
                                control::ResultHelpText})
        QTest::newRow(each.name) << each;
}

void TestWindowDriver::controlsFindTheirWidget()
{
    QFETCH(Control, control);
    WindowDriver driver;
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(driver.generate());
    QWidget *widget = driver.find(control);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), QString::fromLatin1(control.name));
    const QWidget *window = control.window == Window::Main
                                ? static_cast<QWidget *>(&driver.window())
                                : driver.window().resultWindow();
    QCOMPARE(widget->window(), window);
}

void TestWindowDriver::sharedNameIsRefused()
{
    WindowDriver driver;
    // Before Generate only the main window has a Text1.
    QCOMPARE(driver.find("Text1"), driver.find(control::PreviewBox));
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(driver.generate());
    QTest::ignoreMessage(
        QtWarningMsg, "Text1 names 2 widgets; name the control with its window (driver::control)");
    QCOMPARE(driver.find("Text1"), nullptr);
    QVERIFY(driver.find(control::PreviewBox) != driver.find(control::CodeBox));
    QCOMPARE(driver.find(control::CodeBox), driver.codeBox());
}

QTEST_MAIN(TestWindowDriver)
#include "tst_windowdriver.moc"
