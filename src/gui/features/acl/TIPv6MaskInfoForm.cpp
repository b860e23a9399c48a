/*
 * Edits the table of IPv6 mask profiles, one profile per row, keyed by a single profile ID. The
 * constructor builds the widgets, lays them out in two columns and binds each one to a column of
 * kIpv6Profiles. The two radio buttons split the editable fields into a class/flow-label half and
 * an address half: clicking one enables its half and disables and resets the other. rowChosen
 * selects a radio from a loaded row, clearFields returns the form to a neutral state, and
 * AddButtonClick validates the input before writing without the columns that ipv6MaskLeftOut drops
 * for the chosen half.
 */
#include "gui/features/acl/TIPv6MaskInfoForm.h"

#include "core/NvAclColumns.h"
#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace nvacl;

namespace {

// Has one not-accessible index entry ahead of the writable columns, which matches the index count
// of 1 passed to bindList; the I6Id to I6RowStatus constants address these entries by position.
const NvSNMPVarDesc kIpv6Profiles[] = {
    {"1.3.6.1.4.1.99321.12.9.2.4.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.2.4.1.2", "Mask Class", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnableDisable},
    {"1.3.6.1.4.1.99321.12.9.2.4.1.3", "Flow label", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnableDisable},
    {"1.3.6.1.4.1.99321.12.9.2.4.1.4", "IP Address Mask State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optIpv6AddressMaskState},
    {"1.3.6.1.4.1.99321.12.9.2.4.1.5", "IPv6 Mask Source IPv6 Mask", SYNTAX_IPV6ADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.4.1.6", "IPv6 Mask Destination IPv6 Mask", SYNTAX_IPV6ADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.4.1.7", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// findText returns -1 when the text is absent, so a missing choice leaves the combo blank rather
// than showing whatever it held before.
void preset(QComboBox* combo, const char* text) {
    combo->setCurrentIndex(combo->findText(QLatin1String(text)));
}

} // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(const FeatureContext& context)
    : TAclForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("IPv6MaskInfoForm"));
    setWindowTitle(QStringLiteral("IPV6 Mask Information"));
    edtMaskID = designed<QLineEdit>("edtMaskID", this);
    RadioButton1 =
        designed<QRadioButton>("RadioButton1", QStringLiteral("Mask Class and Flow label"), this);
    cbxMaskClass = designed<QComboBox>("cbxMaskClass", this);
    cbxMaskFlowlabel = designed<QComboBox>("cbxMaskFlowlabel", this);
    RadioButton2 =
        designed<QRadioButton>("RadioButton2", QStringLiteral("Mask IPv6 Address"), this);
    cbxMaskState = designed<QComboBox>("cbxMaskState", this);
    edtSrcMask = designed<QLineEdit>("edtSrcMask", this);
    edtDstMask = designed<QLineEdit>("edtDstMask", this);
    cbxStatus = designed<QComboBox>("cbxStatus", this);
    // Neither button chosen at first: a group that may show none.
    auto* radios = new QButtonGroup(this);
    radios->addButton(RadioButton1);
    radios->addButton(RadioButton2);
    // Qt emits clicked only on user clicks and not on setChecked, so a radio checked by rowChosen
    // or clearFields leaves the enabled state of the widgets unchanged.
    connect(RadioButton1, &QRadioButton::clicked, this, &TIPv6MaskInfoForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TIPv6MaskInfoForm::RadioButton2Click);
    // The Edit button gets no slot and is hidden just below, so a profile can only be added or
    // deleted.
    addButton("GetButton", QStringLiteral("Refresh"), &TIPv6MaskInfoForm::GetButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TIPv6MaskInfoForm::AddButtonClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"));
    EditButton->hide();
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TIPv6MaskInfoForm::DeleteButtonClick);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Profile ID"), edtMaskID);
    left->addRow(RadioButton1);
    left->addRow(QStringLiteral("Mask Class"), cbxMaskClass);
    left->addRow(QStringLiteral("Flow label"), cbxMaskFlowlabel);
    left->addRow(QStringLiteral("Row Status"), cbxStatus);
    auto* right = new QFormLayout;
    right->addRow(RadioButton2);
    right->addRow(QStringLiteral("IP Address Mask State"), cbxMaskState);
    right->addRow(QStringLiteral("Source IPv6 Mask"), edtSrcMask);
    right->addRow(QStringLiteral("Destination IPv6 Mask"), edtDstMask);
    auto* fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addLayout(right);
    layOut(fields);

    // clearFields comes after the bindings so that its presets look up texts in the combos the
    // bindings have set up.
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kIpv6Profiles, 1);
        b.asynchronous = false;
        b.bindEdits(I6Id, "%i{n1x14l2}", edtMaskID);
        b.bindComboBox(I6Class, cbxMaskClass);
        b.bindComboBox(I6FlowLabel, cbxMaskFlowlabel);
        b.bindComboBox(I6State, cbxMaskState);
        b.bindEdits(I6SrcMask, "%s{l32}", edtSrcMask);
        b.bindEdits(I6DstMask, "%s{l32}", edtDstMask);
        b.bindComboBox(I6RowStatus, cbxStatus);
        clearFields();
        startList({DeleteButton});
        setIdleControls({AddButton, edtMaskID});
        followSelection();
    });
}

// Resets every field to the same defaults the radio handlers use: both selectors "disable", mask
// state "other", status "createAndGo".
void TIPv6MaskInfoForm::clearFields() {
    edtMaskID->clear();
    edtSrcMask->clear();
    edtDstMask->clear();
    preset(cbxMaskClass, "disable");
    preset(cbxMaskFlowlabel, "disable");
    preset(cbxMaskState, "other");
    preset(cbxStatus, "createAndGo");
    auto* group = RadioButton1->group();
    // An exclusive QButtonGroup will not let its checked button be unchecked, so exclusivity is
    // lifted while both radios are cleared and then restored.
    group->setExclusive(false);
    RadioButton1->setChecked(false);
    RadioButton2->setChecked(false);
    group->setExclusive(true);
    // Both halves are re-enabled because an earlier radio click may have disabled one of them.
    for (QWidget* w : std::initializer_list<QWidget*>{cbxMaskClass, cbxMaskFlowlabel, cbxMaskState,
                                                      edtSrcMask, edtDstMask})
        w->setEnabled(true);
}

// Infers the half from the loaded values, for example class "disable" with flow "enable" checks
// RadioButton1. A row with both selectors disabled and a state outside the three address states
// checks neither radio, so the previous choice stays.
void TIPv6MaskInfoForm::rowChosen() {
    const QString cls = cbxMaskClass->currentText();
    const QString flow = cbxMaskFlowlabel->currentText();
    const int state = shownValue(cbxMaskState, optIpv6AddressMaskState);
    if (cls == QStringLiteral("enable") || flow == QStringLiteral("enable"))
        RadioButton1->setChecked(true);
    else if (state == StateDst || state == StateSrc || state == StateDstSrc)
        RadioButton2->setChecked(true);
}

// Resetting the mask state to "other" stops the hidden half from showing address values that this
// half does not write.
void TIPv6MaskInfoForm::RadioButton1Click() {
    cbxMaskClass->setEnabled(true);
    cbxMaskFlowlabel->setEnabled(true);
    cbxMaskState->setEnabled(false);
    edtSrcMask->setEnabled(false);
    edtDstMask->setEnabled(false);
    preset(cbxMaskState, "other");
}

// Mirror of RadioButton1Click: the class and flow selectors go back to "disable" while the address
// half is enabled.
void TIPv6MaskInfoForm::RadioButton2Click() {
    cbxMaskClass->setEnabled(false);
    cbxMaskFlowlabel->setEnabled(false);
    cbxMaskState->setEnabled(true);
    edtSrcMask->setEnabled(true);
    edtDstMask->setEnabled(true);
    preset(cbxMaskClass, "disable");
    preset(cbxMaskFlowlabel, "disable");
}

void TIPv6MaskInfoForm::AddButtonClick() {
    // Does nothing until the table has been bound.
    if (!table_)
        return;
    const bool classHalf = RadioButton1->isChecked();
    const bool addressHalf = RadioButton2->isChecked();
    // Read once before the checks run. The address checks below apply only when state is StateDst
    // (destination mask required and valid) or StateSrc (source mask required and valid).
    const int state = shownValue(cbxMaskState, optIpv6AddressMaskState);
    auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    // The half-specific combo checks pass automatically when their radio is not checked, so a form
    // with no radio chosen needs only an ID that is set and not yet listed, plus status
    // createAndGo.
    const bool pass = passChecks(
        this,
        {
            {[this] { return !edtMaskID->text().isEmpty(); }, "IPv6 Mask ID must be set.",
             edtMaskID},
            {[&] { return !classHalf || cbxMaskClass->currentIndex() >= 0; },
             "Please choose Class.", cbxMaskClass},
            {[&] { return !classHalf || cbxMaskFlowlabel->currentIndex() >= 0; },
             "Please choose Flow Label.", cbxMaskFlowlabel},
            {[&] { return !addressHalf || cbxMaskState->currentIndex() >= 0; },
             "Please choose IPv6 Address Mask State.", cbxMaskState},
            {[&] { return state != StateDst || !edtDstMask->text().isEmpty(); },
             "IPv6 Destination Address Mask should not be null.", edtDstMask},
            {[&] { return state != StateDst || nvcheck::isIpv6(text(edtDstMask)); },
             "Invalid Ipv6 Address value", edtDstMask},
            {[&] { return state != StateSrc || !edtSrcMask->text().isEmpty(); },
             "IPv6 Source Address Mask should not be null.", edtSrcMask},
            {[&] { return state != StateSrc || nvcheck::isIpv6(text(edtSrcMask)); },
             "Invalid Ipv6 Address value", edtSrcMask},
            {[this] {
                 // Rejects an ID that already appears in the listed rows, because Add only creates
                 // new profiles.
                 return !listed({{I6Id, edtMaskID->text()}});
             },
             "There is already a record with the same IPv6 Mask ID. Please modify it.", edtMaskID},
            {[this] { return cbxStatus->currentText() == QStringLiteral("createAndGo"); },
             "Row Status must be createAndGo.", cbxStatus},
        });
    if (!pass)
        return;
    // The chosen radio decides the half, for example RadioButton2 checked gives Address, and
    // neither checked gives None.
    const Ipv6Half half = classHalf     ? Ipv6Half::ClassAndFlowLabel
                          : addressHalf ? Ipv6Half::Address
                                        : Ipv6Half::None;
    // Writes the row, leaving out the columns that ipv6MaskLeftOut picks for this half and mask
    // state.
    writeLeavingOut(ipv6MaskLeftOut({.half = half, .state = state}));
}

void TIPv6MaskInfoForm::DeleteButtonClick() {
    // Deletion goes through the row status column, with cbxStatus passed alongside it.
    destroySelected(I6RowStatus, cbxStatus);
}
