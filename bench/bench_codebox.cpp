// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// The result window's code box with a huge text: each user action, from its event to the window
// painted, against the same actions on a bare QPlainTextEdit of the code box's size, font and
// settings, in the same run. The text is pasted over the code (Ctrl+V), then the keys a user
// presses act on it. Shapes, sizes and runs in bench/README.md.
#include "actiontable.h"
#include "benchrequire.h"
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace chisloplet;
using namespace chisloplet::driver;
using namespace chisloplet::bench;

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
    return bench::msUntilPainted(PaintWatch(window, "qtooltip_label"), action);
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
    require(driver.performAll(steps({"pick TargetList 0", "click DateButton"})));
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

// The text every run of the column takes: N characters in lines of the given length.
Column column(qsizetype characters, qsizetype lineLength, int runs)
{
    return {std::to_string(characters) + " in lines of " + std::to_string(lineLength), runs,
            [=] { return hugeText(characters, lineLength); }};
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
        columns.push_back(
            column(std::atoll(argv[i]), std::atoll(argv[i + 1]), std::atoi(argv[i + 2])));
    if (columns.empty())
        columns = {column(65'536, 80, 5), column(262'144, 80, 5), column(1'048'576, 80, 3),
                   column(70'000, 70'000, 3), column(210'000, 70'000, 3)};

    QFont font;
    QSize size;
    {
        WindowDriver driver;
        require(driver.performAll(steps({"pick TargetList 0", "click DateButton"})));
        require(driver.generate() != nullptr);
        font = driver.codeBox()->font();
        size = driver.codeBox()->size();
        driver.window().resultWindow()->close();
    }
    // One unmeasured round of each first: the glyphs drawn and the fonts' caches filled then
    // would otherwise count against whichever box comes first.
    const QString warmUp = columns.front().text();
    codeBoxHolds(warmUp);
    bareBox(warmUp, font, size);
    report("Code box", columns, codeBoxHolds);
    report("Bare QPlainTextEdit", columns,
           [&](const QString &text) { return bareBox(text, font, size); });
    return 0;
}
