/*
 * Edits the packet-content mask profiles of the device. The constructor binds the profile number,
 * a port selector, five byte-mask edits and the row-status combo box to one table, and lays the
 * fields beside the selector. Add and Edit each run their own field checks and then share
 * checkAndWrite. checkAndWrite limits the masks to two used groups, checks their characters,
 * rewrites each typed mask through packetBytes, and writes while leaving out what userMaskLeftOut
 * names for the current selection. Delete hands the selected row to destroySelected.
 */
#include "gui/features/acl/TUserMaskInfoForm.h"

#include "core/NvAclColumns.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

using namespace nvacl;

namespace {

// Columns of the mask table: the entry ID is marked not-accessible, the port bitmap and five
// sixteen-port octet strings are writable, and the row status takes its names from optRowStatus.
// The all-null entry ends the table.
const NvSNMPVarDesc kUserProfiles[] = {
    {"1.3.6.1.4.1.99321.11.5.1.3.1.1", "Mask Entry ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.5.1.3.1.2", "Filtered Port(s)", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.1.3.1.3", "Filtered Port(s) [0 to 15]", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.1.3.1.4", "Filtered Port(s) [16 to 31]", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.1.3.1.5", "Filtered Port(s) [32 to 47]", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.1.3.1.6", "Filtered Port(s) [48 to 63]", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.1.3.1.7", "Filtered Port(s) [64 to 79]", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.1.3.1.8", "Mask Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// Labels of the five mask groups, in the same order as the masks arrays built in the constructor
// and in checkAndWrite. Index g therefore names the same edit in the layout, in the checks and in
// the messages.
const char* const kGroupNames[5] = {"[0 to 15]", "[16 to 31]", "[32 to 47]", "[48 to 63]",
                                    "[64 to 79]"};

} // namespace

TUserMaskInfoForm::TUserMaskInfoForm(const FeatureContext& context)
    : TAclForm(context, kDesignedWidth, kDesignedHeight), ports_(this->context()) {
    setObjectName(QStringLiteral("UserMaskInfoForm"));
    setWindowTitle(QStringLiteral("User Mask Information"));
    Edit1 = designed<QLineEdit>("Edit1", this);
    Edit5 = designed<QLineEdit>("Edit5", this);
    Edit3 = designed<QLineEdit>("Edit3", this);
    Edit4 = designed<QLineEdit>("Edit4", this);
    Edit6 = designed<QLineEdit>("Edit6", this);
    Edit7 = designed<QLineEdit>("Edit7", this);
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    addButton("GetButton", QStringLiteral("Refresh"), &TUserMaskInfoForm::GetButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TUserMaskInfoForm::AddButtonClick);
    OperButton =
        addButton("OperButton", QStringLiteral("Edit"), &TUserMaskInfoForm::OperButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TUserMaskInfoForm::DeleteButtonClick);

    // Binding and layout run inside guarded, and asynchronous is turned off for this binding
    // before any field is bound.
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kUserProfiles, 1);
        b.asynchronous = false;
        b.bindEdits(UmId, "%i{n1x255l3}", Edit1);
        PortSelector = ports_.add(this, b, UmPorts);
        // Edit5, Edit3, Edit4, Edit6 and Edit7, in this order, hold bytes 0 to 15 up to 64 to 79.
        // The odd naming order must be kept the same here and in checkAndWrite.
        const std::array<QLineEdit*, 5> masks{Edit5, Edit3, Edit4, Edit6, Edit7};
        for (int g = 0; g < 5; ++g)
            b.bindEdits(UmBytes0 + g, "%s{l32}", masks[static_cast<std::size_t>(g)]);
        b.bindComboBox(UmRowStatus, ComboBox1);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Mask Entry ID"), Edit1);
        for (int g = 0; g < 5; ++g)
            form->addRow(QStringLiteral("Filtered Port(s) %1").arg(QLatin1String(kGroupNames[g])),
                         masks[static_cast<std::size_t>(g)]);
        form->addRow(QStringLiteral("Mask Row Status"), ComboBox1);
        auto* fields = new QHBoxLayout;
        fields->addLayout(form, 1);
        fields->addWidget(PortSelector, 1);
        layOut(fields);
        // clearFields runs before startList, so the editor opens with createAndGo chosen, which is
        // the state that Add insists on.
        clearFields();
        startList({OperButton, DeleteButton});
        setIdleControls({AddButton, Edit1});
        followSelection();
    });
}

// Selects createAndGo by its text. If the combo box lacks that text, findText gives -1 and the box
// shows nothing, so Add would then refuse.
void TUserMaskInfoForm::clearFields() {
    for (QLineEdit* edit : {Edit1, Edit5, Edit3, Edit4, Edit6, Edit7})
        edit->clear();
    ports_.clearAll();
    ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("createAndGo")));
}

// Add needs a filled ID that is not yet listed, and createAndGo. listed looks for a row whose UmId
// equals the typed text, so typing 5 while row 5 exists stops here.
void TUserMaskInfoForm::AddButtonClick() {
    if (!table_)
        return;
    const bool pass = passChecks(
        this,
        {
            {[this] { return !Edit1->text().isEmpty(); }, "Payload Entry ID must be set.", Edit1},
            {[this] {
                 return !listed({{UmId, Edit1->text()}});
             },
             "Payload Entry ID must be different.", Edit1},
            {[this] { return ComboBox1->currentText() == QStringLiteral("createAndGo"); },
             "Row State must be createAndGo.", ComboBox1},
        });
    if (pass)
        checkAndWrite();
}

// Edit checks only that an ID is set, and the row status is written as it is chosen.
void TUserMaskInfoForm::OperButtonClick() {
    if (!table_)
        return;
    if (passChecks(this, {{[this] { return !Edit1->text().isEmpty(); },
                           "Payload Entry ID must be set.", Edit1}}))
        checkAndWrite();
}

// The group count and the per-group character checks go into one list that is handed to a single
// passChecks call. The count check comes first and has no widget to focus.
void TUserMaskInfoForm::checkAndWrite() {
    const std::array<QLineEdit*, 5> masks{Edit5, Edit3, Edit4, Edit6, Edit7};
    std::vector<nvcheck::Check<QWidget>> checks{
        {[&] {
             // Counts the groups that packetGroupUsed accepts. For example, masks typed in Edit5,
             // Edit4 and Edit7 give three, and the write is refused.
             return std::count_if(masks.begin(), masks.end(), [](const QLineEdit* e) {
                        return packetGroupUsed(e->text().toStdString());
                    }) <= 2;
         },
         "Filtered Ports can not over two groups.", nullptr},
    };
    for (int g = 0; g < 5; ++g) {
        QLineEdit* edit = masks[static_cast<std::size_t>(g)];
        checks.push_back({[edit] { return isPacketBytes(edit->text().toStdString()); },
                          std::string("Filtered Port(s) ") + kGroupNames[g] +
                              " can not contain invalid character(s).",
                          edit});
    }
    if (!passChecks(this, checks))
        return;
    // anyPort becomes true when at least one port box is ticked. Together with the typed flags, it
    // decides which variables userMaskLeftOut drops.
    UserMask selection{.anyPort = false};
    for (const QCheckBox* box : PortSelector->checkBoxes)
        selection.anyPort = selection.anyPort || box->isChecked();
    for (int g = 0; g < 5; ++g) {
        QLineEdit* edit = masks[static_cast<std::size_t>(g)];
        // bytesTyped records whether the edit was empty before the rewrite, so an empty group
        // stays empty and is not turned into bytes.
        selection.bytesTyped[g] = !edit->text().isEmpty();
        // Sixteen whole bytes: a short or odd mask covers the leading bytes.
        if (selection.bytesTyped[g])
            edit->setText(QString::fromStdString(packetBytes(edit->text().toStdString())));
    }
    writeLeavingOut(userMaskLeftOut(selection));
}

void TUserMaskInfoForm::DeleteButtonClick() {
    // Delete goes through destroySelected with the row-status variable and its combo box.
    destroySelected(UmRowStatus, ComboBox1);
}
