// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Decodes its input into a run of composition operations, in any order and with any texts and
// indexes, and checks after every step the rules the composition and the function text keep.
// Where the pieces since the last target are own texts only, each behind a joiner, the printed
// phrase must be exactly those texts, as typed (line breaks as spaces).
//
// Input format, repeated until the input ends (a step cut short by the end still runs):
//   opcode byte (taken modulo the number of operations), then the step's arguments:
//   - target:  1 byte, the TargetChoices entry (modulo their number)
//   - index:   1 byte b; 0xF0 to 0xFF: a raw 4-byte little-endian int follows (any int);
//              otherwise b % 8 - 2, that is -2 to 5, around the tables' bounds
//   - text:    1 byte k, kind = k >> 6, n = k & 63:
//              0: n bytes of UTF-8 (invalid sequences allowed)
//              1: n UTF-16 code units, 2 bytes each (unpaired surrogates allowed)
//              2: 1 byte r, then n bytes of UTF-8 repeated 16 * (r + 1) times
//              3: one of the awkward texts below, by n
#include "assembly.h"
#include "catalogue.h"
#include "compositionrules.h"
#include "compositionstate.h"
#include "printedphrase.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace chisloplet;
using chisloplet::compositionrules::CompositionRules;
using chisloplet::compositionrules::Step;

namespace {

enum Operation : std::uint8_t {
    ChooseTarget,
    AddNext,
    PickWeekday,
    PickMonth,
    PickYear,
    PickDay,
    InsertOwnText,
    InsertDate,
    DeliverYear,
    EditPreview,
    Generate,
    OperationCount,
};

const QString &awkwardText(std::uint8_t n)
{
    static const QStringList texts = {
        QString(),
        QStringLiteral("\""),
        QStringLiteral("\"\""),
        QStringLiteral("\"\"\""),
        QStringLiteral("\r\n"),
        QStringLiteral("\r"),
        QStringLiteral("\n"),
        QStringLiteral("\n\r"),
        QString(QChar(u'\0')),
        QStringLiteral("\t"),
        QString(QChar(0xD800)),
        QString(QChar(0xDC00)),
        QString(QChar(0xDC00)) + QChar(0xD800),
        QStringLiteral("'"),
        QStringLiteral("' \"\r\n End Function"),
        QStringLiteral("Поле ввода своего текста"),
        QStringLiteral("20.11.2005"),
        QString(QChar(0x2028)) + QChar(0x85) + QChar(0xFEFF),
        QString(100000, u'"'),
        QString(70000, u'Ж'),
    };
    return texts[n % texts.size()];
}

class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_position >= m_size; }
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_position++]; }

    int index()
    {
        const std::uint8_t b = byte();
        if (b < 0xF0)
            return int(b % 8) - 2;
        std::uint32_t raw = 0;
        for (int shift = 0; shift < 32; shift += 8)
            raw |= std::uint32_t(byte()) << shift;
        return int(std::int32_t(raw));
    }

    QString text()
    {
        const std::uint8_t k = byte();
        const std::uint8_t n = k & 63;
        switch (k >> 6) {
        case 0:
            return utf8(n);
        case 1: {
            QString units;
            for (int i = 0; i < n && !atEnd(); ++i) {
                const std::uint8_t low = byte();
                units.append(QChar(char16_t(low | (byte() << 8))));
            }
            return units;
        }
        case 2: {
            const int repeats = 16 * (byte() + 1);
            return utf8(n).repeated(repeats);
        }
        default:
            return awkwardText(n);
        }
    }

private:
    QString utf8(std::size_t n)
    {
        n = std::min(n, m_size - std::min(m_position, m_size));
        const auto *start = reinterpret_cast<const char *>(m_data + m_position);
        m_position += n;
        return QString::fromUtf8(start, qsizetype(n));
    }

    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

QString asOneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

[[noreturn]] void fail(const QString &message, int step)
{
    std::fprintf(stderr, "Broken rule after step %d: %s\n", step, message.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    CompositionState state;
    CompositionRules rules(state);

    RunningSystemSettings settings;
    settings.weekdayNames.fill(QStringLiteral("день"));
    settings.shortWeekdayNames.fill(QStringLiteral("дн"));
    settings.monthNames.fill(QStringLiteral("месяц"));
    settings.dateText = QStringLiteral("22.12.2026");
    QString ownTexts;
    bool ownTextsOnly = true;
    QString checkedText;
    compositionrules::LineLimits checkedLimits{};
    QString checkedPhrase;

    for (int step = 1; !input.atEnd(); ++step) {
        Requests requests;
        Step kind = Step::Operation;
        QString functionText;
        switch (Operation(input.byte() % OperationCount)) {
        case ChooseTarget:
            requests = state.chooseTarget(
                catalogue::TargetChoices[input.byte() % catalogue::TargetChoices.size()]
                    .toString());
            kind = Step::NewTarget;
            ownTexts.clear();
            ownTextsOnly = true;
            break;
        case AddNext:
            requests = state.addNext();
            break;
        case PickWeekday: {
            ownTextsOnly = false;
            const int index = input.index();
            requests = state.pickWeekdayStyle(index, input.text());
            break;
        }
        case PickMonth: {
            ownTextsOnly = false;
            const int index = input.index();
            requests = state.pickMonthStyle(index, input.text());
            break;
        }
        case PickYear: {
            ownTextsOnly = false;
            const int index = input.index();
            requests = state.pickYearStyle(index, input.text());
            break;
        }
        case PickDay: {
            ownTextsOnly = false;
            const int index = input.index();
            requests = state.pickDayStyle(index, input.text());
            break;
        }
        case InsertOwnText: {
            const QString text = input.text();
            requests = state.insertOwnText(text);
            ownTexts += asOneLine(text);
            break;
        }
        case InsertDate:
            requests = state.insertDate(input.text());
            ownTextsOnly = false;
            break;
        case DeliverYear:
            requests = state.deliverYearStatement();
            break;
        case EditPreview:
            state.editPreview(input.text());
            kind = Step::PreviewEdit;
            break;
        case Generate: {
            GeneratedFunction generated = generateFunction(state);
            requests = generated.requests;
            functionText = std::move(generated.text);
            if (state.yearStatementPending())
                fail(QStringLiteral("Generate left the year statement pending"), step);
            break;
        }
        case OperationCount:
            break;
        }
        if (const QString failure = rules.check(state, requests, kind); !failure.isEmpty())
            fail(failure, step);
        if (!functionText.isNull()) {
            const auto limits = rules.piecesJoined() ? compositionrules::LineLimits::Kept
                                                     : compositionrules::LineLimits::NotRequired;
            // A Generate that gives the text already checked, under the same limits, is not
            // checked again: each check of a huge text costs as much as the first.
            if (functionText != checkedText || limits != checkedLimits) {
                if (const QString failure =
                        compositionrules::checkFunctionText(state, functionText, limits);
                    !failure.isEmpty())
                    fail(failure, step);
                checkedPhrase = printedPhrase(state, QDate(2026, 12, 22), settings);
                checkedText = std::move(functionText);
                checkedLimits = limits;
            }
            if (rules.piecesJoined() && ownTextsOnly && checkedPhrase != ownTexts)
                fail(QStringLiteral("the printed phrase is not the own texts as typed: ") +
                         checkedPhrase.left(200),
                     step);
        }
    }
    return 0;
}
