// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTranslator>

namespace chisloplet {

// Qt's own texts in Russian, as the windows are: the context menus of the text boxes and the
// scroll bars, and whatever else the toolkit shows. The catalogue is built into the program, so
// the same holds where no Qt translations are installed. Installed while the object lives;
// needs the application object.
class ToolkitTranslation
{
public:
    ToolkitTranslation();
    ~ToolkitTranslation();
    ToolkitTranslation(const ToolkitTranslation &) = delete;
    ToolkitTranslation &operator=(const ToolkitTranslation &) = delete;

    bool isInstalled() const { return m_installed; }

    // The one translator that holds the catalogue, loaded on first use and kept for the run;
    // empty where the catalogue is missing. The command line uses it too.
    static QTranslator &catalogue();

private:
    bool m_installed = false;
};

} // namespace chisloplet
