// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

#pragma once

#include "linkopener.h"
#include "mainwindow.h"
#include "picklist.h"
#include "resultwindow.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QUrl>

#include <memory>

class QAbstractButton;
class QLineEdit;

namespace chisloplet::test {

// Records the targets instead of starting a browser or a mail program.
class RecordingLinkOpener final : public LinkOpener
{
public:
    void open(const QUrl &target) override { targets.append(target); }
    QList<QUrl> targets;
};

// Sunday 20 November 2005 on a Russian system, whatever the machine says.
QDate pinnedDate();
QLocale pinnedLocale();

// Types text, any letters, as key presses into the widget.
void typeText(QWidget *widget, const QString &text);

// One main window per test, shown and active, driven through its real widgets.
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    MainWindow &window() { return *m_window; }
    RecordingLinkOpener &links() { return m_links; }

    // A widget of the main window (or, once generated, of the result window) by its name.
    template <typename Widget = QWidget> Widget *find(const char *name) const;
    PickList *list(const char *name) const { return find<PickList>(name); }
    bool isShown(const char *name) const;

    // Each returns false, after a test failure message, when the widgets did not let it happen.
    bool pickInView(const char *listName, int index);
    // One arrow key in the list's text field: each move of the selection is a pick.
    bool pressOnList(const char *listName, Qt::Key key);
    bool click(const char *widgetName);
    bool typeInto(const char *widgetName, const QString &text);

    // The road to the worked example's composition, every step through the widgets.
    bool composeWorkedExample();

private:
    RecordingLinkOpener m_links;
    std::unique_ptr<MainWindow> m_window;
};

template <typename Widget> Widget *MainWindowFixture::find(const char *name) const
{
    const QString objectName = QString::fromLatin1(name);
    if (m_window->objectName() == objectName)
        return qobject_cast<Widget *>(m_window.get());
    if (Widget *widget = m_window->findChild<Widget *>(objectName))
        return widget;
    if (ResultWindow *result = m_window->resultWindow()) {
        if (result->objectName() == objectName)
            return qobject_cast<Widget *>(result);
        return result->findChild<Widget *>(objectName);
    }
    return nullptr;
}

} // namespace chisloplet::test
