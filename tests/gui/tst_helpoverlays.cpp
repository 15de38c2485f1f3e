// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The main window's help overlay: what shows and hides it, what it covers, and its links.
#include "windowdriver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

bool overlayOrItsChild(const WindowDriver &driver, const QWidget *widget)
{
    QWidget *overlay = driver.find(control::HelpOverlay);
    return widget == overlay || overlay->isAncestorOf(widget);
}

} // namespace

class TestHelpOverlays : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void helpButtonShowsAndStaysUsable();
    void overlayCoversTheRest_data();
    void overlayCoversTheRest();
    void instructionTextHides();
    void creditLineDoesNothing();
    void links_data();
    void links();
    void linkTargetsAreWellFormed();
    void linkCursorIsTheHand();
    void overlayLeavesCompositionStatesAlone();
    void helpNamesTheKeys_data();
    void helpNamesTheKeys();
};

void TestHelpOverlays::helpButtonShowsAndStaysUsable()
{
    WindowDriver driver;
    const QRect help = driver.find(control::HelpButton)->geometry();
    const QPoint buttonTop(help.center().x(), help.top() + 5);

    QCOMPARE(driver.clickAt(buttonTop), driver.find(control::HelpButton));
    QVERIFY(driver.isShown(control::HelpOverlay));
    // Above the overlay's top edge the heading and the Help button are still reached...
    QCOMPARE(driver.widgetAt(driver.centreOf(control::PreviewHeading)),
             driver.find(control::PreviewHeading));
    QCOMPARE(driver.clickAt(buttonTop), driver.find(control::HelpButton));
    QVERIFY(driver.isShown(control::HelpOverlay)); // no toggle
    // ...while the last three pixel rows of the button lie under it.
    QVERIFY(overlayOrItsChild(driver, driver.widgetAt(QPoint(help.center().x(), help.bottom()))));
}

void TestHelpOverlays::overlayCoversTheRest_data()
{
    QTest::addColumn<Control>("covered");
    for (const Control &name :
         {control::PreviewBox, control::TargetList, control::AddButton, control::GenerateButton,
          control::Hint, control::WeekdayList, control::DateBox, control::DateButton})
        QTest::newRow(name.plainName) << name;
}

void TestHelpOverlays::overlayCoversTheRest()
{
    QFETCH(Control, covered);
    WindowDriver driver;
    // Add button, Generate button, hint and panel all shown.
    QVERIFY(driver.pickInView(control::TargetList, 0));
    QVERIFY(driver.click(control::DateButton));
    QVERIFY(driver.click(control::AddButton));
    QVERIFY(driver.click(control::HelpButton));
    const CompositionState &state = driver.window().composition();
    const QString preview = state.previewText();

    // Everywhere on the covered widget the overlay is hit first.
    QWidget *below = driver.find(covered);
    const QRect area(below->mapTo(&driver.window(), QPoint(0, 0)), below->size());
    QPoint hiding(-1, -1);
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            QWidget *hit = driver.widgetAt(QPoint(x, y));
            QVERIFY(overlayOrItsChild(driver, hit));
            if (hiding.x() < 0 &&
                (hit == driver.find(control::HelpOverlay) || hit == driver.find(control::HelpText)))
                hiding = QPoint(x, y);
        }
    QVERIFY(hiding.x() >= 0);
    driver.clickAt(hiding);
    // The click hid the overlay (blue surface or instruction text) and reached nothing below.
    QVERIFY(!driver.isShown(control::HelpOverlay));
    QCOMPARE(state.previewText(), preview);
    QVERIFY(driver.isShown(control::PiecePanel));
    QCOMPARE(state.joiner(), QStringLiteral("+"));
}

void TestHelpOverlays::instructionTextHides()
{
    WindowDriver driver;
    QVERIFY(driver.click(control::HelpButton));
    QVERIFY(driver.click(control::HelpText));
    QVERIFY(!driver.isShown(control::HelpOverlay));
}

void TestHelpOverlays::creditLineDoesNothing()
{
    WindowDriver driver;
    QVERIFY(driver.click(control::HelpButton));
    QCOMPARE(driver.clickAt(driver.centreOf(control::CreditLine)),
             driver.find(control::CreditLine));
    QVERIFY(driver.isShown(control::HelpOverlay));
    QVERIFY(driver.links().targets.isEmpty());
    QVERIFY(!driver.find<QLabel>(control::CreditLine)->text().isEmpty());
}

void TestHelpOverlays::links_data()
{
    QTest::addColumn<Control>("link");
    QTest::newRow("homepage") << control::HomepageLink;
    QTest::newRow("e-mail") << control::EmailLink;
}

void TestHelpOverlays::links()
{
    QFETCH(Control, link);
    WindowDriver driver;
    QVERIFY(driver.click(control::HelpButton));
    QCOMPARE(driver.clickAt(driver.centreOf(link)), driver.find(link));
    QCOMPARE(driver.links().targets.size(), 1);
    const QUrl target = driver.links().targets.first();
    const QString shown = driver.find<QLabel>(link)->text();
    if (link == control::HomepageLink)
        QCOMPARE(target.toString(), shown);
    else
        QCOMPARE(target.toString(), QStringLiteral("mailto:") + shown +
                                        QStringLiteral("?Subject=Письмо_из_программы"));
    QVERIFY(driver.isShown(control::HelpOverlay));
}

void TestHelpOverlays::linkTargetsAreWellFormed()
{
    WindowDriver driver;
    QVERIFY(driver.click(control::HelpButton));
    QVERIFY(driver.click(control::HomepageLink));
    QVERIFY(driver.click(control::EmailLink));
    QCOMPARE(driver.links().targets.size(), 2);
    const QUrl homepage = driver.links().targets.at(0);
    QVERIFY(homepage.isValid());
    QVERIFY(homepage.scheme() == QLatin1String("https") ||
            homepage.scheme() == QLatin1String("http"));
    QVERIFY(!homepage.host().isEmpty());

    const QUrl mail = driver.links().targets.at(1);
    QVERIFY(mail.isValid());
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), driver.find<QLabel>(control::EmailLink)->text());
    QVERIFY(mail.path().contains(u'@'));
    QCOMPARE(mail.query(QUrl::FullyDecoded), QStringLiteral("Subject=Письмо_из_программы"));
    // What goes to the mail program: UTF-8, percent-encoded, as addresses are written.
    QVERIFY(mail.toEncoded().endsWith(
        QByteArrayLiteral("?Subject=%D0%9F%D0%B8%D1%81%D1%8C%D0%BC%D0%BE_%D0%B8%D0%B7_"
                          "%D0%BF%D1%80%D0%BE%D0%B3%D1%80%D0%B0%D0%BC%D0%BC%D1%8B")));
}

void TestHelpOverlays::linkCursorIsTheHand()
{
    WindowDriver driver;
    for (const Control &link : {control::HomepageLink, control::EmailLink}) {
        const QCursor cursor = driver.find(link)->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(11, 1));
        // The hot spot is on the drawn fingertip, not on a transparent pixel.
        const QImage image = cursor.pixmap().toImage();
        QVERIFY(qAlpha(image.pixel(cursor.hotSpot())) > 0);
        QCOMPARE(image.pixelColor(11, 0).alpha(), 0);
    }
    for (const Control &label : {control::HelpText, control::CreditLine})
        QCOMPARE(driver.find(label)->cursor().shape(), Qt::ArrowCursor);
}

void TestHelpOverlays::overlayLeavesCompositionStatesAlone()
{
    WindowDriver driver;
    QVERIFY(driver.pickInView(control::TargetList, 0));
    QVERIFY(driver.pickInView(control::DayList, 0));
    QVERIFY(driver.click(control::HelpButton));
    QVERIFY(driver.click(control::HelpOverlay));
    QVERIFY(!driver.isShown(control::HelpOverlay));
    QVERIFY(!driver.isShown(control::PiecePanel));
    for (const Control &shown : {control::AddButton, control::GenerateButton, control::Hint,
                                 control::PreviewBox, control::TargetList})
        QVERIFY2(driver.isShown(shown), shown.plainName);
}

void TestHelpOverlays::helpNamesTheKeys_data()
{
    QTest::addColumn<Control>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("main window") << control::HelpText
                                 << QStringList{QStringLiteral("Ctrl+Z"),
                                                QStringLiteral("Ctrl+Y"),
                                                QStringLiteral("Alt+Down"),
                                                QStringLiteral("Escape"),
                                                QStringLiteral("Ctrl+S"),
                                                QStringLiteral("Вернуться к составлению")};
    QTest::newRow("result window")
        << control::ResultHelpText
        << QStringList{QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+Z"),
                       QStringLiteral("Вернуться к составлению"), QStringLiteral("Alt"),
                       QStringLiteral("Escape")};
}

void TestHelpOverlays::helpNamesTheKeys()
{
    QFETCH(Control, text);
    QFETCH(QStringList, keys);
    WindowDriver driver;
    if (text == control::ResultHelpText) {
        QVERIFY(driver.openResult(steps({"pick TargetList 0", "click DateButton"})));
        QVERIFY(driver.chooseMenuItem(control::HelpItem));
    } else {
        QVERIFY(driver.click(control::HelpButton));
    }
    auto *label = driver.find<QLabel>(text);
    QVERIFY(label && label->isVisible());
    for (const QString &key : std::as_const(keys))
        QVERIFY2(label->text().contains(key), qPrintable(key));
    // All of it is seen: the wrapped text fits the label's height.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->height())));
}

QTEST_MAIN(TestHelpOverlays)
#include "tst_helpoverlays.moc"
