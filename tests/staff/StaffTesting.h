#pragma once

#include "data/Connections.h"
#include "data/DataTesting.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "staff/screens/StaffScreen.h"
#include "staff/screens/StaffScreens.h"
#include "support/HostedScreenCase.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QStringList>

namespace braidmere::test {

// The staff screens over a started database, registered, with a host window to open in.
class StaffScreenCase : public HostedScreenCase {
protected:
    void startStaff(const QStringList& statements = {}) { startHosted(statements, &registerStaffScreens); }
    static StaffScreen* open(const QString& name) {
        return qobject_cast<StaffScreen*>(registry().show(name));
    }
    static RecordTextBox* text(StaffScreen* screen, int box) {
        return qobject_cast<RecordTextBox*>(screen->box(box));
    }
    static QPlainTextEdit* memo(StaffScreen* screen, int box) {
        return qobject_cast<QPlainTextEdit*>(screen->box(box));
    }
    // A picture file of the case's folder.
    QString picture(const QString& name, QSize size, QColor colour = Qt::blue) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = homeFile(name);
        image.save(path, "BMP");
        return path;
    }
};

// An employee who passes every Save check, with this key, last name and Social Security number.
inline void addEmployee(int id, const QString& lastName, const QString& ss) {
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Employees (EmployeeID, EmployeeID1, LastName, FirstName, EmployeeSS, "
               "Dependents, PayRate, TypeRate, Married, Single) VALUES (?, ?, ?, 'Pat', ?, 1, 125000, "
               "'Hourly', 'Married', '')"),
           {id, QString::number(id), lastName, ss});
}

// A contractor who passes every Save check: a rate of $1,250.00.
inline void addContractor(int key, const QString& lastName, const QString& id, const QString& ss) {
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO BoothRental (RowKey, Contractor, LastName, FirstName, SocialSecurityNumber, "
               "RentalRate) VALUES (?, ?, ?, 'Lee', ?, 12500000)"),
           {key, id, lastName, ss});
}

} // namespace braidmere::test
