// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The result window's code box with a huge text: each user action, from its event to the window
// painted, against the same actions on a bare QPlainTextEdit of the code box's size, font and
// settings, in the same run. The text is pasted over the code (Ctrl+V), then the keys a user
// presses act on it. Shapes, sizes and runs in bench/README.md.
#include "benchrequire.h"
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace chisloplet;
using namespace chisloplet::driver;
using chisloplet::bench::require;

namespace {

// Cyrillic words with spaces and digits in lines of the given length, CR LF between them.
QString hugeText(qsizetype characters, qsizetype lineLength)
{
    const QString words = QStringLiteral(" воскресенье двадцатое ноября 2005 года");
    QString text;
    text.reserve(characters + words.size());
    qsizetype inLine = 0;
    while (text.size() < characters) {
        if (inLine >= lineLength) {
            text += QStringLiteral("\r\n");
            inLine = 0;
            continue;
        }
        const qsizetype take = std::min(words.size(), lineLength - inLine);
        text += QStringView(words).first(take);
        inLine += take;
    }
    text.truncate(characters);
    return text;
}

// Until the window is painted, or the box's message that it is full.
double msUntilPainted(const QWidget *window, const std::function<void()> &action)
{
    PaintWatch watch(window, "qtooltip_label");
    QElapsedTimer timer;
    timer.start();
    action();
    return double(waitForPaint(watch, timer)) / 1e6;
}

// An action that changes nothing on screen: its own time.
double msOf(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

using Timings = std::vector<std::pair<std::string, double>>;

// The same keys for either box.
Timings timeTheKeys(QPlainTextEdit *box, const QString &text)
{
    const QWidget *window = box->window();
    QWidget *keys = box;
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        return [=] { QTest::keyClick(keys, k, modifiers); };
    };
    Timings timings;
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    timings.emplace_back("paste (Ctrl+V)",
                         msUntilPainted(window, key(Qt::Key_V, Qt::ControlModifier)));
    timings.emplace_back("Ctrl+End", msUntilPainted(window, key(Qt::Key_End, Qt::ControlModifier)));
    timings.emplace_back("type a letter", msUntilPainted(window, key(Qt::Key_X)));
    timings.emplace_back("Backspace", msUntilPainted(window, key(Qt::Key_Backspace)));
    timings.emplace_back("Page Up", msUntilPainted(window, key(Qt::Key_PageUp)));
    timings.emplace_back("Ctrl+Home",
                         msUntilPainted(window, key(Qt::Key_Home, Qt::ControlModifier)));
    timings.emplace_back("select all (Ctrl+A)",
                         msUntilPainted(window, key(Qt::Key_A, Qt::ControlModifier)));
    timings.emplace_back("copy (Ctrl+C)", msOf(key(Qt::Key_C, Qt::ControlModifier)));
    timings.emplace_back("Delete the selection", msUntilPainted(window, key(Qt::Key_Delete)));
    return timings;
}

Timings codeBoxHolds(const QString &text)
{
    WindowDriver driver;
    require(driver.performAll(steps({"pick Combo1 0", "click Command3"})));
    ResultWindow *result = driver.generate();
    require(result != nullptr);
    require(activate(result));
    Timings timings = timeTheKeys(driver.codeBox(), text);
    result->close();
    return timings;
}

Timings bareBox(const QString &text, const QFont &font, QSize size)
{
    QPlainTextEdit box;
    box.setFont(font);
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.resize(size);
    box.setPlainText(QStringLiteral("Private Function  Chisloplet()\r\nEnd Function\r\n"));
    box.show();
    require(activate(&box));
    return timeTheKeys(&box, text);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Column
{
    qsizetype characters;
    qsizetype lineLength;
    int runs;
};

void report(const char *title, const std::vector<Column> &columns,
            const std::function<Timings(const QString &)> &measure)
{
    std::vector<std::string> actions;
    std::vector<std::map<std::string, double>> medians;
    for (const Column &column : columns) {
        const QString text = hugeText(column.characters, column.lineLength);
        std::map<std::string, std::vector<double>> samples;
        for (int run = 0; run < column.runs; ++run) {
            for (const auto &[action, ms] : measure(text)) {
                if (std::find(actions.begin(), actions.end(), action) == actions.end())
                    actions.push_back(action);
                samples[action].push_back(ms);
            }
        }
        std::map<std::string, double> row;
        for (const auto &[action, values] : samples)
            row[action] = median(values);
        medians.push_back(row);
    }
    std::printf("\n### %s\n\n| Action (ms, median) |", title);
    for (const Column &column : columns)
        std::printf(" %lld in lines of %lld (%d runs) |", static_cast<long long>(column.characters),
                    static_cast<long long>(column.lineLength), column.runs);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < columns.size(); ++i)
        std::printf("---:|");
    std::printf("\n");
    for (const std::string &action : actions) {
        std::printf("| %s |", action.c_str());
        for (const auto &row : medians)
            std::printf(" %.1f |", row.at(action));
        std::printf("\n");
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A blinking cursor would paint on its own and end a timing early.
    QApplication::setCursorFlashTime(0);
    std::vector<Column> columns;
    for (int i = 1; i + 2 < argc; i += 3)
        columns.push_back({std::atoll(argv[i]), std::atoll(argv[i + 1]), std::atoi(argv[i + 2])});
    if (columns.empty())
        columns = {{65'536, 80, 5},
                   {262'144, 80, 5},
                   {1'048'576, 80, 3},
                   {70'000, 70'000, 3},
                   {210'000, 70'000, 3}};

    QFont font;
    QSize size;
    {
        WindowDriver driver;
        require(driver.performAll(steps({"pick Combo1 0", "click Command3"})));
        require(driver.generate() != nullptr);
        font = driver.codeBox()->font();
        size = driver.codeBox()->size();
        driver.window().resultWindow()->close();
    }
    // One unmeasured round of each first: the glyphs drawn and the fonts' caches filled then
    // would otherwise count against whichever box comes first.
    const QString warmUp = hugeText(columns.front().characters, columns.front().lineLength);
    codeBoxHolds(warmUp);
    bareBox(warmUp, font, size);
    report("Code box", columns, codeBoxHolds);
    report("Bare QPlainTextEdit", columns,
           [&](const QString &text) { return bareBox(text, font, size); });
    return 0;
}
