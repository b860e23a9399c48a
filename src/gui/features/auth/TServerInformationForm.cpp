/*
 * Lists the authentication servers of a table with two keys, address and protocol, and edits the
 * selected row in the editor beneath the list. The binding is built inside guarded, so if it
 * fails, table_ stays null and every button handler returns at once. Add creates a row with
 * createAndGo. Edit writes the filled fields except the row status, or destroys the row. Delete
 * destroys the selected row. After any successful write, resetButtons clears the selection, which
 * unlocks the address, protocol and Add button again.
 */
#include "gui/features/auth/TServerInformationForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const NvSNMPVarDesc kServerTable[] = {
    {"1.3.6.1.4.1.99321.12.5.10.1.1", "Server IP", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.5.10.1.2", "Server Auth Protocol", SYNTAX_INTEGER, ACCESS_NOTACCESS,
     &optServerAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.10.1.3", "Server Auth Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.10.1.4", "Server Auth Key", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.10.1.5", "Server Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.10.1.6", "Server Retry Count", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.10.1.7", "Server Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// Items of the row-status combo box.
constexpr int kCreateAndGo = 3;
// Choosing this item before pressing Edit deletes the row instead of writing its fields.
constexpr int kDestroy = 5;

} // namespace

TServerInformationForm::TServerInformationForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("ServerInformationForm"));
    setWindowTitle(QStringLiteral("Server Information: ") + context.addressText);
    IPEdit = designed<QLineEdit>("IPEdit", this);
    ProtocolComboBox = designed<QComboBox>("ProtocolComboBox", this);
    PortEdit = designed<QLineEdit>("PortEdit", this);
    KeyEdit = designed<QLineEdit>("KeyEdit", this);
    KeyEdit->setMaxLength(254);
    TimeoutEdit = designed<QLineEdit>("TimeoutEdit", this);
    RetryCEdit = designed<QLineEdit>("RetryCEdit", this);
    RowComboBox = designed<QComboBox>("RowComboBox", this);
    auto* editor = new QGridLayout;
    const std::pair<const char*, QWidget*> fields[] = {
        {"Server IP", IPEdit},       {"Protocol", ProtocolComboBox},
        {"Port", PortEdit},          {"Key", KeyEdit},
        {"Timeout", TimeoutEdit},    {"Retry Count", RetryCEdit},
        {"Row Status", RowComboBox},
    };
    int at = 0;
    for (const auto& [label, field] : fields) {
        // Two label/field pairs per grid row; for example, at = 3 (Key) goes to row 1, with its
        // label in column 2 and its field in column 3.
        editor->addWidget(new QLabel(QString::fromLatin1(label), this), at / 2, (at % 2) * 2);
        editor->addWidget(field, at / 2, (at % 2) * 2 + 1);
        ++at;
    }

    addRefreshButton();
    AddButton =
        addButton("AddButton", QStringLiteral("Add"), &TServerInformationForm::AddButtonClick);
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TServerInformationForm::EditButtonClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TServerInformationForm::DeleteButtonClick);
    addStatusPanel(nullptr);
    layOut(editor);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kServerTable, 2);
        b.asynchronous = false;
        b.bindEdits(Address, "%s{l16}", IPEdit);
        b.bindComboBox(Protocol, ProtocolComboBox);
        b.bindEdits(Port, "%i{n1x65535l5}", PortEdit);
        // The key edit is bound to nothing: a key read is never shown.
        b.bindEdits(Timeout, "%i{n1x255l3}", TimeoutEdit);
        b.bindEdits(Retry, "%i{n1x255l3}", RetryCEdit);
        b.bindComboBox(RowStatus, RowComboBox);
        // The editor starts empty, so nothing is written until the operator types it.
        for (QLineEdit* e : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit})
            e->clear();
        // Preset to createAndGo, so Add passes its row-state check without the operator choosing.
        RowComboBox->setCurrentIndex(kCreateAndGo);
        startList({EditButton, DeleteButton}, Key, KeyEdit);
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TServerInformationForm::selectionChanged);
        // Called once by hand so the enabled states match a list with nothing selected.
        selectionChanged();
    });
}

void TServerInformationForm::selectionChanged() {
    // A key typed for one server is never sent to another.
    KeyEdit->clear();
    // A null table_ counts as nothing selected.
    const bool selected = table_ && table_->hasSelection();
    // A server is re-keyed by deleting it and adding it again.
    IPEdit->setEnabled(!selected);
    ProtocolComboBox->setEnabled(!selected);
    AddButton->setEnabled(!selected);
}

void TServerInformationForm::resetButtons() {
    if (table_)
        table_->clearSelection();
    selectionChanged();
}

bool TServerInformationForm::keysGiven() {
    if (IPEdit->text().isEmpty()) {
        platform().message(this, QStringLiteral("Server IP must be set."));
        return false;
    }
    // The address is the row's instance: a part past 255 would name
    // another server than the one typed.
    if (!nvcheck::canonicalQuad(IPEdit->text().toStdString())) {
        platform().message(this, QStringLiteral("Please input a valid ip!"));
        IPEdit->setFocus();
        return false;
    }
    if (ProtocolComboBox->currentIndex() < 0) {
        platform().message(this, QStringLiteral("Protocol must be set."));
        return false;
    }
    // The address is rewritten in canonical form before findRow compares it and the table writes
    // it.
    canonicalizeQuads({IPEdit});
    return true;
}

std::vector<int> TServerInformationForm::emptyFields() const {
    std::vector<int> empty;
    // The key is left out by the table when none was typed.
    const std::pair<int, QLineEdit*> fields[] = {
        {Port, PortEdit}, {Timeout, TimeoutEdit}, {Retry, RetryCEdit}};
    // An empty edit is left out of the write instead of being sent as an empty value.
    for (const auto& [variable, edit] : fields)
        if (edit->text().isEmpty())
            empty.push_back(variable);
    return empty;
}

void TServerInformationForm::AddButtonClick() {
    if (!table_ || !keysGiven())
        return;
    // The duplicate test needs both keys to match, so the same address under another protocol is
    // accepted.
    if (table_->findRow({{Address, IPEdit->text()}, {Protocol, ProtocolComboBox->currentText()}}) >=
        0) {
        platform().message(this, QStringLiteral("Has already a record with the same Server IP and "
                                                "Protocol. Please Change Server IP or Protocol."));
        return;
    }
    // Add only creates rows, so any other row state is refused rather than written.
    if (RowComboBox->currentIndex() != kCreateAndGo) {
        platform().message(this, QStringLiteral("Row State must be createAndGo."));
        return;
    }
    // The row status stays in the write here, which sends createAndGo with the new row.
    if (table_->write(emptyFields()))
        resetButtons();
}

void TServerInformationForm::EditButtonClick() {
    if (!table_ || !keysGiven())
        return;
    bool written;
    // Destroy writes only the status, though keysGiven must still have passed.
    if (RowComboBox->currentIndex() == kDestroy) {
        written = table_->writeStatus(RowStatus, "destroy");
    } else {
        std::vector<int> excluded = emptyFields();
        // The row status is left out so an edit does not rewrite the existing row's status with
        // the combo box's value.
        excluded.push_back(RowStatus);
        written = table_->write(excluded);
    }
    if (written)
        resetButtons();
}

void TServerInformationForm::DeleteButtonClick() {
    // Delete works on the selected row alone; the editor's contents play no part.
    if (table_ && table_->writeSelectedStatus(RowStatus, "destroy"))
        resetButtons();
}
