#pragma once

namespace braidmere {

// The numbered areas the user file grants. Guarded actions test one of them through HasAccess or
// RequireAccess (Auth.h); the captions are in Auth::PermissionName.
struct RightsArea {
    static constexpr int Manager = 1;
    static constexpr int Inventory = 2;
    static constexpr int Services = 3;
    static constexpr int Customers = 4;
    static constexpr int Employees = 5;
    static constexpr int Contractors = 6;
    static constexpr int Assets = 7;
    static constexpr int TimeClock = 8;
    static constexpr int Payroll = 9;
    static constexpr int Payables = 10;
    static constexpr int Ledger = 11;
    static constexpr int Report = 12;
    static constexpr int Backup = 13;
    static constexpr int Folders = 14;
    static constexpr int Corvanta = 15;
    static constexpr int SendEmail = 16;
    static constexpr int Tips = 17;
    static constexpr int Calculator = 18;
    static constexpr int AppointmentBook = 19;
    static constexpr int EmergencyDatabaseRepair = 20;
    static constexpr int Schedules = 21;
    static constexpr int CashDrawer = 22;
    static constexpr int ExitOption = 23;
    static constexpr int SubLoginScreens = 24;
    static constexpr int DeleteServicesPos = 25;
    static constexpr int DeleteProductsPos = 26;
    static constexpr int DeleteChildren = 27;
    static constexpr int DownloadUpdates = 28;
    static constexpr int SmsTextMessage = 29;
    static constexpr int RestrictApptBookDeletes = 30;
    static constexpr int RestrictRandomIdCreation = 31;
    static constexpr int RestrictFormulaDeletes = 32;
    static constexpr int RestrictAddingServicesToApptBook = 33;
    static constexpr int ReopenClosedTicket = 34;

    // Areas 1 to Count mean something; a user line may also name 0 and 35 to 50 (flags nothing tests).
    static constexpr int Count = 34;
    static constexpr int Highest = 50;
};

} // namespace braidmere
