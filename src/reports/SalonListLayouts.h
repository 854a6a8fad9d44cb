#pragma once

#include "report/ReportDefinition.h"

// The layouts of the reports menu's salon lists: the carried-over gift balances and the tickets with theirs,
// the services menu, the product vendors, and the three inventory reports.
namespace braidmere::salonlayouts {

ReportDefinition giftBalances();    // DTRGiftCertBalances
ReportDefinition paymentTotals();   // DTRPaymentTotals
ReportDefinition servicesMenu();    // DataReportServicesMenu
ReportDefinition salonSuppliers();  // DTRSuppliersSalon
ReportDefinition inventoryTotals(); // DataReport9: every product, or those below their reorder level
ReportDefinition markups();         // DTRProductsNet
ReportDefinition productCards();    // DataReport3

} // namespace braidmere::salonlayouts
