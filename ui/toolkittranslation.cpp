// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "toolkittranslation.h"

#include <QCoreApplication>

namespace chisloplet {

QTranslator &ToolkitTranslation::catalogue()
{
    // The resource is stored uncompressed, so the translator reads it where it lies in the
    // program instead of unpacking a copy.
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/qtbase_ru.qm"));
    Q_UNUSED(loaded);
    return translator;
}

ToolkitTranslation::ToolkitTranslation()
{
    m_installed = !catalogue().isEmpty() && QCoreApplication::installTranslator(&catalogue());
    if (!m_installed)
        qWarning("Qt's Russian texts are missing from the program; its menus stay in English");
}

ToolkitTranslation::~ToolkitTranslation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&catalogue());
}

} // namespace chisloplet
