// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "actiontable.h"

#include "benchrequire.h"
#include "median.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace chisloplet::bench {

namespace control = driver::control;
using driver::Control;

namespace {

void clearPreview(driver::WindowDriver &driver)
{
    require(driver.typeInto(control::PreviewBox, QString()));
    auto *preview = driver.find<QLineEdit>(control::PreviewBox);
    QTest::keyClick(preview, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(preview, Qt::Key_Delete);
}

} // namespace

void composeManyPieces(driver::WindowDriver &driver, int pieces)
{
    require(driver.pickInView(control::TargetList, 0));
    const Control lists[] = {control::WeekdayList, control::DayList, control::MonthList,
                             control::YearList};
    for (int i = 0; i < pieces; ++i) {
        if (i % 500 == 499)
            clearPreview(driver);
        if (i > 0)
            require(driver.click(control::AddButton));
        const int kind = i % 6;
        if (kind < 4)
            require(driver.pickNeighbour(lists[kind]));
        else
            require(driver.click(kind == 4 ? control::OwnTextButton : control::DateButton));
    }
}

double msUntilPainted(driver::PaintWatch &&watch, const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return double(driver::waitForPaint(watch, timer)) / 1e6;
}

double msBareTextWindowShows(const QString &text, const QFont &font)
{
    QElapsedTimer timer;
    timer.start();
    QPlainTextEdit bare;
    bare.setFont(font);
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    bare.resize(640, 450);
    bare.setPlainText(text);
    driver::PaintWatch watch(&bare);
    bare.show();
    return double(driver::waitForPaint(watch, timer)) / 1e6;
}

Medians report(const char *title, const std::vector<Column> &columns,
               const std::function<Timings(const QString &)> &measure)
{
    std::vector<std::string> actions;
    Medians medians;
    for (const Column &column : columns) {
        const QString text = column.text();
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
        std::printf(" %s (%d runs) |", column.heading.c_str(), column.runs);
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
    return medians;
}

} // namespace chisloplet::bench
