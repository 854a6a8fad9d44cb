/*
 * Hands a valid URL to the desktop; an invalid one returns false.
 */
#include "platform/DesktopShellOpen.h"

#include <QDesktopServices>

namespace braidmere {

bool DesktopShellOpen::open(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace braidmere
