#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace braidmere {

// One attachment of a message: its path as given, its file name, and whether the HTML body shows it.
struct MailAttachment {
    QString path;
    QString name;
    bool embedded = false;
};

// What a message is made of, as the mail sender holds it between its property writes and its send.
struct MailMessage {
    QString from;
    QString fromDisplayName;
    QString replyTo;
    QString subject;
    // Already prepared for SMTP (PrepareMessageText).
    QString message;
    bool hasEightBit = false;
    bool asHtml = false;
    QString contentBase;
    // 0 MIME, any other value uuencode.
    int encodeType = 0;
    int priority = 3;
    QString priorityWord;
    bool receipt = false;
    QStringList to;
    QStringList toNames;
    QStringList cc;
    QStringList ccNames;
    QStringList bcc;
    QList<MailAttachment> attachments;
    qint64 attachmentBytes = 0;
    qint64 attachmentNameChars = 0;

    // MIME with attachments: a multipart message.
    bool multipart() const { return encodeType == 0 && !attachments.isEmpty(); }
};

} // namespace braidmere
