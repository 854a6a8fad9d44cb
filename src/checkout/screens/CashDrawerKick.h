#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

class QSerialPort;

namespace braidmere {

// OpenDrawer: kicks the cash drawer through the serial port named in the settings, at 9600 baud, no
// parity, 8 data bits, 1 stop bit, with RTS and DTR raised. One series of codes covers the Epson and Star
// receipt printers' drawer ports. The port opens at the first kick and stays open until the kick's owner
// (a ticket screen) goes. Nothing is ever reported: a missing or busy port never stops a sale or a
// receipt.
class CashDrawerKick {
public:
    CashDrawerKick();
    ~CashDrawerKick();
    CashDrawerKick(const CashDrawerKick&) = delete;
    CashDrawerKick& operator=(const CashDrawerKick&) = delete;

    // The eight writes of one kick, in order.
    static const QList<QByteArray>& series();

    void OpenDrawer();
    bool isPortOpen() const;

private:
    std::unique_ptr<QSerialPort> m_port;
};

} // namespace braidmere
