// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "printedphrase.h"

#include "catalogue.h"

#include <QHash>
#include <QList>

#include <optional>

namespace chisloplet {

namespace {

// Visual Basic's numbering of the days for Weekday and WeekdayName: 1 is Sunday, 0 the system's
// first day; without the argument the count starts on Sunday.
constexpr int VbSunday = 1;
constexpr int VbUseSystemDayOfWeek = 0;

// A value of the generated code: its text, and the date it stands for where it is a date or a
// date's text (which Visual Basic reads back as that date).
struct Value
{
    QString text;
    QDate date;
};

Value number(int n)
{
    return {QString::number(n), {}};
}

// Runs the few kinds of line the generated function consists of: assignments of a variable or
// an array element, and the output statement's expression.
class Interpreter
{
public:
    Interpreter(QDate date, const RunTimeSettings &settings) : m_date(date), m_settings(settings) {}

    void runAssignment(QStringView line)
    {
        m_code = line;
        m_at = 0;
        const QString name = identifier();
        if (name.isEmpty())
            return;
        skipSpaces();
        std::optional<int> element;
        if (take(u'(')) {
            element = evaluate().text.toInt();
            if (!take(u')'))
                return;
        }
        if (!take(u'='))
            return;
        const Value value = evaluate();
        // Every variable of the function is a String: what it keeps is the value's text, and a
        // date's text still reads back as that date.
        if (element)
            m_arrays[name][*element] = value;
        else
            m_variables[name] = value;
    }

    QString evaluateExpression(QStringView code)
    {
        m_code = code;
        m_at = 0;
        return evaluate().text;
    }

private:
    QChar peek()
    {
        skipSpaces();
        return m_at < m_code.size() ? m_code[m_at] : QChar();
    }

    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    void skipSpaces()
    {
        while (m_at < m_code.size() && m_code[m_at] == u' ')
            ++m_at;
        // A comment runs to the end of the line.
        if (m_at < m_code.size() && m_code[m_at] == u'\'')
            m_at = m_code.size();
    }

    QString identifier()
    {
        skipSpaces();
        const qsizetype start = m_at;
        while (m_at < m_code.size() && (m_code[m_at].isLetterOrNumber() || m_code[m_at] == u'_'))
            ++m_at;
        return m_code.sliced(start, m_at - start).toString();
    }

    Value evaluate()
    {
        Value value = term();
        while (take(u'+'))
            value = {value.text + term().text, {}};
        return value;
    }

    Value term()
    {
        const QChar c = peek();
        if (c == u'"')
            return literal();
        const QString name = identifier();
        if (name.isEmpty()) {
            m_at = m_code.size(); // not code the function holds: nothing more is read
            return {};
        }
        if (name.front().isDigit())
            return {name, {}};
        QList<Value> arguments;
        if (take(u'(')) {
            if (!take(u')')) {
                do
                    arguments.append(evaluate());
                while (take(u','));
                take(u')');
            }
        }
        return call(name, arguments);
    }

    Value literal()
    {
        QString text;
        for (++m_at; m_at < m_code.size(); ++m_at) {
            if (m_code[m_at] == u'"') {
                if (m_at + 1 == m_code.size() || m_code[m_at + 1] != u'"')
                    break;
                ++m_at;
            }
            text += m_code[m_at];
        }
        ++m_at;
        return {text, {}};
    }

    static int argument(const QList<Value> &arguments, qsizetype i, int absent)
    {
        return i < arguments.size() ? arguments[i].text.toInt() : absent;
    }

    // Qt's day (1 = Monday) that Visual Basic's day number n means when counting from first.
    int qtDay(int n, int first) const
    {
        const int firstQt =
            first == VbUseSystemDayOfWeek ? int(m_settings.firstDayOfWeek) : (first + 5) % 7 + 1;
        return (firstQt - 1 + n - 1) % 7 + 1;
    }

    Value call(const QString &name, const QList<Value> &arguments)
    {
        const auto is = [&](QStringView function) {
            return name.compare(function, Qt::CaseInsensitive) == 0;
        };
        if (is(u"Date") && arguments.isEmpty())
            return {m_settings.dateText, m_date};
        if (is(u"True"))
            return {QStringLiteral("True"), {}};
        if (is(u"False"))
            return {QStringLiteral("False"), {}};
        if (is(u"ChrW") && arguments.size() == 1)
            return {QString(QChar(char16_t(arguments[0].text.toInt()))), {}};
        const QDate dateArgument = arguments.isEmpty() ? QDate() : arguments[0].date;
        if (is(u"Day"))
            return number(dateArgument.day());
        if (is(u"Month"))
            return number(dateArgument.month());
        if (is(u"Year"))
            return number(dateArgument.year());
        if (is(u"Weekday")) {
            const int first = argument(arguments, 1, VbSunday);
            for (int n = 1; n <= 7; ++n) {
                if (qtDay(n, first) == dateArgument.dayOfWeek())
                    return number(n);
            }
            return {};
        }
        if (is(u"WeekdayName")) {
            const int n = argument(arguments, 0, 0);
            if (n < 1 || n > 7)
                return {};
            const bool abbreviated = arguments.size() > 1 && arguments[1].text == u"True";
            const int day = qtDay(n, argument(arguments, 2, VbSunday));
            const auto &names =
                abbreviated ? m_settings.shortWeekdayNames : m_settings.weekdayNames;
            return {names[std::size_t(day - 1)], {}};
        }
        if (is(u"MonthName")) {
            const int n = argument(arguments, 0, 0);
            if (n < 1 || n > 12)
                return {};
            return {m_settings.monthNames[std::size_t(n - 1)], {}};
        }
        if (arguments.size() == 1)
            return m_arrays.value(name).value(arguments[0].text.toInt());
        // A declared String that nothing assigned holds the empty text.
        return m_variables.value(name);
    }

    QDate m_date;
    const RunTimeSettings &m_settings;
    QHash<QString, Value> m_variables;
    QHash<QString, QHash<int, Value>> m_arrays;
    QStringView m_code;
    qsizetype m_at = 0;
};

} // namespace

QString printedPhrase(const CompositionState &state, QDate date, const RunTimeSettings &settings)
{
    Interpreter interpreter(date, settings);
    for (const QString &line : state.statementLines().lines())
        interpreter.runAssignment(line);
    if (state.yearStatementPending())
        interpreter.runAssignment(state.statementSlot(catalogue::AssignGod));
    for (const QString &line : state.arrayLines().lines())
        interpreter.runAssignment(line);
    return interpreter.evaluateExpression(
        QStringView(state.outputStatement()).sliced(state.outputTarget().size()));
}

} // namespace chisloplet
