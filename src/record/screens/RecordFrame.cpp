#include "record/screens/RecordFrame.h"

#include "core/AppContext.h"
#include "data/KindProxyModel.h"
#include "data/Schema.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/FieldBindings.h"
#include "record/screens/MeasuredOnceHeader.h"
#include "record/screens/RecordStatusLabel.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/WindowedGridBar.h"
#include "widgets/screens/MakeTopmost.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QtDebug>

#include <climits>

namespace braidmere {

namespace {

QPushButton* makeMoveButton(QWidget* strip, const char* name, QStyle::StandardPixmap icon,
                            const QString& tip) {
    QPushButton* button = namedButton(strip, QLatin1String(name), QString());
    button->setIcon(strip->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace

RecordFrame::RecordFrame(QWidget& screen, RecordSource source, RecordChoices choices)
    : QObject(&screen)
    , m_screen(screen)
    , m_session(std::move(source), std::move(choices))
    , m_fields(new FieldBindings(m_session, this)) {
    const RecordChoices& chosen = m_session.choices();

    picButtons = named<QWidget>(&screen, QStringLiteral("picButtons"));
    cmdAdd = namedButton(picButtons, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdUpdate = namedButton(picButtons, QStringLiteral("cmdUpdate"), chosen.updateCaption);
    cmdEdit = namedButton(picButtons, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdCancel = namedButton(picButtons, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdDelete = namedButton(picButtons, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdRefresh = namedButton(picButtons, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
    cmdClose = namedButton(picButtons, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout(picButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Update and Cancel stand where Add and Edit stand; only one pair shows at a time.
    for (QPushButton* b : {cmdAdd, cmdUpdate, cmdEdit, cmdCancel, cmdDelete, cmdRefresh, cmdClose})
        buttons->addWidget(b);
    buttons->addStretch();

    picStatBox = named<QWidget>(&screen, QStringLiteral("picStatBox"));
    cmdFirst = makeMoveButton(picStatBox, "cmdFirst", QStyle::SP_MediaSkipBackward, tr("First"));
    cmdPrevious = makeMoveButton(picStatBox, "cmdPrevious", QStyle::SP_MediaSeekBackward, tr("Previous"));
    lblStatus = named<RecordStatusLabel>(picStatBox, QStringLiteral("lblStatus"));
    cmdNext = makeMoveButton(picStatBox, "cmdNext", QStyle::SP_MediaSeekForward, tr("Next"));
    cmdLast = makeMoveButton(picStatBox, "cmdLast", QStyle::SP_MediaSkipForward, tr("Last"));
    auto* status = new QHBoxLayout(picStatBox);
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(cmdFirst);
    status->addWidget(cmdPrevious);
    status->addWidget(lblStatus, 1);
    status->addWidget(cmdNext);
    status->addWidget(cmdLast);

    picButtons->setVisible(chosen.showButtons);
    picStatBox->setVisible(chosen.showStatus);
    cmdUpdate->hide();
    cmdCancel->hide();
    if (!chosen.offersAdd)
        cmdAdd->hide();

    connect(cmdAdd, &QPushButton::clicked, this, &RecordFrame::add);
    connect(cmdEdit, &QPushButton::clicked, &m_session, &RecordSession::edit);
    connect(cmdUpdate, &QPushButton::clicked, &m_session, &RecordSession::update);
    connect(cmdCancel, &QPushButton::clicked, &m_session, &RecordSession::cancel);
    connect(cmdDelete, &QPushButton::clicked, &m_session, &RecordSession::remove);
    connect(cmdRefresh, &QPushButton::clicked, this, &RecordFrame::refresh);
    connect(cmdClose, &QPushButton::clicked, &m_session, &RecordSession::close);
    connect(cmdFirst, &QPushButton::clicked, &m_session, &RecordSession::first);
    connect(cmdPrevious, &QPushButton::clicked, &m_session, &RecordSession::previous);
    connect(cmdNext, &QPushButton::clicked, &m_session, &RecordSession::next);
    connect(cmdLast, &QPushButton::clicked, &m_session, &RecordSession::last);

    connect(&m_session, &RecordSession::currentChanged, this, &RecordFrame::showRow);
    connect(&m_session, &RecordSession::rowRewritten, this, [this](const QVariant& key) {
        if (m_gridRows)
            m_gridRows->refreshRow(key);
    });
    connect(&m_session, &RecordSession::fieldChanged, m_fields, &FieldBindings::show);
    connect(&m_session, &RecordSession::modeChanged, this, [this](bool browse) {
        setBrowseMode(browse);
        updateEnabled();
    });
    connect(&m_session, &RecordSession::statusChanged, lblStatus, &RecordStatusLabel::setText);
    connect(&m_session, &RecordSession::rowsChanged, this, &RecordFrame::reloadGrid);
    connect(&m_session, &RecordSession::beeped, this, [] { QApplication::beep(); });
    connect(&m_session, &RecordSession::closeRequested, &m_screen, &QWidget::close);

    // Each opening starts afresh: the screen goes when it closes.
    m_screen.setAttribute(Qt::WA_DeleteOnClose);
    // The screen and what it holds so far; every widget it gains later is watched as it is added (see
    // eventFilter), so opening the screen watches nothing again.
    watchKeys(m_screen);
}

RecordFrame::~RecordFrame() = default;

void RecordFrame::watchBox(QWidget& box) {
    if (m_session.choices().keyPreview)
        watchKeys(box);
    if (m_session.choices().selectTextOnFocus)
        box.installEventFilter(this);
}

void RecordFrame::bind(QWidget& box, const QString& column) {
    m_fields->bind(box, column);
    watchBox(box);
}

void RecordFrame::bindRichText(QTextEdit& box, const QString& column) {
    m_fields->bindRichText(box, column);
    watchBox(box);
}

void RecordFrame::bindLookup(QComboBox& box, const QString& column, const LookupSource& lookup) {
    m_fields->bindLookup(box, column, lookup);
    watchBox(box);
}

DetailGrid& RecordFrame::bindDetail(QTableView& grid, const RecordSource& rows, const QString& link,
                                    const QStringList& columns, const QStringList& captions,
                                    const QString& recordColumn) {
    auto* detail = new DetailGrid(grid, rows, link, columns, captions, this);
    m_details.append({detail, recordColumn});
    return *detail;
}

void RecordFrame::bindGrid(QTableView& grid, const QStringList& columns, const QStringList& captions) {
    m_grid = &grid;
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m_session.choices().keyPreview)
        watchKeys(grid);

    // The grid is given its models as the screen is built, empty: the view and its headers set themselves
    // up once, here, and loading adds only the rows.
    MeasureHeadersOnce(grid);
    m_gridRows = new RecordTableModel(m_session.cursor(), columns, captions, this);
    // Before the view first sees the rows: it would keep an entry for each of them.
    m_gridRows->setWindowRows(kGridWindow);
    TellGridFailures(*m_gridRows, *this);
    m_gridModel = new KindProxyModel(this);
    m_gridModel->setSourceModel(m_gridRows);
    for (int c = 0; c < columns.size(); ++c)
        m_gridModel->setColumnKind(c, m_session.kind(columns.at(c)));
    grid.setModel(m_gridModel);
    setUpGridBar();
    connectGrid();
}

void RecordFrame::bindEditableGrid(QTableView& grid, const QStringList& columns,
                                   const QStringList& captions) {
    bindGrid(grid, columns, captions);
    m_editableGrid = true;
    m_gridRows->setEditable(true);
    grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    grid.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RecordFrame::setUpGridBar() {
    delete m_gridBar;
    m_gridBar = new WindowedGridBar(
        *m_grid, *m_gridRows, kGridWindow,
        [this](qint64 first) {
            const bool was = std::exchange(m_syncing, true);
            const bool moved = moveGridWindow(first);
            if (moved)
                selectGridRow(false);
            m_syncing = was;
            return moved;
        },
        [this] { return m_gridRows && m_grid && m_grid->model() == m_gridModel; });
}

QScrollBar* RecordFrame::gridScrollBar() const {
    return m_gridBar ? m_gridBar->bar() : nullptr;
}

void RecordFrame::updateGridBar() {
    if (m_gridBar)
        m_gridBar->update();
}

void RecordFrame::fitRowNumbers() {
    if (m_gridBar)
        m_gridBar->fitRowNumbers();
}

bool RecordFrame::moveGridWindow(qint64 first) {
    if (!m_gridRows->moveWindow(first))
        return false;
    // The rows' numbers changed with them.
    m_grid->verticalHeader()->viewport()->update();
    return true;
}

void RecordFrame::connectGrid() {
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridRowChosen(current.row()); });
}

bool RecordFrame::load() {
    if (m_session.choices().topmost)
        MakeTopmost(m_screen);
    // First again among the screen's own filters, as each opening has had it (its widgets keep theirs).
    m_screen.installEventFilter(this);
    if (Result<void> read = m_fields->readLookups(); !read)
        app().prompts().inform(read.error());
    for (const Detail& detail : std::as_const(m_details)) {
        if (Result<void> opened = detail.grid->open(); !opened) {
            qCritical().noquote() << opened.error();
            app().prompts().inform(opened.error());
        }
    }
    // A money box that would take its amount through a number is refused loudly in tests.
    if (app().strictChecks()) {
        if (Result<void> money = m_fields->checkMoneyBoxes(); !money) {
            qCritical().noquote() << money.error();
            app().prompts().inform(money.error());
            return false;
        }
    }
    // The grid takes its rows as the session announces them.
    const bool loaded = m_session.load().ok();
    updateEnabled();
    return loaded;
}

bool RecordFrame::add() {
    if (m_editableGrid && m_gridRows) {
        // In the grid: to the last row, then a new row below it to type into.
        if (!m_session.isBrowsing())
            return false;
        if (!m_session.last() && m_session.cursor().hasCurrent())
            return false; // said why; the new row goes below the last one or nowhere
        const int row = m_gridRows->beginNewRow();
        int column = 0;
        while (column + 1 < m_gridModel->columnCount() &&
               !(m_gridModel->flags(m_gridModel->index(row, column)) & Qt::ItemIsEditable))
            ++column;
        const bool was = std::exchange(m_syncing, true);
        m_grid->setCurrentIndex(m_gridModel->index(row, column));
        m_syncing = was;
        m_grid->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (!m_session.add())
        return false;
    // The user types next: into the first box that takes typing.
    if (QWidget* box = m_fields->firstTypingBox())
        box->setFocus(Qt::OtherFocusReason);
    return true;
}

bool RecordFrame::storeNewRow() {
    if (!m_gridRows || m_gridRows->newRow() < 0)
        return true;
    if (!m_gridRows->newRowTyped()) {
        m_gridRows->discardNewRow();
        return true;
    }
    Result<QVariant> key = m_gridRows->commitNewRow();
    if (!key) {
        app().prompts().inform(key.error());
        return false;
    }
    // Stored: it stays stored even if it cannot be shown as the current row (that was said).
    (void)m_session.moveTo(key.value());
    return true;
}

bool RecordFrame::closingGrid() {
    if (!m_gridRows || m_gridRows->newRow() < 0 || !m_gridRows->newRowTyped())
        return true;
    switch (m_session.choices().closeWithChanges) {
    case RecordChoices::CloseWithChanges::Save:
        return storeNewRow();
    case RecordChoices::CloseWithChanges::Discard:
        m_gridRows->discardNewRow();
        return true;
    case RecordChoices::CloseWithChanges::SaveOrAsk:
        // It has been said why the row could not be stored; the user may still close without it.
        if (storeNewRow())
            return true;
        if (app().prompts().message(m_session.choices().closeAnywayQuestion) != PromptButton::Yes)
            return false;
        m_gridRows->discardNewRow();
        return true;
    case RecordChoices::CloseWithChanges::Ask:
        break;
    }
    switch (app().prompts().message(m_session.choices().closeQuestion)) {
    case PromptButton::Yes:
        return storeNewRow();
    case PromptButton::No:
        m_gridRows->discardNewRow();
        return true;
    default:
        return false;
    }
}

void RecordFrame::refresh() {
    // Other screens may have added to the look-ups' lists.
    if (Result<void> read = m_fields->readLookups(); !read)
        app().prompts().inform(read.error());
    if (!m_editableGrid || !m_grid) {
        m_session.refresh();
        return;
    }
    // What was typed into the new row is stored, not read over.
    if (!storeNewRow())
        return;
    m_grid->setModel(nullptr);
    m_session.refresh();
    m_grid->setModel(m_gridModel);
    connectGrid();
    selectGridRow();
}

void RecordFrame::updateEnabled() {
    // Edit, Delete and Update need a row to work on; a new row counts.
    const bool row = m_session.cursor().hasCurrent() || m_session.isAdding();
    cmdEdit->setEnabled(row);
    cmdDelete->setEnabled(m_session.cursor().hasCurrent());
    cmdUpdate->setEnabled(row);
}

void RecordFrame::setBrowseMode(bool browse) {
    cmdAdd->setVisible(browse && m_session.choices().offersAdd);
    cmdEdit->setVisible(browse);
    cmdUpdate->setVisible(!browse);
    cmdCancel->setVisible(!browse);
    cmdDelete->setVisible(browse);
    cmdClose->setVisible(browse);
    cmdRefresh->setVisible(browse);
    for (QPushButton* move : {cmdNext, cmdFirst, cmdLast, cmdPrevious})
        move->setEnabled(browse);
}

void RecordFrame::showRow() {
    updateEnabled();
    m_fields->showAll();
    if (!std::exchange(m_chosenInGrid, false))
        selectGridRow();
    followDetails();
}

void RecordFrame::followDetails() {
    for (const Detail& detail : std::as_const(m_details)) {
        // A new row has no value to follow yet.
        const QVariant value = m_session.isAdding()            ? QVariant()
                               : detail.recordColumn.isEmpty() ? m_session.cursor().currentKey()
                                                               : m_session.value(detail.recordColumn);
        detail.grid->follow(value);
    }
}

void RecordFrame::reloadGrid() {
    if (!m_gridRows)
        return;
    const bool was = std::exchange(m_syncing, true);
    m_gridRows->reload();
    m_syncing = was;
    fitRowNumbers();
    selectGridRow();
}

void RecordFrame::selectGridRow(bool follow) {
    if (!m_grid || !m_gridModel || m_grid->model() != m_gridModel || !m_grid->selectionModel())
        return;
    const bool was = std::exchange(m_syncing, true);
    const qint64 position = m_session.position() - 1;
    int row = position >= 0 ? m_gridRows->rowOf(position) : -1;
    if (row < 0 && follow && position >= 0 && position < m_gridRows->totalRows()) {
        if (moveGridWindow(position - kGridWindow / 2))
            updateGridBar();
        row = m_gridRows->rowOf(position);
    }
    QItemSelectionModel* selection = m_grid->selectionModel();
    if (row < 0) {
        selection->clear();
    } else {
        const QModelIndex index = m_gridModel->index(row, 0);
        // A row clicked in the grid is current and selected already: selecting it again would only
        // repeat the selection's signals.
        const bool selected = selection->currentIndex().row() == row && selection->isRowSelected(row) &&
                              selection->selection().size() == 1;
        if (!selected)
            selection->setCurrentIndex(index,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // A grid not shown yet (a screen being opened) scrolls to its current row as it is shown: scrolling
        // now would lay it out first, for nothing.
        if (follow && m_grid->isVisible())
            m_grid->scrollTo(selected ? selection->currentIndex() : index);
    }
    m_syncing = was;
}

void RecordFrame::gridRowChosen(int row) {
    if (m_syncing || !m_gridRows || row < 0)
        return;
    const int typedRow = m_gridRows->newRow();
    if (typedRow >= 0 && row != typedRow) {
        // Leaving the new row stores it; refused, the grid goes back to it.
        QTimer::singleShot(0, this, [this] {
            if (!storeNewRow() && m_gridRows->newRow() >= 0) {
                const bool was = std::exchange(m_syncing, true);
                m_grid->setCurrentIndex(
                    m_gridModel->index(m_gridRows->newRow(), m_grid->currentIndex().column()));
                m_syncing = was;
            }
        });
        return;
    }
    if (row == typedRow)
        return;
    const QVariant key = m_gridRows->keyAt(row);
    const qint64 position = m_gridRows->positionOf(row) + 1;
    if (key.isValid() && m_session.isBrowsing() && !m_session.hasChanges()) {
        // Nothing to store on the way: the row is read now, as a click expects. The grid has made the
        // row current and selected and brought it into view itself: showing it selects nothing again.
        const bool was = std::exchange(m_chosenInGrid, true);
        const bool moved = m_session.moveTo(key, position).ok();
        m_chosenInGrid = was;
        if (!moved)
            QTimer::singleShot(0, this, [this] { selectGridRow(); });
        return;
    }
    // Once the grid has finished changing its row: storing the row left may read the rows again. While a
    // row is pending, or when the row cannot be reached, the grid goes back to the current row.
    QTimer::singleShot(0, this, [this, key, position] {
        if (!key.isValid() || !m_session.moveTo(key, position))
            selectGridRow();
    });
}

void RecordFrame::watchKeys(QWidget& widget) {
    widget.installEventFilter(this);
    if (!m_session.choices().keyPreview)
        return;
    const auto children = widget.findChildren<QWidget*>();
    for (QWidget* child : children)
        child->installEventFilter(this);
}

void RecordFrame::unload() {
    if (std::exchange(m_unloaded, true))
        return;
    m_session.unload();
    // A busy pointer left by an interrupted operation must not outlive the screen.
    m_screen.unsetCursor();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // A child window of the main window goes with its screen.
    if (QMdiSubWindow* frame = childWindowOf(m_screen))
        frame->deleteLater();
}

bool RecordFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Without key preview only the keys that reach the screen itself count.
        if (!m_session.choices().keyPreview && watched != &m_screen)
            return false;
        // A dialog the screen opens is a child of it but a window of its own: its keys are its own (Esc
        // cancels it even while the screen is adding).
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget != &m_screen && widget->window() != m_screen.window())
            return false;
        if (!m_session.isBrowsing())
            return key->key() == Qt::Key_Escape; // Esc must not close a screen in the middle of an edit
        return m_session.handleKey(key->key(), key->modifiers());
    }
    case QEvent::ChildAdded:
        if (m_session.choices().keyPreview) {
            auto* added = static_cast<QChildEvent*>(event)->child();
            if (added->isWidgetType() && watched->isWidgetType() &&
                (watched == &m_screen || m_screen.isAncestorOf(static_cast<QWidget*>(watched))))
                watchKeys(*static_cast<QWidget*>(added));
        }
        return false;
    case QEvent::FocusIn:
        if (m_session.choices().selectTextOnFocus) {
            if (auto* line = qobject_cast<QLineEdit*>(watched)) {
                // After the click that gave the focus has placed the caret.
                QTimer::singleShot(0, line, [line] {
                    line->setCursorPosition(0);
                    line->selectAll();
                });
            } else if (auto* text = qobject_cast<RecordTextBox*>(watched)) {
                QTimer::singleShot(0, text, [text] {
                    text->setCursorPosition(0);
                    text->selectAll();
                });
            }
        }
        return false;
    case QEvent::Close:
        if (watched != &m_screen || m_unloaded)
            return false;
        // What was typed is saved, dropped or asked about; the screen may refuse.
        if (!closingGrid() || !m_session.closing()) {
            event->ignore();
            return true;
        }
        unload();
        return false;
    default:
        return false;
    }
}

} // namespace braidmere
