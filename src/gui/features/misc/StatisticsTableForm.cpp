/*
 * Defines the two 802.1X statistics windows as one form over different descriptor tables. Each
 * table starts with two not-accessible entries, the MAC address and port number that key its rows,
 * followed by read-only columns. TStatisticsTableForm binds the given table as a list and starts
 * reading it at construction. The two subclasses pass only an object name, a title prefix and
 * their table.
 */
#include "gui/features/misc/StatisticsTableForm.h"

#include "core/Oids.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

namespace {

// The macro pastes its argument as text after the prefix, so KX_DIAG(3) is the prefix with 3
// appended; it is undefined right after the table, so it stays local to it.
#define KX_DIAG(n) "1.3.6.1.4.1.99321.12.3.6.3.1." #n
// The two key entries come first, then counters 1 to 18 under the prefix, in the order the columns
// are listed.
const NvSNMPVarDesc kDiagnostics[] = {
    {oids::kMacAuthMacAddress, "MAC Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {oids::kMacAuthPortNumber, "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {KX_DIAG(1), "Enters Connecting", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(2), "Eap Logoffs While Connecting", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(3), "Enters Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(4), "Auth Success While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(5), "Auth Timeouts While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(6), "Auth Fail While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(7), "Auth Reauths WhileAuthenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(8), "Auth Eap Starts While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(9), "Auth Eap Logoff While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(10), "Auth Reauths While Authenticated", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(11), "Auth Eap Starts While Authenticated", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(12), "Auth Eap Logoff While Authenticated", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(13), "Backend Responses", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(14), "Backend Access Challenges", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(15), "Backend Other Requests To Supplicant", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(16), "Backend NonNak Responses From Supplicant", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(17), "Backend Auth Successes", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_DIAG(18), "Backend Auth Fails", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
#undef KX_DIAG

// The same pattern as KX_DIAG under a second prefix, also undefined after its table.
#define KX_EAPOL(n) "1.3.6.1.4.1.99321.12.3.6.2.1." #n
// Besides counters, this table holds a gauge for the last frame's version and a MAC address for
// its source, so not every column is a count.
const NvSNMPVarDesc kMacStatistics[] = {
    {oids::kMacAuthMacAddress, "PAE MAC Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {oids::kMacAuthPortNumber, "PAE Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {KX_EAPOL(1), "Eapol Frames RX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(2), "Eapol Frames TX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(3), "Eapol Start Frames RX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(4), "Eapol Log off Frames RX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(5), "Eapol Response ID Frames RX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(6), "Eapol Response Frames RX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(7), "Eapol Requset ID Frames TX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(8), "Eapol Requset Frames TX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(9), "Invalid Eapol Frames RX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(10), "Eap Length Error Frames RX", SYNTAX_COUNTER, ACCESS_READONLY},
    {KX_EAPOL(11), "Last Eapol Frame Version", SYNTAX_GUAGE, ACCESS_READONLY},
    {KX_EAPOL(12), "Last Eapol Frame Source", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
#undef KX_EAPOL

} // namespace

TStatisticsTableForm::TStatisticsTableForm(const FeatureContext& context, const char* objectName,
                                           const QString& title, const NvSNMPVarDesc* table)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QString::fromLatin1(objectName));
    // The title prefix ends in ": ", so the agent's address text reads after it.
    setWindowTitle(title + context.addressText);
    addRefreshButton();
    layOut();
    guarded([this, table] {
        NvSNMPRequest2Edits& b = bindList(table, 2);
        // Cleared before startList, so the read it starts is not asynchronous.
        b.asynchronous = false;
        startList({});
    });
}

// Differs from TMacStatisticTableForm only in object name, title prefix and table.
TDiagnosticsInformationForm::TDiagnosticsInformationForm(const FeatureContext& context)
    : TStatisticsTableForm(context, "DiagnosticsInformationForm",
                           QStringLiteral("Diagnostics Information: "), kDiagnostics) {}

TMacStatisticTableForm::TMacStatisticTableForm(const FeatureContext& context)
    : TStatisticsTableForm(context, "MacStatisticTableForm", QStringLiteral("MAC Statistic: "),
                           kMacStatistics) {}
