// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "helplinks.h"

#include <QUrlQuery>

namespace chisloplet::helplinks {

namespace {
constexpr QStringView EmailSubject = u"Письмо_из_программы";
} // namespace

QUrl emailTarget(const QString &shownAddress)
{
    QUrl target;
    target.setScheme(QStringLiteral("mailto"));
    target.setPath(shownAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Subject"), EmailSubject.toString());
    target.setQuery(query);
    return target;
}

} // namespace chisloplet::helplinks
