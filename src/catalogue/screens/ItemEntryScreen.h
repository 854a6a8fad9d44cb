#pragma once

#include "catalogue/CategoryList.h"
#include "core/Prompts.h"
#include "core/Result.h"

#include <QDialog>

#include <array>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class GridModel;

// The entry-only screens that add products (Products) and services (Form12): boxes for one new item,
// "&Update" that checks and stores it and begins the next one, "&Close" that drops what was typed since
// the last store, and a grid of the categories to look a number up in. Each store is one write; what
// failed keeps what was typed.
class ItemEntryScreen : public QDialog {
    Q_OBJECT
public:
    void load();

    std::array<QLineEdit*, 19> txtFields{};
    QTableView* DataGrid1;
    QPushButton* cmdUpdate;
    QPushButton* cmdCancel;

protected:
    ItemEntryScreen(const QString& name, const QString& caption, ItemKind categories,
                    const QString& gridCaption, QWidget* parent);

    // A shown box at a place of the two columns of boxes, with its caption; "Real" boxes take only the
    // keys of a number. Hidden boxes are made by the screen as needed.
    QLineEdit* addBox(int index, const QString& caption, int row, int column, bool real, int width = 0);
    // A small picture beside the boxes whose click shows a help message.
    QToolButton* addHelp(const char* name, MessageRequest message, int row, int column);
    // A fixed text beside the boxes.
    QLabel* addNote(const char* name, const QString& text, int row, int column, int span = 1);
    QLabel* addStar(const char* name, int row, int column);
    // Tab order once the boxes are placed: the boxes a person types in down each column, the columns
    // from left to right, then the help pictures in the same order, the grid and the buttons.
    void orderTabStops();
    // A check message: OK and Cancel, question icon; the answer changes nothing.
    static void sayCheck(const QString& text);
    // Empty tax boxes are stored as 0, and show it.
    void zeroEmptyTaxBoxes();
    // Empties the boxes for the next item.
    void clearBoxes();

    // Update's steps, the same for both entries: the warning of a box that is no number (said before the
    // checks and again once empty taxes are 0), the checks (the first that fails is said and stops it),
    // the store, then the note and the boxes emptied for the next item. A failed store keeps the boxes.
    void save();
    virtual std::optional<QString> numberWarning() const = 0;
    virtual Result<void> check() const = 0;
    virtual Result<qint64> store() const = 0;
    // Says why the store failed: its error, unless the screen says it in words of its own.
    virtual void storeFailed(const QString& error) const;
    virtual QString storedNote() const = 0;
    // The next item begun in the emptied boxes.
    virtual void beginNext() = 0;
    virtual QLineEdit* firstBox() const = 0;

    QGridLayout* m_boxes;

private:
    ItemKind m_categories;
    GridModel* m_categoryRows;
};

} // namespace braidmere
