/*
 * Read-only list of the GARP timers of each bridge port, keyed by port number, with only "Refresh"
 * and no editing controls.
 */
#include "gui/features/multicast/TGARPForm.h"

#include "core/Oids.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

namespace {

const NvSNMPVarDesc kGarpTable[] = {
    {oids::kDot1dBasePort, "Port Number", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.6.1.3.1.1.1", "GARP Join Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.6.1.3.1.1.2", "GARP Leave Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.6.1.3.1.1.3", "GARP Leave All Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TGARPForm::TGARPForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("GARPForm"));
    setWindowTitle(QStringLiteral("GARP Form"));
    setRowCountCaption(QStringLiteral("Samples"));
    addRefreshButton();
    layOut();
    guarded([this] {
        // The port number is the single key; the three timers are writable in the table but get no
        // editor here.
        bindList(kGarpTable, 1);
        startList({});
    });
}

void TGARPForm::GetButtonClick() {
    whenReady([this] { TListFeatureForm::GetButtonClick(); });
}
