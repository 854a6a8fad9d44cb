/*
 * Builds a fixed help window of three boxed, word-wrapped paragraphs stacked top to bottom, with
 * any spare height left below them; loading it only keeps it above the program's other windows.
 */
#include "shell/screens/SupplierHelpWindow.h"

#include "widgets/screens/MakeTopmost.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace braidmere {

SupplierHelpWindow::SupplierHelpWindow(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Help with supplier screen."));
    // The paragraphs appear in this order, one per box; the loop below counts to the same fixed
    // three, so a paragraph added here also needs the loop bound and the array size changed.
    const QString texts[3] = {
        QStringLiteral("Add a new supplier to the database by clicking the add button at the bottom of the "
                       "screen. Then add categories. Then add Products/Services."),
        QStringLiteral("Edit the Supplier screen by clicking on the edit button on the bottom of the screen. "
                       "Edit textboxes and click save. You can edit products/services by directly editing "
                       "the grid. Click save when done. If you would like to delete a specific "
                       "product/service from the grid, place cursor over the blank area to the left of the "
                       "grid on the row that you want to delete. Highlight the entire row. Use the button( "
                       "X)."),
        QStringLiteral("To add a service/product to any supplier, first scroll to the supplier that you want "
                       "to add services/products to. Then click on the Add Products/Services buttons The "
                       "Supplier ID will already be entered for you."),
    };
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        auto* shape = new QFrame;
        // Object names count from one, so i + 1 turns the loop index 0, 1, 2 into "Shape1" to
        // "Shape3" and, below, "Label1" to "Label3".
        shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        shape->setFrameShape(QFrame::Box);
        auto* label = new QLabel(texts[i]);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setWordWrap(true);
        auto* inside = new QVBoxLayout(shape);
        inside->addWidget(label);
        layout->addWidget(shape);
    }
    // The stretch takes the leftover height, so when the window is taller than its text the boxes
    // stay packed at the top rather than spreading apart.
    layout->addStretch();
    resize(480, 320);
}

void SupplierHelpWindow::load() {
    MakeTopmost(*this);
}

} // namespace braidmere
