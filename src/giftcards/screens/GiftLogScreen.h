#pragma once

#include "core/Prompts.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class GiftCertificateList;
class RecordFrame;

// The gift certificate log over GiftCertificates, one record screen in two places: `GiftLog` ("Gift Card
// Log") beside the customer screen and `GiftLog2` ("Gift issue Log") beside the point-of-sale screen. Its
// "Enter?" credits the current certificate's sold amount to the gift total of the customer open on that
// screen: the total on file and the certificate's credit mark change together, once only, and the open
// screen shows the new total through its CustomerContext.
class GiftLogScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    // What differs between the two logs.
    struct Place {
        QString name;           // the given name
        QString caption;        // the window title
        QString customerScreen; // the screen whose customer is credited
        QString where;          // that screen in a message: "the POS screen"
        MessageRequest confirmation;
    };
    static const Place& customers();
    static const Place& pointOfSale();

    explicit GiftLogScreen(const Place& place, QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }
    const Place& place() const { return m_place; }

    // The note under "Enter?", and what the picture says.
    static QString enterNote();
    static MessageRequest reportsHint();
    static QString updateFailure();

    std::array<QLineEdit*, 7> txtFields;
    std::array<QLabel*, 7> lblLabels;
    QComboBox* cmbCustomer;
    QTableView* grdDataGrid;
    QPushButton* Command1; // "Enter?"
    QLabel* Label1;
    QToolButton* Picture1;

private:
    void pickCertificate(int row);
    void credit();
    void refuse(const QString& text);

    const Place& m_place;
    RecordFrame* m_frame;
    // Every certificate in the screen's order, read a page at a time as the list shows them; the rows
    // the grid holds are taken from the grid.
    GiftCertificateList* m_list;
};

} // namespace braidmere
