#pragma once

#include "core/Prompts.h"

#include <QList>
#include <QObject>
#include <QString>

class QAbstractButton;
class QWidget;

namespace braidmere {

class CustomerScreen;

// The side buttons of both customer screens that open the tools of other folders (the address book, the
// label export, mail, text messages, the children windows, the gift log and balances, the package balances,
// the reminders, the gift and package dialogs, certificate printing, the ticket finder), and the help
// pictures with their tips. A button that opens a screen is enabled exactly while that screen is registered;
// the opened screen reads and writes the customer through the screen's CustomerContext.
class CustomerSideButtons : public QObject {
    Q_OBJECT
public:
    explicit CustomerSideButtons(CustomerScreen& screen);

    // Where the screen places them: the browse panel, the customer tab and the checkout tab.
    enum class Place { Browse, CustomerTab, CheckoutTab };
    QList<QAbstractButton*> at(Place place) const;
    // The browse panel's buttons in a row of their own: the panel switches the row, and each button stays
    // off while its screen is not registered.
    QWidget* browseRow;

    void sendMail();

private:
    struct Button {
        QAbstractButton* button;
        Place place;
        QString screen; // empty: an action of its own (mail, help)
    };
    // A button that opens a screen (after checking the rights area, when it has one); without a screen, the
    // mail button.
    struct Opener {
        const char* name;
        const char* caption;
        const char* tip;
        Place place;
        QString screen; // none: the desk's mail button
        int area = 0;
    };
    static const QList<Opener>& deskOpeners();
    static const QList<Opener>& posOpeners();
    void addOpener(const Opener& row);
    void addHelp(const char* name, const QString& tip, Place place, const QString& title, PromptIcon icon,
                 const QString& text);
    void addButton(QAbstractButton* button, Place place, const QString& screen);
    // A small button: a picture (no caption) or a short caption.
    QAbstractButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                                const QString& tip);
    void updateEnabled();

    CustomerScreen& m_screen;
    QList<Button> m_buttons;
};

} // namespace braidmere
