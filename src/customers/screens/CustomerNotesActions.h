#pragma once

#include <QObject>

class QPushButton;

namespace braidmere {

class CustomerScreen;

// The notes' buttons on both customer screens: clearing them (behind "Restrict Formula Deletes", after a
// confirmation; the emptied notes are stored with the customer's other changes) and printing them; and the
// customer screen's printed record.
class CustomerNotesActions : public QObject {
    Q_OBJECT
public:
    explicit CustomerNotesActions(CustomerScreen& screen);

    void clearNotes();
    void printNotes();
    void printRecord();

    QPushButton* cmdFormulaCls;
    QPushButton* cmdFormulaPrint;

private:
    CustomerScreen& m_screen;
};

} // namespace braidmere
