// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Every text both windows paint, and the mark of the focused control, measured from the
// rendered pixels under a light and a dark palette and two styles (WCAG 2 contrast ratios); and
// the text boxes' frames, which the windows paint from a cache, as the styles draw them.
#include "boxedge.h"
#include "windowdriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommonStyle>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace chisloplet;
using namespace chisloplet::driver;

namespace {

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb first, QRgb second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// How many pixels of each colour an area of the image holds, alpha aside.
QHash<QRgb, int> colourCounts(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    return counts;
}

// The colour counted most often.
QRgb mostCounted(const QHash<QRgb, int> &counts)
{
    QRgb colour = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(colour, most) = std::pair(it.key(), it.value());
    return colour;
}

// The text's contrast in an area: its commonest colour is the background, and the pixel that
// differs most from it is the text at full strength.
double textContrast(const QImage &image, const QRect &area)
{
    const QHash<QRgb, int> counts = colourCounts(image, area);
    const QRgb background = mostCounted(counts);
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

// The part of a control where its text is drawn, in its window's coordinates: inside frames
// and bevels, left of a list's arrow.
QRect textArea(QWidget *widget)
{
    QWidget *window = widget->window();
    QWidget *text = widget;
    if (auto *list = qobject_cast<QComboBox *>(widget))
        text = list->lineEdit();
    else if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
        text = box->viewport();
    QRect area(text->mapTo(window, QPoint(0, 0)), text->size());
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget))
        area.adjust(3, 3, -3, -3);
    return area;
}

// The dark palette of Debian's GTK platform theme under Adwaita:dark, as Qt reads it.
QPalette darkPalette()
{
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::WindowText, 0xf0f0f0},    {QPalette::Button, 0x323232},
        {QPalette::Light, 0x4b4b4b},         {QPalette::Midlight, 0x2a2a2a},
        {QPalette::Dark, 0x212121},          {QPalette::Mid, 0x262626},
        {QPalette::Text, 0xf0f0f0},          {QPalette::BrightText, 0x4b4b4b},
        {QPalette::ButtonText, 0xf0f0f0},    {QPalette::Base, 0x242424},
        {QPalette::Window, 0x323232},        {QPalette::Shadow, 0x191919},
        {QPalette::Highlight, 0x308cc6},     {QPalette::HighlightedText, 0xf0f0f0},
        {QPalette::Link, 0x308cc6},          {QPalette::LinkVisited, 0xff00ff},
        {QPalette::AlternateBase, 0x2b2b2b}, {QPalette::ToolTipBase, 0xffffdc},
        {QPalette::ToolTipText, 0x000000},   {QPalette::PlaceholderText, 0xf0f0f0},
    };
    QPalette palette;
    for (const auto &[role, rgb] : roles)
        palette.setColor(role, QColor(rgb));
    return palette;
}

constexpr const Control MainTexts[] = {
    control::PreviewHeading, control::HelpButton,  control::PreviewBox,     control::TargetList,
    control::AddButton,      control::Hint,        control::GenerateButton, control::OwnTextBox,
    control::OwnTextButton,  control::WeekdayList, control::DayList,        control::MonthList,
    control::YearList,       control::DateArrow,   control::DateBox,        control::DateButton};
constexpr const Control HelpTexts[] = {control::HelpText, control::CreditLine,
                                       control::HomepageLink, control::EmailLink};
constexpr const Control MainControls[] = {
    control::PreviewBox, control::TargetList, control::AddButton,     control::GenerateButton,
    control::HelpButton, control::OwnTextBox, control::OwnTextButton, control::WeekdayList,
    control::DayList,    control::MonthList,  control::YearList,      control::DateBox,
    control::DateButton};
constexpr const Control HelpControls[] = {control::HelpText, control::HomepageLink,
                                          control::EmailLink};
// The main window's text boxes with a frame.
constexpr const Control FramedBoxes[] = {control::PreviewBox, control::OwnTextBox,
                                         control::DateBox};

// The main window with every text shown: a piece, then Add, so that the panel, the buttons
// and the hint are all up.
bool composeForLooks(WindowDriver &driver)
{
    return driver.performAll(steps({"pick TargetList 0", "pick WeekdayList 3", "click AddButton"}));
}

// How far a focused control stands out: along the rows just above and just below it, the
// share of pixels whose colour changed at 3:1 or more, taken at the best row on each side.
double ringShare(const QImage &focused, const QImage &unfocused, const QRect &control)
{
    const auto rowShare = [&](int y) {
        int changed = 0;
        int all = 0;
        for (int x = control.left(); x <= control.right(); ++x) {
            if (!focused.rect().contains(x, y))
                continue;
            ++all;
            if (contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0)
                ++changed;
        }
        return all ? double(changed) / all : 0.0;
    };
    double above = 0;
    double below = 0;
    for (int d = 1; d <= 4; ++d) {
        above = std::max(above, rowShare(control.top() - d));
        below = std::max(below, rowShare(control.bottom() + d));
    }
    return std::min(above, below);
}

// The colour that covers most of an image: a window's background.
QRgb commonest(const QImage &image)
{
    return mostCounted(colourCounts(image, image.rect()));
}

// How well a box's outline stands out from the window around it: along each side, at the row
// or column just outside the box, its outermost one or the one inside that (whichever stands
// out best), the median contrast against the window; the weakest side counts. Corners, where
// styles round the frame, are left out.
double edgeContrast(const QImage &image, const QRect &box, QRgb window)
{
    constexpr int Corner = 4;
    const auto median = [&](QList<double> ratios) {
        if (ratios.isEmpty())
            return 1.0;
        std::sort(ratios.begin(), ratios.end());
        return ratios.at(ratios.size() / 2);
    };
    const auto row = [&](int y) {
        QList<double> ratios;
        for (int x = box.left() + Corner; x <= box.right() - Corner; ++x)
            if (image.rect().contains(x, y))
                ratios.append(contrast(image.pixel(x, y), window));
        return median(ratios);
    };
    const auto column = [&](int x) {
        QList<double> ratios;
        for (int y = box.top() + Corner; y <= box.bottom() - Corner; ++y)
            if (image.rect().contains(x, y))
                ratios.append(contrast(image.pixel(x, y), window));
        return median(ratios);
    };
    double weakest = 21;
    const std::pair<int, int> sides[] = {
        {box.top(), 1}, {box.bottom(), -1}, {box.left(), 1}, {box.right(), -1}};
    for (int side = 0; side < 4; ++side) {
        const auto [at, inward] = sides[side];
        double best = 1;
        for (int d = -1; d <= 1; ++d)
            best = std::max(best, side < 2 ? row(at + d * inward) : column(at + d * inward));
        weakest = std::min(weakest, best);
    }
    return weakest;
}

// A frame's translucent strokes blended onto the box in one go, or first among themselves: the
// same look, up to this many levels in a colour channel.
constexpr int BlendingLevels = 2;

// The largest difference in any channel of any pixel; pictures of different sizes differ fully.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void texts_data();
    void texts();
    void focusStandsOut_data();
    void focusStandsOut();
    void boxesHaveAnEdge_data();
    void boxesHaveAnEdge();
    void framesAsTheStyleDrawsThem_data();
    void framesAsTheStyleDrawsThem();

private:
    void setLooks();

    QPalette m_lightPalette;
    QString m_startStyle;
    int m_startFlashTime = 0;
};

void TestContrast::initTestCase()
{
    m_lightPalette = QApplication::palette();
    m_startStyle = QApplication::style()->name();
    m_startFlashTime = QApplication::cursorFlashTime();
}

void TestContrast::cleanup()
{
    QApplication::setStyle(QStyleFactory::create(m_startStyle));
    QApplication::setPalette(m_lightPalette);
    QApplication::setCursorFlashTime(m_startFlashTime);
}

static void addLooks()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    for (const char *style : {"fusion", "windows"})
        for (bool dark : {false, true})
            QTest::addRow("%s %s", style, dark ? "dark" : "light")
                << QString::fromLatin1(style) << dark;
}

void TestContrast::setLooks()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(dark ? darkPalette() : m_lightPalette);
}

void TestContrast::texts_data()
{
    addLooks();
}

void TestContrast::texts()
{
    setLooks();
    WindowDriver driver;
    QVERIFY(composeForLooks(driver));
    QStringList low;
    const auto measure = [&](const QImage &image, const char *name, const QRect &area) {
        const double ratio = textContrast(image, area);
        qInfo("%s %.2f", name, ratio);
        if (ratio < 4.5)
            low.append(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(ratio, 0, 'f', 2));
    };

    const QImage main = driver.window().grab().toImage();
    for (const Control &name : MainTexts)
        measure(main, name.plainName, textArea(driver.find(name)));
    QVERIFY(driver.click(control::HelpButton));
    const QImage help = driver.window().grab().toImage();
    for (const Control &name : HelpTexts)
        measure(help, name.plainName, textArea(driver.find(name)));
    QVERIFY(driver.click(control::HelpText));

    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    const QImage code = result->grab().toImage();
    measure(code, control::CodeBox.plainName, textArea(driver.codeBox()));
    QMenuBar *menu = result->menuBar();
    auto *helpItem = driver.find<QAction>(control::HelpItem);
    const QRect item = menu->actionGeometry(helpItem);
    measure(code, control::HelpItem.plainName,
            QRect(menu->mapTo(result, item.topLeft()), item.size()));
    const QRect saveItem = menu->actionGeometry(driver.find<QAction>(control::SaveItem));
    measure(code, control::SaveItem.plainName,
            QRect(menu->mapTo(result, saveItem.topLeft()), saveItem.size()));
    measure(code, control::PhraseCaption.plainName, textArea(driver.find(control::PhraseCaption)));
    measure(code, control::PhraseLine.plainName, textArea(driver.find(control::PhraseLine)));
    helpItem->trigger();
    measure(result->grab().toImage(), control::ResultHelpText.plainName,
            textArea(driver.find(control::ResultHelpText)));
    QVERIFY2(low.isEmpty(), qPrintable(low.join(QStringLiteral(", "))));
}

void TestContrast::focusStandsOut_data()
{
    addLooks();
}

void TestContrast::focusStandsOut()
{
    setLooks();
    WindowDriver driver;
    QVERIFY(composeForLooks(driver));
    QStringList faint;
    const auto check = [&](QWidget *window, Control name, QWidget *elsewhere) {
        QWidget *control = driver.find(name);
        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage unfocused = window->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        const QImage focused = window->grab().toImage();
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        const double share = ringShare(focused, unfocused, area);
        qInfo("%s %.0f%%", name.plainName, share * 100);
        if (share < 0.9)
            faint.append(QString::fromLatin1(name.plainName));
    };
    for (const Control &name : MainControls)
        check(&driver.window(), name,
              driver.find(name == control::YearList ? control::PreviewBox : control::YearList));
    QVERIFY(driver.click(control::HelpButton));
    for (const Control &name : HelpControls)
        check(&driver.window(), name,
              driver.find(name == control::HelpText ? control::EmailLink : control::HelpText));
    QVERIFY(driver.click(control::HelpText));
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    driver.find<QAction>(control::HelpItem)->trigger();
    check(result, control::ResultHelpText, driver.codeBox());
    check(result, control::CodeBox, driver.find(control::ResultHelpText));
    check(result, control::PhraseLine, driver.codeBox());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void TestContrast::boxesHaveAnEdge_data()
{
    addLooks();
}

void TestContrast::boxesHaveAnEdge()
{
    setLooks();
    WindowDriver driver;
    QVERIFY(composeForLooks(driver));
    // The focus ring, measured above, is not what makes the edge.
    driver.find(control::HelpButton)->setFocus(Qt::TabFocusReason);
    QStringList faint;
    const auto measure = [&](const QImage &image, const char *name, QWidget *box) {
        const QRect area(box->mapTo(box->window(), QPoint(0, 0)), box->size());
        const double ratio = edgeContrast(image, area, commonest(image));
        qInfo("%s %.2f", name, ratio);
        if (ratio < 3.0)
            faint.append(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(ratio, 0, 'f', 2));
    };
    const QImage main = driver.window().grab().toImage();
    for (const Control &name :
         {control::PreviewBox, control::TargetList, control::OwnTextBox, control::WeekdayList,
          control::DayList, control::MonthList, control::YearList, control::DateBox})
        measure(main, name.plainName, driver.find(name));
    ResultWindow *result = driver.openResult();
    QVERIFY(result);
    result->menuBar()->setFocus(Qt::TabFocusReason);
    measure(result->grab().toImage(), control::CodeBox.plainName, driver.codeBox());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void TestContrast::framesAsTheStyleDrawsThem_data()
{
    addLooks();
}

// Each box against a plain twin in its place, with its palette, edge, text and caret, on the
// application's style: the same pixels, focused or not, and again once the style has changed.
void TestContrast::framesAsTheStyleDrawsThem()
{
    setLooks();
    // The caret steady, so that both pictures show it.
    QApplication::setCursorFlashTime(0);
    WindowDriver driver;
    QVERIFY(composeForLooks(driver));
    QWidget *elsewhere = driver.find(control::YearList);
    QStringList unlike;
    const auto compare = [&](const QString &look) {
        for (const Control &name : FramedBoxes) {
            auto *box = driver.find<QLineEdit>(name);
            // Else the two pictures below would both be the style's own.
            if (box->style() == QApplication::style())
                unlike.append(QStringLiteral("%1 %2 not from the cache")
                                  .arg(look, QLatin1String(name.plainName)));
            QLineEdit twin(box->parentWidget());
            twin.setGeometry(box->geometry());
            twin.setFont(box->font());
            twin.setPalette(box->palette());
            BoxEdge::install(&twin);
            twin.setText(box->text());
            twin.setCursorPosition(box->cursorPosition());
            twin.show();
            for (const bool focused : {false, true}) {
                const auto picture = [&](QLineEdit *shown) {
                    (focused ? static_cast<QWidget *>(shown) : elsewhere)
                        ->setFocus(Qt::TabFocusReason);
                    return shown->grab().toImage();
                };
                const QImage mine = picture(box);
                const QImage plain = picture(&twin);
                const int difference = largestDifference(mine, plain);
                if (difference > BlendingLevels)
                    unlike.append(QStringLiteral("%1 %2%3 %4")
                                      .arg(look, QLatin1String(name.plainName),
                                           focused ? QStringLiteral(" focused") : QString())
                                      .arg(difference));
            }
        }
    };
    const QString style = QApplication::style()->name();
    compare(style);
    const QString other = style == u"fusion" ? QStringLiteral("windows") : QStringLiteral("fusion");
    QApplication::setStyle(QStyleFactory::create(other));
    compare(other);
    // A style not known to draw its frames alike each time: the boxes take it as it is.
    QApplication::setStyle(new QCommonStyle);
    for (const Control &name : FramedBoxes)
        if (driver.find(name)->style() != QApplication::style())
            unlike.append(
                QStringLiteral("a style of its own %1").arg(QLatin1String(name.plainName)));
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
