/*
 * Builds the standard record-screen controls around a caller's screen widget and wires them to a
 * RecordSession. The constructor creates the button and status strips, connects their clicks to
 * session operations, and connects the session's signals back to display slots. The screen then
 * binds its field boxes and optional grid, and load() loads the session and, if a grid was bound,
 * sets a RecordTableModel under a KindProxyModel on it. m_syncing marks changes the frame itself
 * makes to boxes and the grid, so their change signals are not passed back to the session. An
 * event filter on the screen and its widgets routes keys to the session, selects text on focus and
 * unloads on close.
 */
#include "shell/record/screens/RecordFrame.h"

#include "data/KindProxyModel.h"
#include "data/Schema.h"
#include "shell/helpers/screens/MakeTopmost.h"
#include "shell/record/RecordTableModel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>

namespace braidmere {

namespace {

// Buttons are parented to the strip, which owns and deletes them.
QPushButton* makeButton(QWidget* strip, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, strip);
    button->setObjectName(QLatin1String(name));
    // Enter in a field box must not press a strip button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* makeMoveButton(QWidget* strip, const char* name, QStyle::StandardPixmap icon,
                            const QString& tip) {
    // Move buttons show only an icon; the tip doubles as the accessible name, so they still carry
    // a readable label.
    QPushButton* button = makeButton(strip, name, QString());
    button->setIcon(strip->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace

RecordFrame::RecordFrame(QWidget& screen, RecordSource source, RecordChoices choices)
    : QObject(&screen)
    , m_screen(screen)
    , m_session(std::move(source), std::move(choices)) {
    const RecordChoices& chosen = m_session.choices();

    picButtons = new QWidget(&screen);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    cmdAdd = makeButton(picButtons, "cmdAdd", QStringLiteral("&Add"));
    // Update's caption comes from the screen's choices; the other captions are fixed, with &
    // marking each button's Alt shortcut letter.
    cmdUpdate = makeButton(picButtons, "cmdUpdate", chosen.updateCaption);
    cmdEdit = makeButton(picButtons, "cmdEdit", QStringLiteral("&Edit"));
    cmdCancel = makeButton(picButtons, "cmdCancel", QStringLiteral("&Cancel"));
    cmdDelete = makeButton(picButtons, "cmdDelete", QStringLiteral("&Delete"));
    cmdRefresh = makeButton(picButtons, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdClose = makeButton(picButtons, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout(picButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Update and Cancel stand where Add and Edit stand; only one pair shows at a time.
    for (QPushButton* b : {cmdAdd, cmdUpdate, cmdEdit, cmdCancel, cmdDelete, cmdRefresh, cmdClose})
        buttons->addWidget(b);
    buttons->addStretch();

    picStatBox = new QWidget(&screen);
    picStatBox->setObjectName(QStringLiteral("picStatBox"));
    cmdFirst = makeMoveButton(picStatBox, "cmdFirst", QStyle::SP_MediaSkipBackward, tr("First"));
    cmdPrevious = makeMoveButton(picStatBox, "cmdPrevious", QStyle::SP_MediaSeekBackward, tr("Previous"));
    lblStatus = new QLabel(picStatBox);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameShape(QFrame::StyledPanel);
    lblStatus->setFrameShadow(QFrame::Sunken);
    cmdNext = makeMoveButton(picStatBox, "cmdNext", QStyle::SP_MediaSeekForward, tr("Next"));
    cmdLast = makeMoveButton(picStatBox, "cmdLast", QStyle::SP_MediaSkipForward, tr("Last"));
    auto* status = new QHBoxLayout(picStatBox);
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(cmdFirst);
    status->addWidget(cmdPrevious);
    status->addWidget(lblStatus, 1);
    status->addWidget(cmdNext);
    status->addWidget(cmdLast);

    // Each strip is shown or hidden according to the choices; Update and Cancel start hidden,
    // matching browse mode.
    picButtons->setVisible(chosen.showButtons);
    picStatBox->setVisible(chosen.showStatus);
    cmdUpdate->hide();
    cmdCancel->hide();

    connect(cmdAdd, &QPushButton::clicked, &m_session, &RecordSession::add);
    connect(cmdEdit, &QPushButton::clicked, &m_session, &RecordSession::edit);
    connect(cmdUpdate, &QPushButton::clicked, &m_session, &RecordSession::update);
    connect(cmdCancel, &QPushButton::clicked, &m_session, &RecordSession::cancel);
    connect(cmdDelete, &QPushButton::clicked, &m_session, &RecordSession::remove);
    connect(cmdRefresh, &QPushButton::clicked, &m_session, &RecordSession::refresh);
    connect(cmdClose, &QPushButton::clicked, &m_session, &RecordSession::close);
    connect(cmdFirst, &QPushButton::clicked, &m_session, &RecordSession::first);
    connect(cmdPrevious, &QPushButton::clicked, &m_session, &RecordSession::previous);
    connect(cmdNext, &QPushButton::clicked, &m_session, &RecordSession::next);
    connect(cmdLast, &QPushButton::clicked, &m_session, &RecordSession::last);

    // Session signals drive the display: a new current row refills every box and the grid
    // selection, a single changed field refreshes only its boxes, and a change to the rows reloads
    // the grid.
    connect(&m_session, &RecordSession::currentChanged, this, &RecordFrame::showRow);
    connect(&m_session, &RecordSession::fieldChanged, this, &RecordFrame::showField);
    connect(&m_session, &RecordSession::modeChanged, this, &RecordFrame::setBrowseMode);
    connect(&m_session, &RecordSession::statusChanged, lblStatus, &QLabel::setText);
    connect(&m_session, &RecordSession::rowsChanged, this, &RecordFrame::reloadGrid);
    connect(&m_session, &RecordSession::beeped, this, [] { QApplication::beep(); });
    // closeRequested closes the screen, and the Close event the filter then sees leads to
    // unload().
    connect(&m_session, &RecordSession::closeRequested, &m_screen, &QWidget::close);

    // Each opening starts afresh: the screen goes when it closes.
    m_screen.setAttribute(Qt::WA_DeleteOnClose);
    // The screen is always filtered, whatever the choices, so its Close event reaches unload().
    m_screen.installEventFilter(this);
}

RecordFrame::~RecordFrame() = default;

void RecordFrame::addBinding(QWidget& box, const QString& column) {
    m_bindings.append({&box, column});
    if (m_session.choices().keyPreview)
        watchKeys(box);
    if (m_session.choices().selectTextOnFocus)
        box.installEventFilter(this);
    // The box is filled with the current row's text at once, so a box bound after load() still
    // shows that row.
    setBoxText(box, m_session.text(column));
}

void RecordFrame::bind(QLineEdit& box, const QString& column) {
    // A table or column missing from the schema, or a width of zero or less, leaves the box
    // unlimited.
    if (const schema::Table* table = schema::findTable(m_session.source().table)) {
        if (const schema::Column* c = table->column(column); c && c->width > 0)
            box.setMaxLength(c->width);
    }
    addBinding(box, column);
    // Typed changes go to the session; changes made by setBoxText are skipped because it sets
    // m_syncing.
    connect(&box, &QLineEdit::textChanged, this, [this, column](const QString& text) {
        if (!m_syncing)
            m_session.setText(column, text);
    });
}

void RecordFrame::bind(QPlainTextEdit& box, const QString& column) {
    addBinding(box, column);
    // The box is captured by reference; the connection ends when either the box or the frame is
    // destroyed.
    connect(&box, &QPlainTextEdit::textChanged, this, [this, column, &box] {
        if (!m_syncing)
            m_session.setText(column, box.toPlainText());
    });
}

void RecordFrame::bindGrid(QTableView& grid, const QStringList& columns, const QStringList& captions) {
    m_grid = &grid;
    m_gridColumns = columns;
    m_gridCaptions = captions;
    // Single whole-row selection without editing, since choosing a grid row only picks which
    // record is current.
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m_session.choices().keyPreview)
        watchKeys(grid);
}

// Must follow the binds: the grid's models are made only here, from the columns and captions
// bindGrid stored.
bool RecordFrame::load(QSqlDatabase db) {
    if (m_session.choices().topmost)
        MakeTopmost(m_screen);
    // watchKeys walks the screen's existing children, so controls the screen built after the frame
    // was made are covered too.
    watchKeys(m_screen);
    const bool loaded = m_session.load(db);
    if (loaded && m_grid) {
        // Both models are children of the frame; the proxy takes each column's kind from the
        // session, in the same order as the grid's columns.
        m_gridRows =
            new RecordTableModel(m_session.cursor().queries(), db, m_gridColumns, m_gridCaptions, this);
        m_gridModel = new KindProxyModel(this);
        m_gridModel->setSourceModel(m_gridRows);
        for (int c = 0; c < m_gridColumns.size(); ++c)
            m_gridModel->setColumnKind(c, m_session.kind(m_gridColumns.at(c)));
        m_grid->setModel(m_gridModel);
        // The view's selection model exists only after setModel, so this connection must come
        // after it.
        connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) { gridRowChosen(current.row()); });
        // Selects the session's current row under m_syncing, so the selection is not reported back
        // as a choice.
        selectGridRow();
    }
    return loaded;
}

void RecordFrame::setBrowseMode(bool browse) {
    cmdAdd->setVisible(browse);
    cmdEdit->setVisible(browse);
    cmdUpdate->setVisible(!browse);
    cmdCancel->setVisible(!browse);
    cmdDelete->setVisible(browse);
    cmdClose->setVisible(browse);
    cmdRefresh->setVisible(browse);
    for (QPushButton* move : {cmdNext, cmdFirst, cmdLast, cmdPrevious})
        move->setEnabled(browse);
}

void RecordFrame::setBoxText(QWidget& box, const QString& text) {
    // m_syncing is saved and restored rather than cleared, so a nested sync leaves the outer flag
    // set.
    const bool was = std::exchange(m_syncing, true);
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        // Setting only a differing text avoids change signals and a moved caret for unchanged
        // values.
        if (line->text() != text)
            line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box)) {
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    }
    m_syncing = was;
}

void RecordFrame::showRow() {
    // A box destroyed since binding leaves a null QPointer and is skipped.
    for (const Binding& binding : std::as_const(m_bindings)) {
        if (binding.box)
            setBoxText(*binding.box, m_session.text(binding.column));
    }
    selectGridRow();
}

void RecordFrame::showField(const QString& column, const QString& text) {
    for (const Binding& binding : std::as_const(m_bindings)) {
        // Columns match ignoring case, so a box bound to "Name" takes a change reported for
        // "NAME".
        if (binding.box && binding.column.compare(column, Qt::CaseInsensitive) == 0) {
            setBoxText(*binding.box, text);
            // A cleaned text leaves the caret at its end.
            if (auto* line = qobject_cast<QLineEdit*>(binding.box.data()))
                line->setCursorPosition(int(line->text().size()));
        }
    }
}

void RecordFrame::reloadGrid() {
    if (!m_gridRows)
        return;
    // Any row change the grid reports during the reset is ignored through m_syncing; the session's
    // row is then selected again.
    const bool was = std::exchange(m_syncing, true);
    m_gridRows->reload();
    m_syncing = was;
    selectGridRow();
}

void RecordFrame::selectGridRow() {
    if (!m_grid || !m_gridModel || !m_grid->selectionModel())
        return;
    const bool was = std::exchange(m_syncing, true);
    // position is 1-based, with 0 or less meaning no current row; position 1 selects grid row 0.
    const qint64 position = m_session.position();
    // A position outside the grid's rows clears the selection rather than pointing past the model.
    if (position <= 0 || position > m_gridModel->rowCount()) {
        m_grid->selectionModel()->clear();
    } else {
        const QModelIndex index = m_gridModel->index(int(position - 1), 0);
        m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        m_grid->scrollTo(index);
    }
    m_syncing = was;
}

void RecordFrame::gridRowChosen(int row) {
    // Selections the frame makes itself, and a cleared current index (row -1), are ignored.
    if (m_syncing || !m_gridRows || row < 0)
        return;
    // The key is read now, from the pages as they are at the moment of the choice.
    const QVariant key = m_gridRows->keyAt(row);
    // Once the grid has finished changing its row: storing the row left may read the rows again. While a
    // row is pending, or when the row cannot be reached, the grid goes back to the current row.
    QTimer::singleShot(0, this, [this, key] {
        if (!key.isValid() || !m_session.moveTo(key))
            selectGridRow();
    });
}

void RecordFrame::watchKeys(QWidget& widget) {
    // The widget itself is always filtered, but its descendants only with key preview; widgets
    // added later are caught through ChildAdded.
    widget.installEventFilter(this);
    if (!m_session.choices().keyPreview)
        return;
    const auto children = widget.findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(this);
}

void RecordFrame::unload() {
    // Runs once, even when Close arrives more than once.
    if (std::exchange(m_unloaded, true))
        return;
    m_session.unload();
    // A busy pointer left by an interrupted operation must not outlive the screen.
    m_screen.unsetCursor();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // A child window of the main window goes with its screen.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(m_screen.parentWidget()))
        frame->deleteLater();
}

bool RecordFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Without key preview only the keys that reach the screen itself count.
        if (!m_session.choices().keyPreview && watched != &m_screen)
            return false;
        if (!m_session.isBrowsing())
            return key->key() == Qt::Key_Escape; // Esc must not close a screen in the middle of an edit
        // In browse mode the session decides whether it used the key; a used key stops here and
        // goes no further.
        return m_session.handleKey(key->key(), key->modifiers());
    }
    case QEvent::ChildAdded:
        if (m_session.choices().keyPreview) {
            // Each widget added under the screen is filtered too, so controls made after load()
            // still feed key preview.
            auto* added = static_cast<QChildEvent*>(event)->child();
            if (added->isWidgetType() && watched->isWidgetType() &&
                (watched == &m_screen || m_screen.isAncestorOf(static_cast<QWidget*>(watched))))
                watchKeys(*static_cast<QWidget*>(added));
        }
        return false;
    case QEvent::FocusIn:
        if (m_session.choices().selectTextOnFocus) {
            // Only line boxes select on focus; plain-text boxes keep the caret where it lands.
            if (auto* line = qobject_cast<QLineEdit*>(watched)) {
                // After the click that gave the focus has placed the caret.
                QTimer::singleShot(0, line, [line] {
                    // The caret goes to the start first, then the whole text is selected.
                    line->setCursorPosition(0);
                    line->selectAll();
                });
            }
        }
        return false;
    case QEvent::Close:
        // Only the screen's own Close unloads; returning false lets the close go ahead.
        if (watched == &m_screen)
            unload();
        return false;
    default:
        return false;
    }
}

} // namespace braidmere
