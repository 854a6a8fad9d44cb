#pragma once

#include "report/ReportDefinition.h"

// The layouts of the reports menu's customer lists: the e-mail list, the customer cards, the referral and
// heard-about-us counts, and the solicit and active lists.
namespace braidmere::customerlayouts {

ReportDefinition email();            // DTREmail
ReportDefinition customerCards();    // DataReportCustomers
ReportDefinition referralCounts();   // DataReportCustomers5
ReportDefinition heardAboutUs();     // rptheardabotus
ReportDefinition solicitList();      // ActRptSolicit
ReportDefinition activeAndSolicit(); // ActiveRPT
ReportDefinition activeList();       // ActiveRPTOnly

} // namespace braidmere::customerlayouts
