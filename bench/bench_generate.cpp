// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Generate, from the click on the button to the result window shown and painted, against the
// toolkit's floor for the same text: a bare plain-text window of the same size and font, shown
// and painted. Both are measured side by side in one run, for the worked example and for a
// composition of 10,000 pieces; every piece is composed through the window's own widgets.
#include "assembly.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "picklist.h"
#include "resultwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace chisloplet;

namespace {

class NoLinks final : public LinkOpener
{
public:
    void open(const QUrl &) override {}
};

// Raised once a window has been painted completely: by a queued call, which runs after the
// paint and the flush that the paint event belongs to.
class PaintWatch : public QObject
{
public:
    // window null: the result window, which does not exist yet.
    explicit PaintWatch(const QWidget *window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_queued && event->type() == QEvent::Paint && watched->isWidgetType() &&
            isWatched(static_cast<QWidget *>(watched)->window())) {
            m_queued = true;
            QMetaObject::invokeMethod(
                this, [this] { m_painted = true; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool isWatched(const QWidget *window) const
    {
        return m_window ? window == m_window : window->objectName() == QLatin1String("Form2");
    }

    const QWidget *m_window;
    bool m_queued = false;
    bool m_painted = false;
};

qint64 waitForPaint(const PaintWatch &watch, const QElapsedTimer &timer)
{
    while (!watch.painted())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return timer.nsecsElapsed();
}

template <typename Widget> Widget *child(const MainWindow &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QString::fromLatin1(name));
    if (!widget || !widget->isVisible()) {
        std::fprintf(stderr, "%s is not there\n", name);
        std::exit(1);
    }
    return widget;
}

void click(const MainWindow &window, const char *name)
{
    auto *button = child<QPushButton>(window, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// One pick in the drop-down: open it on its arrow, go to the entry with the keys, Enter.
void pickInDropDown(const MainWindow &window, const char *name, int index)
{
    auto *list = child<PickList>(window, name);
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = true;
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *view = list->view();
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    if (list->currentIndex() != index) {
        std::fprintf(stderr, "could not pick entry %d of %s\n", index, name);
        std::exit(1);
    }
}

// One key press in a list's field moves its pick by one entry: exactly one piece.
void pickNeighbour(const MainWindow &window, const char *name)
{
    auto *list = child<PickList>(window, name);
    list->setFocus(Qt::TabFocusReason);
    const bool atEnd = list->currentIndex() == list->count() - 1;
    QTest::keyClick(QApplication::focusWidget(), atEnd ? Qt::Key_Up : Qt::Key_Down);
}

// Target "Form1.Caption =", full weekday name, ordinal day, genitive month, year with "Года".
void composeWorkedExample(MainWindow &window)
{
    pickInDropDown(window, "Combo1", 0);
    pickInDropDown(window, "Combo3", 3);
    click(window, "Command1");
    pickInDropDown(window, "Combo6", 1);
    click(window, "Command1");
    pickInDropDown(window, "Combo4", 2);
    click(window, "Command1");
    pickInDropDown(window, "Combo5", 3);
}

// The user empties the preview box now and then: it only grows otherwise, and a line edit lays
// out its whole text on every change, which would make composing quadratic. The preview does
// not feed the function text.
void clearPreview(const MainWindow &window)
{
    auto *preview = child<QLineEdit>(window, "Text1");
    preview->setFocus(Qt::TabFocusReason);
    QTest::keyClick(preview, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(preview, Qt::Key_Delete);
}

// The pieces go round the four style lists and the two insert buttons.
void composeManyPieces(MainWindow &window, int pieces)
{
    pickInDropDown(window, "Combo1", 0);
    const char *lists[] = {"Combo3", "Combo6", "Combo4", "Combo5"};
    for (int i = 0; i < pieces; ++i) {
        if (i % 500 == 499)
            clearPreview(window);
        if (i > 0)
            click(window, "Command1");
        const int kind = i % 6;
        if (kind < 4)
            pickNeighbour(window, lists[kind]);
        else
            click(window, kind == 4 ? "Command2" : "Command3");
    }
}

struct Sample
{
    double generateMs;
    double bareMs;
    qsizetype characters;
};

Sample measureOnce(const std::function<void(MainWindow &)> &compose)
{
    NoLinks links;
    MainWindow window(QDate(2005, 11, 20), QLocale(QLocale::Russian, QLocale::Russia), links);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the main window did not become active\n");
    compose(window);

    Sample sample{};
    {
        PaintWatch watch(nullptr);
        QElapsedTimer timer;
        timer.start();
        click(window, "Command4");
        sample.generateMs = double(waitForPaint(watch, timer)) / 1e6;
    }
    // The same text again (the composition is as Generate left it), in the code box's font.
    const QString text = assembleFunction(window.composition());
    sample.characters = text.size();
    const QFont codeFont =
        window.resultWindow()->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->font();
    {
        QElapsedTimer timer;
        timer.start();
        QPlainTextEdit bare;
        bare.setFont(codeFont);
        bare.setLineWrapMode(QPlainTextEdit::NoWrap);
        bare.resize(640, 450);
        bare.setPlainText(text);
        PaintWatch watch(&bare);
        bare.show();
        sample.bareMs = double(waitForPaint(watch, timer)) / 1e6;
    }
    window.resultWindow()->close();
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char *name, const std::function<void(MainWindow &)> &compose, int repetitions)
{
    std::vector<double> generate;
    std::vector<double> bare;
    qsizetype characters = 0;
    for (int i = 0; i < repetitions; ++i) {
        const Sample sample = measureOnce(compose);
        generate.push_back(sample.generateMs);
        bare.push_back(sample.bareMs);
        characters = sample.characters;
    }
    std::printf("| %s | %lld | %d | %.2f | %.2f | %.2f |\n", name,
                static_cast<long long>(characters), repetitions, median(generate), median(bare),
                median(generate) / median(bare));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    std::printf("| Composition | Characters | Runs | Generate: click to painted (ms, median) | "
                "Bare text window, same text (ms, median) | Ratio |\n"
                "|---|---:|---:|---:|---:|---:|\n");
    report("worked example", composeWorkedExample, 15);
    report(
        "10,000 pieces", [](MainWindow &window) { composeManyPieces(window, 10000); }, 3);
    return 0;
}
