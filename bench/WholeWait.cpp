/*
 * Times a step or a screen's opening as the whole wait until the event loop goes quiet. settle
 * runs rounds of posted and pending events, with an EventCount filter on the application to tell
 * whether a round delivered anything. step and open each settle first, untimed, then call
 * `started`, start the clock, run the input or command, and settle again, so the figure covers
 * everything the action caused.
 */
#include "WholeWait.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>

namespace braidmere::bench {

namespace {

// Counts every event the application delivers, so a round of the event loop that delivered none is known.
class EventCount : public QObject {
public:
    EventCount() { qApp->installEventFilter(this); }
    ~EventCount() override { qApp->removeEventFilter(this); }
    long long delivered = 0;

protected:
    // Returning false lets every event go on to its receiver; the filter only counts.
    bool eventFilter(QObject*, QEvent*) override {
        ++delivered;
        return false;
    }
};

// A step that is still causing events after this many rounds is taken to never end.
constexpr int kMostRounds = 10000;

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

QString WholeWait::notShownText(const QWidget& screen) {
    return QStringLiteral("%1 is not shown: a step on it would time no layout and no paint")
        .arg(screen.objectName().isEmpty() ? QString::fromLatin1(screen.metaObject()->className())
                                           : screen.objectName());
}

Result<void> WholeWait::settle() {
    EventCount count;
    // For example, a click whose repaint posts one more update takes three rounds: the click's
    // work, then the update, then an empty round that ends it.
    for (int round = 0; round < kMostRounds; ++round) {
        const long long before = count.delivered;
        QApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents);
        if (count.delivered == before)
            return success();
    }
    return Failure{QStringLiteral("the screen never settles: it keeps causing events")};
}

Result<double> WholeWait::step(QWidget& screen, const std::function<void()>& input,
                               const std::function<void()>& started) {
    // The check comes before any events are run, so a refused step runs nothing.
    if (!screen.isVisible())
        return Failure{notShownText(screen)};
    if (Result<void> before = settle(); !before)
        return Failure{before.error()};
    if (started)
        started();
    const auto start = std::chrono::steady_clock::now();
    input();
    if (Result<void> after = settle(); !after)
        return Failure{after.error()};
    return since(start);
}

Result<double> WholeWait::open(const std::function<QWidget*()>& command,
                               const std::function<void()>& started) {
    if (Result<void> before = settle(); !before)
        return Failure{before.error()};
    if (started)
        started();
    const auto start = std::chrono::steady_clock::now();
    QWidget* screen = command();
    if (Result<void> after = settle(); !after)
        return Failure{after.error()};
    // The clock stops before the checks, so the refusals are not part of the figure.
    const double ms = since(start);
    if (!screen)
        return Failure{QStringLiteral("the command opened no screen")};
    if (!screen->isVisible())
        return Failure{notShownText(*screen)};
    return ms;
}

} // namespace braidmere::bench
