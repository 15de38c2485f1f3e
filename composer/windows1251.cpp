// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "windows1251.h"

#include <algorithm>

namespace chisloplet::windows1251 {

namespace {

constexpr char Replacement = '?';

struct Entry
{
    char16_t character;
    unsigned char byte;
};

// The upper half by character, for a binary search.
constexpr std::array<Entry, 127> sortedByCharacter()
{
    std::array<Entry, 127> entries{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] != Unmapped)
            entries[n++] = {UpperHalf[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(entries.begin(), entries.end(),
              [](Entry a, Entry b) { return a.character < b.character; });
    return entries;
}

constexpr std::array<Entry, 127> ByCharacter = sortedByCharacter();

static_assert(std::count(UpperHalf.begin(), UpperHalf.end(), Unmapped) == 1);
static_assert(std::adjacent_find(ByCharacter.begin(), ByCharacter.end(), [](Entry a, Entry b) {
                  return a.character == b.character;
              }) == ByCharacter.end());

} // namespace

std::optional<char> byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return char(u);
    const auto *found =
        std::lower_bound(ByCharacter.begin(), ByCharacter.end(), u,
                         [](Entry entry, char16_t value) { return entry.character < value; });
    if (found == ByCharacter.end() || found->character != u)
        return std::nullopt;
    return char(found->byte);
}

QByteArray toWindows1251(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(byteFor(c).value_or(Replacement));
    return bytes;
}

QString fromWindows1251(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char16_t u = b < 0x80 ? char16_t(b) : UpperHalf[b - 0x80];
        text.append(u == Unmapped ? QChar(QChar::ReplacementCharacter) : QChar(u));
    }
    return text;
}

} // namespace chisloplet::windows1251
