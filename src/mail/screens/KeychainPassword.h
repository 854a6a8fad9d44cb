#pragma once

#include <QObject>
#include <QString>

namespace braidmere {

// One password kept in the system keychain (the desktop's secret service) under the program's name,
// never in a file. Reading and writing answer later, by signal. Where no keychain answers, a password
// written is kept for this run of the program only, and read back from there.
class KeychainPassword : public QObject {
    Q_OBJECT
public:
    static inline const QString kService = QStringLiteral("Braidmere");

    explicit KeychainPassword(QString key, QObject* parent = nullptr);

    // Answers with passwordRead: the password kept, or "" when none is.
    void read();
    // Keeps the password ("" takes it out); answers with written.
    void write(const QString& password);

    // Whether a password kept for this run only has already been said to be so (said once a run).
    static bool sessionOnlyNoticeGiven();
    static void setSessionOnlyNoticeGiven();
    // Forgets what this run keeps without a keychain (tests).
    static void forgetSessionOnly();

Q_SIGNALS:
    void passwordRead(const QString& password);
    // `remembered`: the keychain holds it (or it was empty); false: it is kept for this run only.
    void written(bool remembered);

private:
    QString m_key;
};

} // namespace braidmere
