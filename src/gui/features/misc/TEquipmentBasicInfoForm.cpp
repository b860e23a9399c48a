/*
 * Shows two values read from the device: a capacity text in a read-only edit and a mode integer in
 * a disabled combo box. Nothing here writes them. The constructor builds and lays out the widgets.
 * Then, in one guarded call, it makes a single scalar binding over kEquipment, ties each variable
 * to its widget, sends status text to the memo and reads once. Refresh repeats that read through
 * whenReady. When the dialog finishes, the context's unitInfoMenuState callback runs if one is
 * set.
 */
#include "gui/features/misc/TEquipmentBasicInfoForm.h"

#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const NvSNMPVarDesc kEquipment[] = {
    {"1.3.6.1.4.1.99321.12.11.1.1", "Equipment Capacity", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {oids::kEquipmentMode, "Equipment Mode", SYNTAX_INTEGER, ACCESS_READONLY, &optEquipmentMode},
    {nullptr, nullptr, 0, 0},
};

// Positions in kEquipment: Capacity is row 0 and Mode is row 1, so the table and this enum must
// change together.
enum Var { Capacity, Mode };

} // namespace

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("EquipmentBasicInfoForm"));
    setWindowTitle(QStringLiteral("Equiment Basic Information: ") + context.addressText);
    Edit1 = designed<QLineEdit>("Edit1", this);
    Edit1->setReadOnly(true);
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    // Disabled rather than made read-only, since a combo box has no read-only mode; the mode is
    // only displayed.
    ComboBox1->setEnabled(false);
    addMemo();
    GetButton =
        addButton("GetButton", QStringLiteral("Refresh"), &TEquipmentBasicInfoForm::GetButtonClick);
    // The button has no slot connected and is hidden, so the window offers no write.
    SetButton = addButton("SetButton", QStringLiteral("Set"));
    SetButton->hide();

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Equipment Capacity"), this), 0, 0);
    fields->addWidget(Edit1, 1, 0);
    fields->addWidget(new QLabel(QStringLiteral("Stack Mode"), this), 2, 0);
    fields->addWidget(ComboBox1, 3, 0);
    layOut(fields);

    // The stack mode may read otherwise now.
    connect(this, &QDialog::finished, this, [this] {
        if (this->context().unitInfoMenuState)
            this->context().unitInfoMenuState();
    });
    guarded([this] {
        // If this guarded call fails before the assignment, binding_ stays null, and
        // GetButtonClick checks for that.
        binding_ = &addBinding(kEquipment, SVT_SV);
        binding_->asynchronous = false;
        binding_->bindEdits(Capacity, "%s", Edit1);
        binding_->bindComboBox(Mode, ComboBox1);
        binding_->setStatusTarget(Memo1);
        binding_->get();
    });
}

void TEquipmentBasicInfoForm::GetButtonClick() {
    if (binding_)
        whenReady([this] { binding_->get(); });
}
