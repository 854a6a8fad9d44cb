#include "checkout/screens/CashDrawerKick.h"

#include "core/AppContext.h"
#include "core/SettingKeys.h"

#include <QSerialPort>

namespace braidmere {

namespace {

QByteArray bytes(std::initializer_list<unsigned char> codes) {
    QByteArray out;
    for (unsigned char c : codes)
        out.append(char(c));
    return out;
}

} // namespace

CashDrawerKick::CashDrawerKick() = default;

CashDrawerKick::~CashDrawerKick() = default;

const QList<QByteArray>& CashDrawerKick::series() {
    static const QList<QByteArray> codes{
        bytes({79}),                  // "O"
        bytes({65, 65}),              // "AA"
        bytes({65, 65}),              // "AA" again
        bytes({27, 112, 0, 64, 240}), // ESC p: pulse pin 2, 128 ms on, 480 ms off (Epson)
        bytes({27, 112, 0, 25, 250}), // ESC p: 50 ms on, 500 ms off
        bytes({27, 7, 10, 50, 7}),    // ESC BEL sets the drive pulse, BEL drives (Star)
        bytes({7}),                   // BEL again
        bytes({27, 7, 11, 55, 7}),    // ESC BEL with another pulse, then BEL
    };
    return codes;
}

bool CashDrawerKick::isPortOpen() const {
    return m_port && m_port->isOpen();
}

void CashDrawerKick::OpenDrawer() {
    if (!isPortOpen()) {
        m_port = std::make_unique<QSerialPort>();
        m_port->setPortName(app().settings().value(keys::CashDrawerPort));
        if (!m_port->open(QIODevice::WriteOnly)) {
            m_port.reset();
            return; // no port, or another program holds it
        }
    }
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setRequestToSend(true);
    m_port->setDataTerminalReady(true);
    for (const QByteArray& code : series())
        m_port->write(code);
    // Handed to the port's output; nothing waits for the drawer.
    m_port->flush();
}

} // namespace braidmere
