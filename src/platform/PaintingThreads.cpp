/*
 * Sets the global thread pool to at most one thread.
 */
#include "platform/PaintingThreads.h"

#include <QThreadPool>

namespace braidmere {

void PaintOnOneHelperThread() {
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace braidmere
