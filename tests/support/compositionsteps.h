// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "compositionstate.h"

#include <QString>

namespace chisloplet::test {

// One operation of the composition written as text, for tables of cases: "target <n>" (entry
// n of the target list), "add", "weekday|month|year|day <index> <entry text>", "own <text>",
// "date <text>" and "deliver" (the year count's tick). Returns what the operation asked for.
inline Requests performStep(CompositionState &state, const QString &step)
{
    const QString operation = step.section(u' ', 0, 0);
    const QString rest = step.section(u' ', 1);
    const int index = step.section(u' ', 1, 1).toInt();
    const QString entry = step.section(u' ', 2);
    if (operation == u"target")
        return state.chooseTarget(CompositionState::targetChoices().value(index));
    if (operation == u"add")
        return state.addNext();
    if (operation == u"weekday")
        return state.pickWeekdayStyle(index, entry);
    if (operation == u"month")
        return state.pickMonthStyle(index, entry);
    if (operation == u"year")
        return state.pickYearStyle(index, entry);
    if (operation == u"day")
        return state.pickDayStyle(index, entry);
    if (operation == u"own")
        return state.insertOwnText(rest);
    if (operation == u"date")
        return state.insertDate(rest);
    if (operation == u"deliver")
        return state.deliverYearStatement();
    qFatal("unknown step: %s", qPrintable(step));
}

} // namespace chisloplet::test
