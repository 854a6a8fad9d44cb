#pragma once

#include <QTextEdit>

namespace braidmere {

// The rich-text box of a document window ("rtfText"). Copy puts the selection on the clipboard as rich
// text (with HTML and plain text beside it), so pasting into another document window keeps its
// formatting; pasted rich text from other programs keeps its formatting too, and plain text that is
// rich-text markup is read as such.
class DocumentTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentTextBox(QWidget* parent = nullptr);

    static const QStringList& richTextFormats();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace braidmere
