#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

namespace braidmere::bench {

// The system's monotonic clock in nanoseconds: the clock the benchmarks' steady_clock reads, so a child's
// moments compare with the moment its parent started it.
inline long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Reports "<what> <nanoseconds>" on the standard output.
inline void report(const char* what, long long nanoseconds) {
    std::printf("%s %lld\n", what, nanoseconds);
    std::fflush(stdout);
}

// Reports "peak KB" with this process's own peak resident memory (VmHWM of /proc/self/status): the
// parent's figure for a child it spawned would count what the child inherited from it.
inline void reportPeakMemory() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            long long kilobytes = 0;
            if (std::sscanf(line, "VmHWM: %lld kB", &kilobytes) == 1) {
                report("peak", kilobytes);
                break;
            }
        }
        std::fclose(status);
    }
}

// Watches every paint of the application. Once the main window has painted, and again once a widget
// named `screen` (or inside one) has painted, calls the matching handler when that paint and its flush
// to the screen are over.
class PaintWatch : public QObject {
public:
    PaintWatch(QString screen, std::function<void()> mainPainted, std::function<void()> screenPainted)
        : m_screen(std::move(screen))
        , m_mainPainted(std::move(mainPainted))
        , m_screenPainted(std::move(screenPainted)) {
        qApp->installEventFilter(this);
    }

    // From now on a paint of the screen counts.
    void watchScreen() { m_watchingScreen = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!m_main && qobject_cast<QMainWindow*>(widget->window())) {
            m_main = true;
            QTimer::singleShot(0, this, m_mainPainted);
        } else if (m_watchingScreen && !m_opened && inScreen(widget)) {
            m_opened = true;
            QTimer::singleShot(0, this, m_screenPainted);
        }
        return false;
    }

private:
    bool inScreen(QWidget* widget) const {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (w->objectName() == m_screen)
                return true;
        }
        return false;
    }

    QString m_screen;
    std::function<void()> m_mainPainted;
    std::function<void()> m_screenPainted;
    bool m_main = false;
    bool m_watchingScreen = false;
    bool m_opened = false;
};

} // namespace braidmere::bench
