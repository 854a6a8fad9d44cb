#pragma once

#include <QListView>

namespace braidmere {

// The drop-down list of a box over a long list (fifty thousand customers' names): rows of one height,
// placed by arithmetic from the first row in sight, so the view keeps nothing for each row and asks the
// model only for the rows it shows. A plain list view lays every row out again after each change of its
// model, and a table keeps an entry for every row in its row header: over a long list either costs more
// than reading the rows in sight. The scroll bar counts rows (its value is the first row shown). Keys, the
// mouse, the wheel, typing the start of an entry and the accessible list work as in a list view.
class LongDropListView : public QListView {
    Q_OBJECT
public:
    explicit LongDropListView(QWidget* parent = nullptr);

    // The height of every row, from the list's font.
    int rowHeight() const;
    // The first row in sight, from 0.
    int firstRowShown() const;
    // The whole rows the list has room for (at least one).
    int rowsInSight() const;

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QSize viewportSizeHint() const override;

private:
    int rows() const;
    // The row at a height in the viewport, which may lie outside the model's rows.
    int rowAtY(int y) const;

    mutable int m_rowHeight = 0; // 0: measure again
    QPoint m_hover{-1, -1};      // where the pointer hovers, in the viewport
};

} // namespace braidmere
