/*
 * Lists each bridge port's number and capability bits from a two-column read-only table. It has a
 * Refresh button, writes nothing, and captions its row count "Samples".
 */
#include "gui/features/stp/TPortCapabilities8021dForm.h"

#include "core/Oids.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

namespace {

const NvSNMPVarDesc kPortCapabilities[] = {
    {oids::kDot1dBasePort, "Port Number", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", SYNTAX_BITSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TPortCapabilities8021dForm::TPortCapabilities8021dForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("PortCapabilities8021dForm"));
    setWindowTitle(QStringLiteral("Port Capability Form"));
    setRowCountCaption(QStringLiteral("Samples"));
    addRefreshButton();
    layOut();
    guarded([this] {
        bindList(kPortCapabilities, 1);
        startList({});
    });
}

void TPortCapabilities8021dForm::GetButtonClick() {
    // The base refresh runs through whenReady.
    whenReady([this] { TListFeatureForm::GetButtonClick(); });
}
