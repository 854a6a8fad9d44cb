#pragma once

namespace braidmere {

// The numbered areas the user file grants. Guarded actions test one of them through Auth::HasAccess or
// Auth::RequireAccess; the captions are in Auth::PermissionName. The numbers are the ones the user file
// stores, so they never change.
enum class RightsArea : int {
    Manager = 1,
    Inventory = 2,
    Services = 3,
    Customers = 4,
    Employees = 5,
    Contractors = 6,
    Assets = 7,
    TimeClock = 8,
    Payroll = 9,
    Payables = 10,
    Ledger = 11,
    Report = 12,
    Backup = 13,
    Folders = 14,
    Corvanta = 15,
    SendEmail = 16,
    Tips = 17,
    Calculator = 18,
    AppointmentBook = 19,
    EmergencyDatabaseRepair = 20,
    Schedules = 21,
    CashDrawer = 22,
    ExitOption = 23,
    SubLoginScreens = 24,
    DeleteServicesPos = 25,
    DeleteProductsPos = 26,
    DeleteChildren = 27,
    DownloadUpdates = 28,
    SmsTextMessage = 29,
    RestrictApptBookDeletes = 30,
    RestrictRandomIdCreation = 31,
    RestrictFormulaDeletes = 32,
    RestrictAddingServicesToApptBook = 33,
    ReopenClosedTicket = 34,
};

// Areas 1 to kRightsAreaCount mean something; a user line may also name 0 and up to kHighestRightsFlag
// (flags that nothing tests).
inline constexpr int kRightsAreaCount = 34;
inline constexpr int kHighestRightsFlag = 50;

// The number the user file stores for the area.
constexpr int areaNumber(RightsArea area) {
    return static_cast<int>(area);
}

} // namespace braidmere
