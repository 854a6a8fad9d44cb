#pragma once

#include <QRect>
#include <QString>

// The one table of per-user settings: each key with its section, its name and its default.
// Screens read and write settings only through these keys (see Settings).
namespace braidmere {

template <class T>
struct SettingKey {
    const char* section;
    const char* name;
    T defaultValue;
};

namespace keys {

// Main window placement, in twips (15 to a pixel).
inline const SettingKey<int> MainLeft{"Settings", "MainLeft", 1000};
inline const SettingKey<int> MainTop{"Settings", "MainTop", 1000};
inline const SettingKey<int> MainWidth{"Settings", "MainWidth", 6500};
inline const SettingKey<int> MainHeight{"Settings", "MainHeight", 6500};
// Whether it was maximised when it closed; the four numbers above are then where it goes back to.
inline const SettingKey<bool> MainMaximized{"Settings", "MainMaximized", false};

inline const SettingKey<bool> ShowTipsAtStartup{"Options", "Show Tips at Startup", true};

// The week book's place (its frame's top left) and size in pixels, as it was last closed; none until then.
inline const SettingKey<QRect> WeekBookPlacement{"Settings", "WeekBook", QRect()};

// Built-in passwords, kept as settings with their old values as defaults.
inline const SettingKey<QString> DefaultPassword{"Security", "DefaultPassword", QStringLiteral("vexil")};
inline const SettingKey<QString> ManagerInitialPassword{"Security", "ManagerInitialPassword",
                                                        QStringLiteral("Quintrel")};

// The maker's addresses that the help, tips and toolbar entries open; empty until configured.
inline const SettingKey<QString> MakerWebPage{"Maker", "WebPage", QString()};
inline const SettingKey<QString> MakerOrderPage{"Maker", "OrderPage", QString()};
inline const SettingKey<QString> MakerSupportAddress{"Maker", "SupportAddress", QString()};
inline const SettingKey<QString> MakerStaffAddress{"Maker", "StaffAddress", QString()};
inline const SettingKey<QString> MakerPostalAddress{"Maker", "PostalAddress", QString()};

// Programs the Help menu and the About window start: the maker's updater (a file name in the program
// folder, or a full path) and a system-information program (none until configured).
inline const SettingKey<QString> UpdaterProgram{"Programs", "Updater", QStringLiteral("BraidmereUpdate")};
inline const SettingKey<QString> SystemInfoProgram{"Programs", "SystemInfo", QString()};

// The partial copy a backup is writing, while it writes: a backup cut short leaves it for the next
// start to remove.
inline const SettingKey<QString> BackupInProgress{"Backup", "Partial", QString()};
// The checkout's devices: the serial port the cash drawer is kicked through, and the receipt printer
// (empty: the installed printer the receipt finds by its model names).
#ifdef Q_OS_WIN
inline const SettingKey<QString> CashDrawerPort{"Devices", "CashDrawerPort", QStringLiteral("COM1")};
#else
inline const SettingKey<QString> CashDrawerPort{"Devices", "CashDrawerPort", QStringLiteral("/dev/ttyS0")};
#endif
inline const SettingKey<QString> ReceiptPrinter{"Devices", "ReceiptPrinter", QString()};

// The mail sender's own settings (a section of their own). Its property writes store them only while
// "PersistentSettings" is on, and a new sender loads them only then. The password is never stored.
inline const SettingKey<bool> MailPersistentSettings{"MailSettings", "PersistentSettings", false};
inline const SettingKey<QString> MailFrom{"MailSettings", "From", QString()};
inline const SettingKey<QString> MailFromDisplayName{"MailSettings", "FromDisplayName", QString()};
inline const SettingKey<QString> MailPop3Host{"MailSettings", "Pop3Host", QString()};
inline const SettingKey<QString> MailRemoteHost{"MailSettings", "RemoteHost", QString()};
inline const SettingKey<int> MailRemotePort{"MailSettings", "RemotePort", 25};
inline const SettingKey<int> MailSMTPHostValidation{"MailSettings", "SMTPHostValidation", 3};
inline const SettingKey<int> MailEmailValidation{"MailSettings", "EmailValidation", 1};
inline const SettingKey<int> MailConnectTimeout{"MailSettings", "ConnectTimeout", 40};
inline const SettingKey<int> MailMessageTimeout{"MailSettings", "MessageTimeout", 60};
inline const SettingKey<int> MailConnectRetry{"MailSettings", "ConnectRetry", 4};
inline const SettingKey<int> MailEncodeType{"MailSettings", "EncodeType", 0};
inline const SettingKey<QString> MailUsername{"MailSettings", "Username", QString()};
inline const SettingKey<bool> MailUseAuthentication{"MailSettings", "UseAuthentication", false};
inline const SettingKey<bool> MailUsePopAuthentication{"MailSettings", "UsePopAuthentication", false};
inline const SettingKey<int> MailMaxRecipients{"MailSettings", "MaxRecipients", 100};
// Whether the owner lets a mail password go over a connection that is not encrypted (a server that
// offers no STARTTLS, or a POP3 server without STLS). Off: such a send fails and says why.
inline const SettingKey<bool> MailAllowUnencryptedLogin{"MailSettings", "AllowUnencryptedLogin", false};
// Where the mail exchanger look-up finds the name servers and the machine's domain, and the port it asks
// them on.
inline const SettingKey<QString> MailResolverFile{"MailSettings", "ResolverFile",
                                                  QStringLiteral("/etc/resolv.conf")};
inline const SettingKey<int> MailDnsPort{"MailSettings", "DnsPort", 53};

// The text-message screen's mail server (section "SETTINGS"). Its password is kept in the system keychain,
// never here; "AUTH" is 1 when the server is marked as asking for a log-in.
inline const SettingKey<QString> SmsSmtpHost{"SETTINGS", "SMTPHost", QString()};
inline const SettingKey<QString> SmsUser{"SETTINGS", "USER", QString()};
inline const SettingKey<QString> SmsSender{"SETTINGS", "SENDER", QString()};
inline const SettingKey<int> SmsAuthentication{"SETTINGS", "AUTH", 0};

} // namespace keys
} // namespace braidmere
