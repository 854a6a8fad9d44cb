#pragma once

#include "core/Result.h"

#include <QString>

#include <functional>

class QWidget;

namespace braidmere::bench {

// The whole wait a person has at a step on a screen: from the input event (a click or key sent to the
// real, shown screen) to the end of the last repaint it causes, with every event, timer due now, layout
// and paint between them. A step on a screen that is not shown when it starts is refused: nothing of it
// would be laid out or painted, so its figure would leave out what the person waits for.
class WholeWait {
public:
    // Runs the events left over from before (untimed), calls `started` (where a caller's clock starts),
    // sends the input, then runs every event it causes until none is left. The milliseconds from the
    // input to the end of the last event, or the refusal.
    static Result<double> step(QWidget& screen, const std::function<void()>& input,
                               const std::function<void()>& started = {});
    // A screen's opening: from the command (which returns the screen it opened) to the painted screen.
    // A command whose screen is not shown once its events are done is refused.
    static Result<double> open(const std::function<QWidget*()>& command,
                               const std::function<void()>& started = {});
    // Runs events until a round of them finds none: a step's work and every repaint it asked for. A screen
    // that keeps asking (an animation) never settles, which is a failure.
    static Result<void> settle();

    // The words of the refusal for a screen that is not shown.
    static QString notShownText(const QWidget& screen);
};

} // namespace braidmere::bench
