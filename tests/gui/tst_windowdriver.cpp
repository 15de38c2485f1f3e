// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The driver's names for the controls: each plain name finds its one object in its window, under
// the control name the program gives it; a control name that both windows use finds nothing
// rather than whichever comes first; and a step that names a control by its control name fails.
#include "windowdriver.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace chisloplet;
using namespace chisloplet::driver;

class TestWindowDriver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controlsFindTheirWidget_data();
    void controlsFindTheirWidget();
    void everyControlIsChecked();
    void sharedNameIsRefused();
    void stepsTakePlainNamesOnly();
};

namespace {

// The control names, written out here rather than read from the driver's table.
struct Expected
{
    Control control;
    const char *objectName;
};
constexpr Expected ControlNames[] = {
    {control::MainForm, "Form1"},        {control::PreviewHeading, "Label10"},
    {control::HelpButton, "Command5"},   {control::ComposingControls, "Form1Covered"},
    {control::PreviewBox, "Text1"},      {control::TargetList, "Combo1"},
    {control::AddButton, "Command1"},    {control::PiecePanel, "Frame4"},
    {control::Hint, "Label16"},          {control::GenerateButton, "Command4"},
    {control::OwnTextBox, "Text4"},      {control::OwnTextButton, "Command2"},
    {control::WeekdayList, "Combo3"},    {control::DayList, "Combo6"},
    {control::MonthList, "Combo4"},      {control::YearList, "Combo5"},
    {control::DateArrow, "Label13"},     {control::DateBox, "Text5"},
    {control::DateButton, "Command3"},   {control::HelpOverlay, "Frame9"},
    {control::HelpText, "Label17"},      {control::CreditLine, "Label19"},
    {control::HomepageLink, "Label20"},  {control::EmailLink, "Label18"},
    {control::YearTimer, "Timer1"},      {control::ResultForm, "Form2"},
    {control::CodeBox, "Text1"},         {control::PhraseCaption, "Label2"},
    {control::PhraseLine, "Text2"},      {control::Notes, "Label3"},
    {control::SaveNote, "LabelSaved"},   {control::ResultHelpPanel, "Frame1"},
    {control::ResultHelpText, "Label1"}, {control::HelpItem, "meny"},
    {control::SaveItem, "menySave"},     {control::BackItem, "menyBack"},
};

} // namespace

void TestWindowDriver::controlsFindTheirWidget_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("objectName");
    for (const Expected &each : ControlNames)
        QTest::newRow(each.control.plainName)
            << each.control << QString::fromLatin1(each.objectName);
}

void TestWindowDriver::controlsFindTheirWidget()
{
    QFETCH(Control, control);
    QFETCH(QString, objectName);
    WindowDriver driver;
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(driver.generate());
    QObject *found = driver.find<QObject>(control);
    QVERIFY(found);
    QCOMPARE(found->objectName(), objectName);
    const Control *byPlainName = control::named(QString::fromLatin1(control.plainName));
    QVERIFY(byPlainName && *byPlainName == control);
    // The window that holds it: a widget's own, or the first widget up from a menu item or timer.
    QObject *holder = found;
    while (holder && !holder->isWidgetType())
        holder = holder->parent();
    QVERIFY(holder);
    const QWidget *window = control.window == Window::Main
                                ? static_cast<QWidget *>(&driver.window())
                                : driver.window().resultWindow();
    QCOMPARE(static_cast<QWidget *>(holder)->window(), window);
}

void TestWindowDriver::everyControlIsChecked()
{
    QSet<QString> plainNames;
    for (const Control &each : control::All) {
        QVERIFY2(std::any_of(std::begin(ControlNames), std::end(ControlNames),
                             [&each](const Expected &row) { return row.control == each; }),
                 each.plainName);
        plainNames.insert(QLatin1String(each.plainName));
    }
    QCOMPARE(plainNames.size(), std::size(control::All));
}

void TestWindowDriver::sharedNameIsRefused()
{
    WindowDriver driver;
    // Before Generate only the main window has a Text1.
    const Control bare{Window::Either, "Text1"};
    QCOMPARE(driver.find(bare), driver.find(control::PreviewBox));
    QVERIFY(driver.composeWorkedExample());
    QVERIFY(driver.generate());
    QTest::ignoreMessage(
        QtWarningMsg, "Text1 names 2 objects; name the control with its window (driver::control)");
    QCOMPARE(driver.find(bare), nullptr);
    QVERIFY(driver.find(control::PreviewBox) != driver.find(control::CodeBox));
    QCOMPARE(driver.find(control::CodeBox), driver.codeBox());
}

void TestWindowDriver::stepsTakePlainNamesOnly()
{
    WindowDriver driver;
    QVERIFY(driver.perform(QStringLiteral("pick TargetList 0")));
    QVERIFY(driver.isShown(control::PiecePanel));
    // The date button's control name: refused before anything is clicked.
    QTest::ignoreMessage(
        QtWarningMsg,
        "no control is called Command3; a step names controls as driver::control does");
    QVERIFY(!driver.perform(QStringLiteral("click Command3")));
    QVERIFY(driver.isShown(control::PiecePanel));
    QVERIFY(driver.window().composition().previewText().isEmpty());
    QVERIFY(driver.perform(QStringLiteral("click DateButton")));
    QVERIFY(!driver.isShown(control::PiecePanel));
}

QTEST_MAIN(TestWindowDriver)
#include "tst_windowdriver.moc"
