// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "printedphrase.h"

#include "assembly.h"
#include "catalogue.h"

#include <QHash>
#include <QVarLengthArray>

#include <optional>
#include <span>
#include <vector>

namespace chisloplet {

namespace {

// Visual Basic's numbering of the days for Weekday and WeekdayName: 1 is Sunday, 0 the system's
// first day; without the argument the count starts on Sunday.
constexpr int VbSunday = 1;
constexpr int VbUseSystemDayOfWeek = 0;

// The function that gives the character of a code: ChrW(n).
constexpr QStringView CharacterCode = u"ChrW";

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

// No call of the generated code takes more than three arguments.
using Arguments = QVarLengthArray<Value, 3>;

// Runs the few kinds of statement the generated function consists of: assignments of a variable
// or an array element, and the output statement. A statement is one line of the code or several,
// each but the last ending in the line continuation.
//
// A long composition's code is tens of thousands of terms: a term is read with no text made for
// its name, and a variable's text is appended from where it is kept.
class Interpreter
{
public:
    Interpreter(QDate date, const RunningSystemSettings &settings)
        : m_date(date), m_settings(settings)
    {
    }

    // Whether the statement was read to its end.
    bool runAssignment(std::span<const QString> statement)
    {
        start(statement, 0);
        const QStringView name = identifier();
        if (name.isEmpty())
            return false;
        std::optional<int> element;
        if (take(u'(')) {
            element = evaluate().text.toInt();
            if (!take(u')'))
                return false;
        }
        if (!take(u'='))
            return false;
        // Every variable of the function is a String: what it keeps is the value's text, and a
        // date's text still reads back as that date.
        if (element) {
            Value value = evaluate();
            variable(name).elements[*element] = std::move(value);
            return atEnd();
        }
        // Generator = Generator + ..., which gathers a long output statement: the text gathered
        // so far grows in place.
        const Position rest = position();
        const bool addsToItself = identifier() == name && peek() == u'+';
        if (!addsToItself)
            go(rest);
        Value value = addsToItself ? joinedOnto(takeValue(name)) : evaluate();
        variable(name).value = std::move(value);
        return atEnd();
    }

    // The output statement's statements: where the pieces are gathered in Generator, those that
    // gather them, then the target's own, whose expression after the target is what prints.
    QString runOutputStatement(std::span<const QString> lines, qsizetype targetLength)
    {
        QString text;
        for (std::size_t first = 0; first < lines.size();) {
            std::size_t last = first;
            while (last + 1 < lines.size() && lines[last].endsWith(catalogue::LineContinuation))
                ++last;
            const std::span<const QString> statement = lines.subspan(first, last + 1 - first);
            first = last + 1;
            if (first == lines.size()) {
                start(statement, targetLength);
                do
                    appendTerm(text);
                while (take(u'+'));
            } else if (!runAssignment(statement)) {
                // Two pieces with no joiner between them (no composition the window builds):
                // what prints ends there, as it would in one long statement.
                const Variable *gathered = find(catalogue::GatheredText);
                return gathered ? gathered->value.text : QString();
            }
        }
        return text;
    }

private:
    struct Position
    {
        std::size_t line = 0;
        qsizetype at = 0;
    };

    // A variable of the function, or an array: the function has a dozen at most, so they are
    // looked up one by one, by the name as the code writes it.
    struct Variable
    {
        QString name;
        Value value;
        QHash<int, Value> elements;
    };

    Variable *find(QStringView name)
    {
        for (Variable &variable : m_variables) {
            if (variable.name == name)
                return &variable;
        }
        return nullptr;
    }

    Variable &variable(QStringView name)
    {
        if (Variable *found = find(name))
            return *found;
        return m_variables.emplace_back(Variable{name.toString(), {}, {}});
    }

    Value takeValue(QStringView name)
    {
        Variable *found = find(name);
        return found ? std::exchange(found->value, {}) : Value{};
    }

    void start(std::span<const QString> statement, qsizetype at)
    {
        m_statement = statement;
        go({0, at});
    }

    Position position() const { return {m_line, m_at}; }

    void go(Position position)
    {
        m_line = position.line;
        m_code = m_statement[m_line];
        m_at = position.at;
    }

    QChar peek()
    {
        skipSpaces();
        return m_at < m_code.size() ? m_code[m_at] : QChar();
    }

    bool atEnd()
    {
        skipSpaces();
        return m_line + 1 == m_statement.size() && m_at == m_code.size();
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
        // Mostly there is nothing to skip: not at a space, a comment or a line's last character.
        if (m_at + 1 < m_code.size() && m_code[m_at] != u' ' && m_code[m_at] != u'\'')
            return;
        for (;;) {
            while (m_at < m_code.size() && m_code[m_at] == u' ')
                ++m_at;
            // The statement goes on in the next line.
            if (m_line + 1 < m_statement.size() && m_at > 0 && m_at + 1 == m_code.size() &&
                m_code.sliced(m_at - 1) == catalogue::LineContinuation) {
                go({m_line + 1, 0});
                continue;
            }
            break;
        }
        // A comment runs to the end of the line.
        if (m_at < m_code.size() && m_code[m_at] == u'\'')
            m_at = m_code.size();
    }

    QStringView identifier()
    {
        skipSpaces();
        const qsizetype start = m_at;
        while (m_at < m_code.size() && (m_code[m_at].isLetterOrNumber() || m_code[m_at] == u'_'))
            ++m_at;
        return m_code.sliced(start, m_at - start);
    }

    Value evaluate() { return joinedOnto(term()); }

    // What the joins after value make of it. Appended in place: a text of many pieces is a
    // long chain of joins.
    Value joinedOnto(Value value)
    {
        while (take(u'+')) {
            appendTerm(value.text);
            value.date = QDate();
        }
        return value;
    }

    // The output statement is one long chain of joins: its literals, character codes and
    // variables go straight into the text, with no value of their own.
    void appendTerm(QString &text)
    {
        if (peek() == u'"') {
            appendLiteral(text);
            return;
        }
        const QStringView name = identifier();
        if (isName(name, CharacterCode)) {
            if (const std::optional<char16_t> code = characterCode()) {
                text += QChar(*code);
                return;
            }
        } else if (peek() != u'(') {
            if (const Variable *found = find(name)) {
                text += found->value.text;
                return;
            }
        }
        text += term(name).text;
    }

    // After ChrW: (n) with n written out, read past; otherwise nothing is read.
    std::optional<char16_t> characterCode()
    {
        const Position start = position();
        if (take(u'(')) {
            const QStringView digits = identifier();
            bool isNumber = false;
            const int n = digits.toInt(&isNumber);
            if (isNumber && take(u')'))
                return char16_t(n);
        }
        go(start);
        return std::nullopt;
    }

    Value term()
    {
        if (peek() == u'"')
            return literal();
        return term(identifier());
    }

    // The term whose name was just read.
    Value term(QStringView name)
    {
        if (name.isEmpty()) {
            m_at = m_code.size(); // not code the function holds: nothing more is read
            return {};
        }
        if (name.front().isDigit())
            return {name.toString(), {}};
        Arguments arguments;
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
        appendLiteral(text);
        return {text, {}};
    }

    // A literal's text, its doubled quotes single, appended run by run.
    void appendLiteral(QString &text)
    {
        for (++m_at;;) {
            qsizetype quote = m_code.indexOf(QChar(u'"'), m_at);
            if (quote < 0)
                quote = m_code.size();
            text += m_code.sliced(m_at, quote - m_at);
            m_at = quote;
            if (quote + 1 >= m_code.size() || m_code[quote + 1] != u'"')
                break;
            text += u'"';
            m_at = quote + 2;
        }
        ++m_at;
    }

    // Visual Basic's names know no case. The functions' names are ASCII letters, so a letter
    // matches when it is the same with its case bit set; most names the code reads are its
    // variables, which the length tells apart at once.
    static bool isName(QStringView name, QStringView function)
    {
        if (name.size() != function.size())
            return false;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name[i].unicode();
            if (c > 0x7f || (c | 0x20) != (function[i].unicode() | 0x20))
                return false;
        }
        return true;
    }

    static int argument(const Arguments &arguments, qsizetype i, int absent)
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

    Value call(QStringView name, const Arguments &arguments)
    {
        // A name the function assigned is its own: none is a name of Visual Basic's.
        if (const Variable *found = find(name)) {
            return arguments.size() == 1 ? found->elements.value(arguments[0].text.toInt())
                                         : found->value;
        }
        const auto is = [&](QStringView function) { return isName(name, function); };
        if (is(u"Date") && arguments.isEmpty())
            return {m_settings.dateText, m_date};
        if (is(u"True"))
            return {QStringLiteral("True"), {}};
        if (is(u"False"))
            return {QStringLiteral("False"), {}};
        if (is(CharacterCode) && arguments.size() == 1)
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
        return {}; // a declared String that nothing assigned holds the empty text
    }

    QDate m_date;
    const RunningSystemSettings &m_settings;
    std::vector<Variable> m_variables;
    std::span<const QString> m_statement; // its lines
    std::size_t m_line = 0;
    QStringView m_code; // the line being read
    qsizetype m_at = 0;
};

} // namespace

QString printedPhrase(const CompositionState &state, QDate date,
                      const RunningSystemSettings &settings)
{
    // The code Generate writes: a year statement still waiting is delivered first.
    if (state.yearStatementPending()) {
        CompositionState generated = state;
        generated.deliverYearStatement();
        return printedPhrase(generated, date, settings);
    }
    Interpreter interpreter(date, settings);
    QString phrase;
    for (FunctionPart part : FunctionParts) {
        const QStringList lines = partLines(state, part);
        switch (part) {
        case FunctionPart::Statements:
        case FunctionPart::Arrays:
            for (const QString &line : lines)
                interpreter.runAssignment({&line, 1});
            break;
        case FunctionPart::Output:
            phrase = interpreter.runOutputStatement({lines.constData(), std::size_t(lines.size())},
                                                    state.outputTarget().size());
            break;
        case FunctionPart::Header:
        case FunctionPart::Declarations:
        case FunctionPart::Comment:
        case FunctionPart::End:
            break; // they assign nothing
        }
    }
    return phrase;
}

} // namespace chisloplet
