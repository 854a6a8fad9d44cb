/*
 * Keeps one list of given names and expands it twice with different macros. The first expansion
 * gives every entry, whatever its kind, a namespace-level QString constant named after the entry
 * and holding that same spelling. The second, inside allNames, pairs each of those constants with
 * the NameKind that the entry's wrapping macro stands for. Because both expansions read the same
 * list, adding, removing or reclassing a name is a one-line change to the list, and the constants
 * and allNames cannot drift apart. The list macro takes its four handlers as parameters, so any
 * macro that accepts one bare identifier can be passed in for each kind.
 */
#pragma once

#include <QList>
#include <QString>

// The given names of the program's screens and reports, each spelt here once. A screen's given name is
// its objectName and its key in the screen registry; a report's is its layout's name. Code names them
// through these constants (screens::frmEmployee), so a misspelt name does not compile, and a screen's
// kName refers to its constant here.
//
// Each entry says what stands behind the name; tests/app/TestScreenNames.cpp holds the program to it:
//   SCREEN(name)  a screen a folder registers with the screen registry
//   LAYOUT(name)  a report layout a folder adds to ReportLayouts
//   OWN(name)     a screen, dialog or report that its opener makes and shows itself, registered nowhere
//   LATER(name)   a screen or report still to come: the entries and buttons that name it stay disabled
//                 until a folder registers it; building it turns its LATER into what it has become
#define BRAIDMERE_SCREEN_NAMES(SCREEN, LAYOUT, OWN, LATER)                                                   \
    /* users */                                                                                              \
    SCREEN(UMgrLogin)                                                                                        \
    SCREEN(FrmloginA)                                                                                        \
    SCREEN(UMgrAdmin)                                                                                        \
    SCREEN(frmLogin1)                                                                                        \
    SCREEN(frmLoginB)                                                                                        \
    SCREEN(Frmmanagementadd)                                                                                 \
    OWN(FrmPassword)                                                                                         \
    /* shell */                                                                                              \
    OWN(MDIForm1)                                                                                            \
    SCREEN(FrmEmergency)                                                                                     \
    SCREEN(frmDBBackUp)                                                                                      \
    SCREEN(frmTip1)                                                                                          \
    SCREEN(frmTip2)                                                                                          \
    SCREEN(frmDocument)                                                                                      \
    SCREEN(FrmHelp2)                                                                                         \
    SCREEN(FrmVista)                                                                                         \
    SCREEN(Form1)                                                                                            \
    SCREEN(Form3Help)                                                                                        \
    SCREEN(frmAbout)                                                                                         \
    SCREEN(Calculator)                                                                                       \
    /* customers */                                                                                          \
    SCREEN(Customers)                                                                                        \
    SCREEN(FRMPOS)                                                                                           \
    SCREEN(AddMultipleChild2)                                                                                \
    SCREEN(addChildView)                                                                                     \
    SCREEN(addChildView2)                                                                                    \
    SCREEN(FrmChildView)                                                                                     \
    SCREEN(FrmChildView2)                                                                                    \
    SCREEN(Birthdays)                                                                                        \
    SCREEN(FrmChildBirthday)                                                                                 \
    SCREEN(frmAddressBook2)                                                                                  \
    SCREEN(frmcustomerlookup)                                                                                \
    /* catalogue */                                                                                          \
    SCREEN(frmCategories)                                                                                    \
    SCREEN(Form14)                                                                                           \
    SCREEN(frmViewCategories)                                                                                \
    SCREEN(Form15)                                                                                           \
    SCREEN(frmSuppliers)                                                                                     \
    SCREEN(Form13)                                                                                           \
    SCREEN(Form9)                                                                                            \
    SCREEN(FrmService)                                                                                       \
    SCREEN(frmPOrder)                                                                                        \
    SCREEN(frmFindPO)                                                                                        \
    SCREEN(FrmInventory)                                                                                     \
    OWN(Products)                                                                                            \
    OWN(Form12)                                                                                              \
    LAYOUT(rptPurchaseOrder)                                                                                 \
    LAYOUT(DataReport1C)                                                                                     \
    /* tickets */                                                                                            \
    SCREEN(TicketsFind)                                                                                      \
    SCREEN(FrmOpenClosedTickets)                                                                             \
    OWN(Orders)                                                                                              \
    OWN(Orders25)                                                                                            \
    OWN(frmAddProducts)                                                                                      \
    OWN(frmAddServices)                                                                                      \
    OWN(frmOrderProducts)                                                                                    \
    OWN(frmOrderServices)                                                                                    \
    /* checkout */                                                                                           \
    SCREEN(CashDrawer)                                                                                       \
    SCREEN(FrmCashDrawerBal)                                                                                 \
    OWN(frmPostTransaction)                                                                                  \
    OWN(DTRSumCashDrawer)                                                                                    \
    /* giftcards */                                                                                          \
    SCREEN(FrmPurge)                                                                                         \
    SCREEN(frmSearch)                                                                                        \
    SCREEN(GiftLog)                                                                                          \
    SCREEN(GiftLog2)                                                                                         \
    SCREEN(frmaddtogift)                                                                                     \
    SCREEN(frmaddtopackage)                                                                                  \
    SCREEN(FrmPackagesRpt)                                                                                   \
    SCREEN(frmPrintCert)                                                                                     \
    SCREEN(frmRenewalAdd)                                                                                    \
    SCREEN(frmRenewalAdd2)                                                                                   \
    SCREEN(RenewalPackages)                                                                                  \
    SCREEN(Frmlist)                                                                                          \
    LAYOUT(DTRGiftByRpt)                                                                                     \
    LAYOUT(DrptPurchasedBy)                                                                                  \
    LAYOUT(rptCustPackages)                                                                                  \
    LAYOUT(remreport)                                                                                        \
    /* appointments */                                                                                       \
    SCREEN(frmAppointments)                                                                                  \
    SCREEN(frmweekly)                                                                                        \
    SCREEN(frmMakeAppt)                                                                                      \
    SCREEN(frmEditAppt)                                                                                      \
    SCREEN(frmrecurring)                                                                                     \
    SCREEN(frmEmployeemake2)                                                                                 \
    SCREEN(frmTasks)                                                                                         \
    SCREEN(ApptBookEdit)                                                                                     \
    SCREEN(FrmExportPalm)                                                                                    \
    SCREEN(ApptsLookup)                                                                                      \
    SCREEN(Frmwaitlistreport2)                                                                               \
    SCREEN(Frmapptsbydate)                                                                                   \
    SCREEN(appsbydate)                                                                                       \
    SCREEN(frmTanning)                                                                                       \
    OWN(Frmemployeesdot)                                                                                     \
    OWN(DataReport8)                                                                                         \
    OWN(DtrTan)                                                                                              \
    OWN(rptWaitAppointments)                                                                                 \
    /* staff: records, rentals, time clock, commissions */                                                   \
    SCREEN(frmEmployee)                                                                                      \
    SCREEN(frmBoothRental)                                                                                   \
    LAYOUT(DataReport7A)                                                                                     \
    OWN(rptcontractor)                                                                                       \
    SCREEN(frmPostRentals)                                                                                   \
    OWN(rptRental)                                                                                           \
    SCREEN(EmpSched)                                                                                         \
    SCREEN(Form3)                                                                                            \
    SCREEN(frmEmpSchedule)                                                                                   \
    SCREEN(Form7)                                                                                            \
    OWN(DataReport5)                                                                                         \
    SCREEN(Form20)                                                                                           \
    OWN(DTReportTotals)                                                                                      \
    OWN(DTRservices)                                                                                         \
    OWN(DTRBackbar)                                                                                          \
    /* payroll */                                                                                            \
    SCREEN(frmPayroll2)                                                                                      \
    SCREEN(frmEmployees1a)                                                                                   \
    SCREEN(PP)                                                                                               \
    SCREEN(frmPayroll)                                                                                       \
    SCREEN(PayrollByDate)                                                                                    \
    LAYOUT(DataReport2)                                                                                      \
    /* ledger: the books, payables, checks */                                                                \
    SCREEN(BusinessLedger)                                                                                   \
    SCREEN(AccountType)                                                                                      \
    SCREEN(frmfindledger)                                                                                    \
    LAYOUT(DTRLedgerTotals)                                                                                  \
    LAYOUT(rptAccountSummary)                                                                                \
    LAYOUT(rptAccountSummaryByType)                                                                          \
    LAYOUT(rptTransactionListReport)                                                                         \
    SCREEN(Frmpayables)                                                                                      \
    SCREEN(Addressbook)                                                                                      \
    SCREEN(SuppliersAddress)                                                                                 \
    SCREEN(frmfindpayablesreport)                                                                            \
    LAYOUT(DataReport10)                                                                                     \
    LAYOUT(DTRSuppliersPayables)                                                                             \
    SCREEN(frmchecks)                                                                                        \
    SCREEN(CompanyInformation)                                                                               \
    SCREEN(FrmCheckregister)                                                                                 \
    LAYOUT(CheckReport)                                                                                      \
    /* reports */                                                                                            \
    SCREEN(Form4)                                                                                            \
    SCREEN(frmCustBalances)                                                                                  \
    LAYOUT(rptCustOrd)                                                                                       \
    SCREEN(Form2)                                                                                            \
    LAYOUT(RptTips)                                                                                          \
    LAYOUT(DataReport1)                                                                                      \
    SCREEN(Form8)                                                                                            \
    LAYOUT(DataReport4)                                                                                      \
    LAYOUT(DataReport6)                                                                                      \
    LAYOUT(DataReport7)                                                                                      \
    SCREEN(frminvoicereport)                                                                                 \
    SCREEN(Form10)                                                                                           \
    SCREEN(frmCRReports5)                                                                                    \
    LAYOUT(Rpt1)                                                                                             \
    LAYOUT(Rpt2)                                                                                             \
    LAYOUT(Rpt3)                                                                                             \
    SCREEN(frmBRDX)                                                                                          \
    SCREEN(FrmPaymentTypeOLD)                                                                                \
    LAYOUT(rptPmtTypes)                                                                                      \
    SCREEN(frmTaxBreakdown)                                                                                  \
    LAYOUT(DTRTaxes)                                                                                         \
    SCREEN(frmBBTaxes)                                                                                       \
    LAYOUT(DTRBBBreakdown)                                                                                   \
    SCREEN(frmnetprofit)                                                                                     \
    LAYOUT(rptNetProfit2)                                                                                    \
    SCREEN(frmRpt1)                                                                                          \
    LAYOUT(Margins)                                                                                          \
    SCREEN(frmProductsRpt)                                                                                   \
    LAYOUT(DSRProducts)                                                                                      \
    SCREEN(Frmdatabases)                                                                                     \
    SCREEN(CustomersGrid)                                                                                    \
    SCREEN(SuppliersDatabase)                                                                                \
    SCREEN(EmployeeDatabase)                                                                                 \
    SCREEN(PayrollDatabase)                                                                                  \
    SCREEN(PayablesDatabase)                                                                                 \
    LAYOUT(DTREmail)                                                                                         \
    LAYOUT(DataReportCustomers)                                                                              \
    LAYOUT(DataReportCustomers5)                                                                             \
    LAYOUT(rptheardabotus)                                                                                   \
    LAYOUT(ActRptSolicit)                                                                                    \
    LAYOUT(ActiveRPT)                                                                                        \
    LAYOUT(ActiveRPTOnly)                                                                                    \
    LAYOUT(DTRGiftCertBalances)                                                                              \
    LAYOUT(DTRPaymentTotals)                                                                                 \
    LAYOUT(DataReportServicesMenu)                                                                           \
    LAYOUT(DTRSuppliersSalon)                                                                                \
    LAYOUT(DataReport9)                                                                                      \
    LAYOUT(DTRProductsNet)                                                                                   \
    LAYOUT(DataReport3)                                                                                      \
    /* history */                                                                                            \
    SCREEN(frmDataEnv)                                                                                       \
    SCREEN(frmCustHistoryWOTX)                                                                               \
    LAYOUT(history)                                                                                          \
    SCREEN(frmEmpHistory)                                                                                    \
    SCREEN(FrmCustHistEmp)                                                                                   \
    SCREEN(frmCustHistEmp2)                                                                                  \
    SCREEN(frmCustHistEmp3)                                                                                  \
    LAYOUT(rptEmp)                                                                                           \
    LAYOUT(rptEmp2)                                                                                          \
    LAYOUT(rptEmpDaily)                                                                                      \
    /* mail */                                                                                               \
    SCREEN(frmSendMail)                                                                                      \
    SCREEN(frmSMS2)                                                                                          \
    SCREEN(frmExportLabels)

namespace braidmere::screens {

// Stringising with #name makes each constant's text exactly its identifier: the entry
// SCREEN(frmEmployee) becomes screens::frmEmployee holding "frmEmployee". The variables are
// inline, so the header can be included in many source files while each name stays a single object
// across the program. The semicolon is part of the macro, so the list needs no separators between
// its entries.
#define BRAIDMERE_SCREEN_NAME(name) inline const QString name = QStringLiteral(#name);
// All four kinds go through the same macro here, since every entry needs its constant whatever
// stands behind it; the kind matters only to allNames. A name listed twice, even under two
// different kinds, defines the same variable twice and stops the build, so each spelling can
// appear only once. The macro is undefined straight after, so it does not reach the files that
// include this header.
BRAIDMERE_SCREEN_NAMES(BRAIDMERE_SCREEN_NAME, BRAIDMERE_SCREEN_NAME, BRAIDMERE_SCREEN_NAME,
                       BRAIDMERE_SCREEN_NAME)
#undef BRAIDMERE_SCREEN_NAME

// What stands behind a given name, as its entry above says.
enum class NameKind { Screen, Layout, Own, Later };

// One row of allNames: a name from the list together with the kind of its entry.
struct GivenName {
    // Filled from the matching constant above, so it equals the spelling of the entry's
    // identifier.
    QString name;
    // Set by which of the four handler macros the entry used, never worked out from the name
    // itself.
    NameKind kind;
};

// Every given name with its kind, in the order above.
inline QList<GivenName> allNames() {
// Each handler turns one entry into a braced GivenName followed by a comma, so the whole list
// expands into the items of a single initializer list, where the comma after the last item is
// allowed. The handlers are defined and undefined within this function's text, so they neither
// clash with nor leak into other code.
#define BRAIDMERE_SCREEN_SCREEN(name) GivenName{name, NameKind::Screen},
// A LAYOUT entry gets Layout here, even though its constant above is built exactly like a
// screen's.
#define BRAIDMERE_SCREEN_LAYOUT(name) GivenName{name, NameKind::Layout},
// OWN entries get a kind of their own, so code walking allNames can tell apart the names that, by
// the list's rule, nothing registers.
#define BRAIDMERE_SCREEN_OWN(name) GivenName{name, NameKind::Own},
// As the list stands, no entry uses LATER, so allNames holds no Later rows until one is added.
#define BRAIDMERE_SCREEN_LATER(name) GivenName{name, NameKind::Later},
    // The braced list converts to a QList through its initializer-list constructor and keeps the
    // list's order, so the first row is UMgrLogin and the last is frmExportLabels. The constants
    // are read when the function runs, and each call builds a fresh list.
    return {BRAIDMERE_SCREEN_NAMES(BRAIDMERE_SCREEN_SCREEN, BRAIDMERE_SCREEN_LAYOUT, BRAIDMERE_SCREEN_OWN,
                                   BRAIDMERE_SCREEN_LATER)};
#undef BRAIDMERE_SCREEN_LATER
#undef BRAIDMERE_SCREEN_OWN
#undef BRAIDMERE_SCREEN_LAYOUT
#undef BRAIDMERE_SCREEN_SCREEN
}

} // namespace braidmere::screens
