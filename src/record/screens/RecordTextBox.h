#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QValidator;

namespace braidmere {

// A one-line text box for a record screen's fields, which show another row at every move. Between edits
// it holds its text and draws it on a plain frame; while it has the focus a line edit of its own lies in
// it and takes the typing, so the caret, selection, clipboard, undo, context menu, input methods and a
// validator are a line edit's. Showing a row (showValue) lays out no text and says nothing; the text is
// given to the line edit only when the user comes to edit it. Changes the user makes and setText() are
// announced as a line edit announces them.
class RecordTextBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
public:
    explicit RecordTextBox(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // As a line edit's: cut to the maximum length, the caret at the end, the undo steps gone, announced.
    void setText(const QString& text);
    // A stored value shown as the record moves: the same as setText, without a word.
    void showValue(const QString& text);
    void clear() { setText(QString()); }

    int maxLength() const;
    void setMaxLength(int length);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    void setValidator(const QValidator* validator);
    const QValidator* validator() const;

    int cursorPosition() const;
    void setCursorPosition(int position);
    void selectAll();
    QString selectedText() const;

    // What the box shows of its text while it is not being edited (a card number masked to its last
    // digits); the text itself, which editing shows, is unchanged. None shows the text.
    void setShownForm(std::function<QString(const QString&)> form);
    QString shownText() const;

    // The line edit that takes the typing while the box has the focus; hidden otherwise.
    QLineEdit* editor() const { return m_editor; }
    bool isEditing() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void editingFinished();
    void returnPressed();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the line edit holds, less half a character its width left at the end (taken off it too).
    QString wholeCharacters(const QString& text);
    // The line edit holds the box's text (read in only when it changed since it last held it).
    void syncEditor();
    void beginEditing(Qt::FocusReason reason);
    void endEditing();
    // Sends the event to the line edit; what it leaves and passes back to the box goes on to the box's
    // parents.
    void sendToEditor(QEvent& event);
    void forward(QEvent* event);
    void forwardMouse(QMouseEvent* event);
    QRect textRect() const;

    QLineEdit* m_editor;
    QString m_text;
    std::function<QString(const QString&)> m_shownForm;
    bool m_editorStale = false; // the text changed while the line edit was hidden
    bool m_syncing = false;     // the line edit is being given the box's text
    bool m_forwarding = false;  // an event of the box's is with the line edit
};

} // namespace braidmere
