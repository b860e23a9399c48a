/*
 * Maintains the agent's Ethernet mask profile table over SNMP. kEthernetProfiles describes the
 * columns, and the constructor lays the fields out in two form columns and binds each column to
 * its edit or combo inside guarded, then clears the fields and starts the list. AddBtnClick checks
 * the typed profile and hands writeLeavingOut the combo values and which mask edits hold text.
 * Deleting goes through the row-status column of the selected row. Existing profiles are not
 * edited: the Set button is created but stays hidden.
 */
#include "gui/features/acl/TEthernetMaskInformationForm.h"

#include "core/NvAclColumns.h"
#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace nvacl;

namespace {

// Column descriptors, ending in an all-null entry. Only the leading ID column is not accessible,
// matching the 1 passed to bindList with this array. Each combo column names the option list its
// values come from.
const NvSNMPVarDesc kEthernetProfiles[] = {
    {"1.3.6.1.4.1.99321.12.9.2.1.1.1", "Ethernet Mask ID ", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.2.1.1.2", "Use VLAN", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.2.1.1.3", "MAC Address Mask State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optMacAddressMaskState},
    {"1.3.6.1.4.1.99321.12.9.2.1.1.4", "MAC Address Mask Sourcc", SYNTAX_MACADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.1.1.5", "MAC Address Mask Destination", SYNTAX_MACADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.1.1.6", "Use 8021p", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.2.1.1.7", "Use Ethernet Type", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.2.1.1.8", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// Add compares the combo's index, not an option value, with this, so the check depends on the
// order of the combo's entries.
constexpr int kCreateAndGo = 3; // entry of the row-status combo

} // namespace

TEthernetMaskInformationForm::TEthernetMaskInformationForm(const FeatureContext& context)
    : TAclForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("EthernetMaskInformationForm"));
    setWindowTitle(QStringLiteral("Ethernet Mask Information"));
    IDEdit = designed<QLineEdit>("IDEdit", this);
    UseVLanComBo = designed<QComboBox>("UseVLanComBo", this);
    MacMaskStateComBo = designed<QComboBox>("MacMaskStateComBo", this);
    MacAddMaskSourceEdit = designed<QLineEdit>("MacAddMaskSourceEdit", this);
    MacMaskDstEdit = designed<QLineEdit>("MacMaskDstEdit", this);
    Use8021pComBo = designed<QComboBox>("Use8021pComBo", this);
    UseEthTypeCombo = designed<QComboBox>("UseEthTypeCombo", this);
    RowStatusComBo = designed<QComboBox>("RowStatusComBo", this);
    // Only Refresh, Add and Delete get slots; Set is made without one and hidden at once.
    BT_Get = addButton("BT_Get", QStringLiteral("Refresh"),
                       &TEthernetMaskInformationForm::GetButtonClick);
    AddBtn = addButton("AddBtn", QStringLiteral("Add"), &TEthernetMaskInformationForm::AddBtnClick);
    SetBtn = addButton("SetBtn", QStringLiteral("Set"));
    SetBtn->hide();
    BT_Delete = addButton("BT_Delete", QStringLiteral("Delete"),
                          &TEthernetMaskInformationForm::BT_DeleteClick);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Ethernet Mask ID "), IDEdit);
    left->addRow(QStringLiteral("Use VLAN"), UseVLanComBo);
    left->addRow(QStringLiteral("MAC Address Mask State"), MacMaskStateComBo);
    left->addRow(QStringLiteral("MAC Address Mask Source"), MacAddMaskSourceEdit);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("MAC Address Mask Destination"), MacMaskDstEdit);
    right->addRow(QStringLiteral("Use 8021p"), Use8021pComBo);
    right->addRow(QStringLiteral("Use Ethernet Type"), UseEthTypeCombo);
    right->addRow(QStringLiteral("Row Status"), RowStatusComBo);
    auto* fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addLayout(right);
    layOut(fields);

    guarded([this] {
        // Binding happens before clearFields, startList and followSelection, so those act on
        // widgets already tied to their columns.
        NvSNMPRequest2Edits& b = bindList(kEthernetProfiles, 1);
        b.asynchronous = false;
        b.bindEdits(EmId, "%i{n1x14l2}", IDEdit);
        b.bindComboBox(EmUseVlan, UseVLanComBo);
        b.bindComboBox(EmState, MacMaskStateComBo);
        b.bindEdits(EmSrcMask, "%s", MacAddMaskSourceEdit);
        b.bindEdits(EmDstMask, "%s", MacMaskDstEdit);
        b.bindComboBox(EmUse8021p, Use8021pComBo);
        b.bindComboBox(EmUseEthType, UseEthTypeCombo);
        b.bindComboBox(EmRowStatus, RowStatusComBo);
        // The form opens blank. Set and Delete go to startList, and Add with the ID edit go to
        // setIdleControls.
        clearFields();
        startList({SetBtn, BT_Delete});
        setIdleControls({AddBtn, IDEdit});
        followSelection();
    });
}

// Blanks the three edits and moves every combo to index 0. Row Status therefore starts away from
// kCreateAndGo, so Add fails its row-status check until the user picks that entry.
void TEthernetMaskInformationForm::clearFields() {
    IDEdit->clear();
    MacAddMaskSourceEdit->clear();
    MacMaskDstEdit->clear();
    for (QComboBox* combo :
         {UseVLanComBo, MacMaskStateComBo, Use8021pComBo, UseEthTypeCombo, RowStatusComBo})
        combo->setCurrentIndex(0);
}

// Does nothing without a table. Stops at a failed check, and otherwise writes the row minus the
// columns ethernetMaskLeftOut picks.
void TEthernetMaskInformationForm::AddBtnClick() {
    if (!table_)
        return;
    // Read through the same option list the state column declares; it decides below which MAC
    // edits must hold valid text.
    const int state = shownValue(MacMaskStateComBo, optMacAddressMaskState);
    // An edit passes when its mask is unused, empty or a valid MAC. Example: with state StateSrc
    // the destination check gets used = false and passes whatever is typed.
    auto macOk = [](const QLineEdit* edit, bool used) {
        return !used || edit->text().isEmpty() || nvcheck::isMac(edit->text().toStdString());
    };
    // Each entry pairs a condition that must hold with its message and the widget it concerns
    // (nullptr for the busy check).
    const bool pass = passChecks(
        this,
        {
            {[this] {
                 // Fails when a listed row already carries the typed ID.
                 return !listed({{EmId, IDEdit->text()}});
             },
             "There is already a record with the same Ethernet Mask ID. Please modified it.",
             IDEdit},
            {[this] { return RowStatusComBo->currentIndex() == kCreateAndGo; },
             "Row Status must be createAndGo.", RowStatusComBo},
            {[this] { return !IDEdit->text().isEmpty(); }, "Mask ID must be set", IDEdit},
            {[this] { return !table_->busy(); }, "Get data not complet", nullptr},
            {[&] { return macOk(MacMaskDstEdit, state == StateDst || state == StateDstSrc); },
             "Invalid MAC Address", MacMaskDstEdit},
            {[&] { return macOk(MacAddMaskSourceEdit, state == StateSrc || state == StateDstSrc); },
             "Invalid MAC Address", MacAddMaskSourceEdit},
        });
    if (!pass)
        return;
    // The typed flags only say whether each mask edit holds text. Together with the combo values,
    // they are what ethernetMaskLeftOut uses to choose the columns left out of the write.
    writeLeavingOut(ethernetMaskLeftOut({
        .useVlan = shownValue(UseVLanComBo, optEnabledDisabled),
        .state = state,
        .srcMaskTyped = !MacAddMaskSourceEdit->text().isEmpty(),
        .dstMaskTyped = !MacMaskDstEdit->text().isEmpty(),
        .use8021p = shownValue(Use8021pComBo, optEnabledDisabled),
        .useEthType = shownValue(UseEthTypeCombo, optEnabledDisabled),
    }));
}

void TEthernetMaskInformationForm::BT_DeleteClick() {
    // Removal of the selected row goes through the Row Status column and its combo.
    destroySelected(EmRowStatus, RowStatusComBo);
}
