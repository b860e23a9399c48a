/*
 * Lists stations the device has blocked, indexed by VID and MAC address, and releases the selected
 * one by writing the delete type to its row through a hidden combobox bound to the Type column.
 */
#include "gui/features/ports/TIpMacBindBlockedForm.h"

#include "core/NvOptionList.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>

namespace {

// Only these two type values can be shown or written; delete (3) is the one DeleteButtonClick
// writes.
constexpr NvOptionEntry kBlockedTypes[] = {{2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr}};
constinit const NvOptionList optBlockedType(kBlockedTypes);

const NvSNMPVarDesc kBlockedTable[] = {
    {"1.3.6.1.4.1.99321.12.23.4.2.1.1", "Blocked VID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.23.4.2.1.2", "Blocked MAC Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.23.4.2.1.3", "Blocked VLAN Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.23.4.2.1.4", "Blocked Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.23.4.2.1.5", "Blocked Type", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optBlockedType},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TIpMacBindBlockedForm::TIpMacBindBlockedForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("IpMacBindBlockedForm"));
    setWindowTitle(QStringLiteral("IP-MAC Binding Blocked Table"));
    cbxType = designed<QComboBox>("cbxType", this);
    // The combobox is never shown; it only carries the value written.
    cbxType->hide();
    addRefreshButton();
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TIpMacBindBlockedForm::DeleteButtonClick);
    addCloseButton();
    layOut();
    guarded([this] {
        // 2 is the count of leading ACCESS_NOTACCESS columns, VID and MAC, that form each row's
        // index.
        NvSNMPRequest2Edits& b = bindList(kBlockedTable, 2);
        b.bindComboBox(Type, cbxType);
        startList({DeleteButton});
    });
}

void TIpMacBindBlockedForm::DeleteButtonClick() {
    if (table_)
        table_->writeSelectedStatus(Type, "delete");
}
