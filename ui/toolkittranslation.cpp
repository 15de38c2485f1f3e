// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#include "toolkittranslation.h"

#include <QCoreApplication>

namespace chisloplet {

ToolkitTranslation::ToolkitTranslation()
{
    m_installed = m_translator.load(QStringLiteral(":/i18n/qtbase_ru.qm")) &&
                  QCoreApplication::installTranslator(&m_translator);
    if (!m_installed)
        qWarning("Qt's Russian texts are missing from the program; its menus stay in English");
}

ToolkitTranslation::~ToolkitTranslation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

} // namespace chisloplet
