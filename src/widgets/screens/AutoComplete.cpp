#include "widgets/screens/AutoComplete.h"

#include "core/AppContext.h"
#include "data/Connections.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace braidmere {

AutoComplete::AutoComplete(QObject* parent)
    : QObject(parent)
    , m_databasePathName(DatabasePath()) {}

AutoComplete::~AutoComplete() {
    closeConnection();
}

void AutoComplete::closeConnection() {
    if (m_connectionName.isEmpty())
        return;
    // The list holds the connection: it goes first.
    m_values = CompletionList();
    CloseReadOnlyConnection(m_connectionName);
    m_connectionName.clear();
}

void AutoComplete::setTheTextbox(QLineEdit* box) {
    if (m_box == box)
        return;
    if (m_box) {
        m_box->removeEventFilter(this);
        disconnect(m_box, nullptr, this, nullptr);
    }
    m_box = box;
    if (box) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &AutoComplete::complete);
    }
}

bool AutoComplete::Init() {
    // A connection of its own, read-only, kept while the box completes: each prefix is looked up on the
    // file as it stands, so names stored since show at once.
    closeConnection();
    m_connectionName = QStringLiteral("AutoComplete-%1").arg(quintptr(this), 0, 16);
    Result<CompletionList> read = Failure{};
    {
        // A file that does not open is said as the list says a closed connection: its error's number
        // and words.
        read = CompletionList::open(OpenReadOnlyConnection(m_connectionName, m_databasePathName), m_tableName,
                                    m_fieldName);
    }
    if (!read) {
        closeConnection();
        app().prompts().message({.text = read.error(),
                                 .title = QStringLiteral("Error!"),
                                 .buttons = PromptButton::Ok,
                                 .icon = PromptIcon::Warning});
        return false;
    }
    m_values = std::move(read).value();
    return true;
}

bool AutoComplete::CheckKey(int key) {
    m_lastKeyDeletes = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    return m_lastKeyDeletes;
}

bool AutoComplete::complete() {
    // Writing the completion changes the text again; that change is ours and needs no search.
    if (!m_box || m_completing)
        return false;
    const QString typed = m_box->text();
    if (m_lastKeyDeletes || typed.isEmpty())
        return false;
    const std::optional<QString> value = m_values.find(typed);
    if (!value)
        return false;
    m_completing = true;
    m_box->setText(*value);
    // The caret after the typed characters, the offered tail selected.
    m_box->setCursorPosition(int(value->size()));
    m_box->cursorBackward(true, int(value->size() - typed.size()));
    m_completing = false;
    return true;
}

bool AutoComplete::eventFilter(QObject* watched, QEvent* event) {
    // The type first: a box being destroyed still sends events, and comparing it with the box would
    // cast it to a line edit it no longer is.
    if (event->type() == QEvent::KeyPress && watched == m_box)
        CheckKey(static_cast<QKeyEvent*>(event)->key());
    return false;
}

} // namespace braidmere
