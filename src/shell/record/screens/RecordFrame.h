#pragma once

#include "data/Connections.h"
#include "shell/record/RecordChoices.h"
#include "shell/record/RecordSession.h"
#include "shell/record/RecordSource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace braidmere {

class KindProxyModel;
class RecordTableModel;

// The record-screen frame a screen is built on: the button strip `picButtons` (Add, Edit, Update, Cancel,
// Delete, Refresh, Close), the status strip `picStatBox` (First, Previous, the status label `lblStatus`,
// Next, Last), field boxes bound to columns, an optional grid of the rows, the keys, and the screen's
// close. The screen creates its own controls and layout, places the two strips, binds its boxes and grid,
// and calls load() from its own load. The operations are those of RecordSession, with the screen's
// choices.
//
// The screen is deleted when it closes (the next opening builds a fresh one): make it with new.
class RecordFrame : public QObject {
    Q_OBJECT
public:
    RecordFrame(QWidget& screen, RecordSource source, RecordChoices choices = {});
    ~RecordFrame() override;

    RecordSession& session() { return m_session; }
    QWidget& screen() { return m_screen; }

    // A field box showing and editing one column of the current row, through the column's kind. A text
    // column with a declared width limits the box to it.
    void bind(QLineEdit& box, const QString& column);
    void bind(QPlainTextEdit& box, const QString& column);
    // A grid of the rows (the given columns, captioned); choosing a row makes it current. Read-only.
    void bindGrid(QTableView& grid, const QStringList& columns, const QStringList& captions = {});
    // The grid's models once loaded: the rows as stored, and the same shown by their kinds.
    RecordTableModel* gridRows() const { return m_gridRows; }
    KindProxyModel* gridModel() const { return m_gridModel; }

    // Load: topmost when chosen, then the rows on the connection, showing the first.
    bool load(QSqlDatabase db = GetConnection());
    // Browse mode shows Add, Edit, Delete, Refresh and Close and enables the moves; edit mode shows Update
    // and Cancel in the places of Add and Edit and disables the moves. Nothing else changes.
    void setBrowseMode(bool browse);

    QWidget* picButtons;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdUpdate;
    QPushButton* cmdCancel;
    QPushButton* cmdDelete;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;
    QWidget* picStatBox;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QLabel* lblStatus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QPointer<QWidget> box;
        QString column;
    };
    void addBinding(QWidget& box, const QString& column);
    void showRow();
    void showField(const QString& column, const QString& text);
    void setBoxText(QWidget& box, const QString& text);
    void selectGridRow();
    void gridRowChosen(int row);
    void reloadGrid();
    void watchKeys(QWidget& widget);
    void unload();

    QWidget& m_screen;
    RecordSession m_session;
    QList<Binding> m_bindings;
    QPointer<QTableView> m_grid;
    QStringList m_gridColumns;
    QStringList m_gridCaptions;
    RecordTableModel* m_gridRows = nullptr;
    KindProxyModel* m_gridModel = nullptr;
    bool m_syncing = false;
    bool m_unloaded = false;
};

} // namespace braidmere
