#pragma once

#include "platform/screens/ScreenHost.h"
#include "users/NavigationLock.h"

#include <QFile>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// What the tests of the users' windows share: a main window, and files read and written whole.
namespace braidmere::test {

// The main window, as far as the users' windows need it: the screens' owner, and the entries the
// managers window locks (each entry's last state, and the order of the calls).
class HostWindow : public QMainWindow, public ScreenHost, public NavigationLock {
public:
    HostWindow() { setCentralWidget(m_area); }
    QMdiSubWindow* addChild(QWidget* screen) override { return m_area->addSubWindow(screen); }
    QWidget* activeChild() const override {
        return m_area->activeSubWindow() ? m_area->activeSubWindow()->widget() : nullptr;
    }
    QWidget* hostWindow() override { return this; }

    void setEntriesEnabled(const QStringList& controls, bool enabled) override {
        for (const QString& control : controls)
            entries.insert(control, enabled);
        ++calls;
    }

    QHash<QString, bool> entries;
    int calls = 0;

private:
    QMdiArea* m_area = new QMdiArea(this);
};

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace braidmere::test
