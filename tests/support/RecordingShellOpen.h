#pragma once

#include "core/ShellOpen.h"

#include <QList>

namespace braidmere::test {

// Records what the program asked the desktop to open, and opens nothing.
class RecordingShellOpen final : public ShellOpen {
public:
    bool open(const QUrl& url) override {
        m_opened << url;
        return m_succeeds;
    }
    const QList<QUrl>& opened() const { return m_opened; }
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }

private:
    QList<QUrl> m_opened;
    bool m_succeeds = true;
};

} // namespace braidmere::test
