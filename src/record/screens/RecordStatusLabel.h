#pragma once

#include <QFrame>
#include <QString>

namespace braidmere {

// The status strip's "Record: N": a sunken panel that shows one line of text. Its text changes at every
// move, while its place is the strip's to give: a new text is painted where it stands, without asking
// the screen to lay itself out again as a label does for each new text.
class RecordStatusLabel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit RecordStatusLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace braidmere
