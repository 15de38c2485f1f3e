// SPDX-FileCopyrightText: 2026 The Chisloplet authors
// SPDX-License-Identifier: MIT

// Compiled into the start-up benchmark's programs only. When the first top-level window has
// been shown and painted, prints the monotonic clock in nanoseconds ("first-paint <ns>") and
// ends the process at once. It hooks in as a start-up function of the application object, so
// the program's own main() and windows stay exactly as they are in the normal build.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstPaintProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so the stamp comes after the whole window is painted and flushed.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::stamp, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void stamp()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        _exit(0);
    }
};

void installFirstPaintProbe()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintProbe)
