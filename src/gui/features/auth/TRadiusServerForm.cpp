#include "gui/features/auth/TRadiusServerForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The index takes its names from optRadiusServerIndex and is chosen in a combo box, not typed. The
// status takes its names from optRowStatus.
const NvSNMPVarDesc kRadiusTable[] = {
    {"1.3.6.1.4.1.99321.12.3.2.4.1.1", "Server Index", SYNTAX_INTEGER, ACCESS_NOTACCESS,
     &optRadiusServerIndex},
    {"1.3.6.1.4.1.99321.12.3.2.4.1.2", "Server IP", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.3.2.4.1.3", "Server Key", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.3.2.4.1.4", "Auth Port Number", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.3.2.4.1.5", "Acct Port Number", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.3.2.4.1.6", "Server Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

constexpr int kDialogWidth = 380;

// What an empty field stands for.
const QString kNoAddress = QStringLiteral("0.0.0.0");
const QString kNoKey = QStringLiteral("0");
const QString kAuthPort = QStringLiteral("1812");
const QString kAcctPort = QStringLiteral("1813");

// Items of the status combo box (row status).
constexpr int kActive = 0;
// These item indexes assume that the row-status combo box lists active at 0 and createAndGo at 3.
constexpr int kCreateAndGo = 3;

// Lets the duplicate check compare what an empty field stands for rather than the empty text.
QString orDefault(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text;
}

} // namespace

RadiusAddress checkRadiusAddress(const QString& t) {
    int dots = 0;
    QString part;
    auto partPasses = [&part]() -> RadiusAddress {
        if (part.size() > 3)
            return RadiusAddress::PartTooLong;
        if (part.isEmpty())
            return RadiusAddress::Invalid;
        const int value = part.toInt();
        if (value >= 1 && value <= 255)
            return RadiusAddress::Valid;
        return part == QStringLiteral("0") ? RadiusAddress::Valid : RadiusAddress::Invalid;
    };
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            part += c;
            continue;
        }
        if (c != QLatin1Char('.') || i == 0 || i + 1 >= t.size() || !t.at(i + 1).isDigit())
            return RadiusAddress::Invalid;
        if (const RadiusAddress r = partPasses(); r != RadiusAddress::Valid)
            return r;
        part.clear();
        ++dots;
    }
    if (const RadiusAddress r = partPasses(); r != RadiusAddress::Valid)
        return r;
    return dots == 3 ? RadiusAddress::Valid : RadiusAddress::Invalid;
}

QString radiusReservedAddress(const QString& text) {
    if (text == QStringLiteral("255.255.255.255"))
        return QStringLiteral("you can't input this ip address");
    if (text.startsWith(QStringLiteral("127")))
        return QStringLiteral("you can't input ip address like 127.*.*.*");
    for (int first = 224; first <= 247; ++first)
        if (text.startsWith(QString::number(first)))
            return first <= 239 ? QStringLiteral("Ip address can not in class d")
                                : QStringLiteral("Ip address can not in class e");
    return {};
}

// ---------------------------------------------------------------------------
// The dialog

TRadiusServerEditForm::TRadiusServerEditForm(TRadiusServerForm& list)
    : TRowDialog(&list, "RadiusServerEditForm", {}, kDialogWidth), list_(list) {
    IndexComboBox = designed<QComboBox>("IndexComboBox", this);
    IpEdit = designed<QLineEdit>("IpEdit", this);
    KeyEdit = designed<QLineEdit>("KeyEdit", this);
    KeyEdit->setEchoMode(QLineEdit::Password);
    KeyEdit->setMaxLength(32);
    KeyEdit->setPlaceholderText(QStringLiteral("unchanged"));
    PortIndexEdit = designed<QLineEdit>("PortIndexEdit", this);
    AccountPortEdit = designed<QLineEdit>("AccountPortEdit", this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    addField(QStringLiteral("Server Index"), IndexComboBox);
    addField(QStringLiteral("Server IP"), IpEdit);
    addField(QStringLiteral("Server Key"), KeyEdit);
    addField(QStringLiteral("Auth Port Number"), PortIndexEdit);
    addField(QStringLiteral("Acct Port Number"), AccountPortEdit);
    addField(QStringLiteral("Server Status"), StatusComboBox);
    layOut();
}

// In Edit mode the index and status are locked, and the other fields keep what the binding shows.
// In Add mode the status is fixed at createAndGo, the first index is offered, and the address and
// ports are emptied so that the defaults apply.
void TRadiusServerEditForm::FormActivate() {
    // A key typed earlier is not offered again, and none is ever read in.
    KeyEdit->clear();
    if (mode == Mode::Edit) {
        IndexComboBox->setEnabled(false);
        StatusComboBox->setEnabled(false);
        KeyEdit->setPlaceholderText(QStringLiteral("unchanged"));
        return;
    }
    KeyEdit->setPlaceholderText(QString());
    StatusComboBox->setCurrentIndex(kCreateAndGo);
    StatusComboBox->setEnabled(false);
    IndexComboBox->setEnabled(true);
    IndexComboBox->setCurrentIndex(0);
    IpEdit->clear();
    PortIndexEdit->clear();
    AccountPortEdit->clear();
}

bool TRadiusServerEditForm::addressPasses(bool reservedFirst) {
    const QString ip = IpEdit->text();
    if (ip.isEmpty())
        return true;
    auto reserved = [&] {
        const QString message = radiusReservedAddress(ip);
        if (message.isEmpty())
            return true;
        platform().message(this, message);
        IpEdit->setFocus();
        return false;
    };
    auto valid = [&] {
        switch (checkRadiusAddress(ip)) {
        case RadiusAddress::Valid:
            return true;
        case RadiusAddress::Invalid:
            platform().message(this, QStringLiteral("Please input a valid ip!"));
            break;
        case RadiusAddress::PartTooLong:
            platform().message(this, QStringLiteral("Please input a valid ip"));
            break;
        }
        IpEdit->setFocus();
        return false;
    };
    return reservedFirst ? reserved() && valid() : valid() && reserved();
}

// Compares the dialog's values, with empty fields replaced by their defaults, against every listed
// row's address, secret and both ports, the row being edited included. In Edit, an empty key
// stands for the row's own secret.
bool TRadiusServerEditForm::duplicatePasses() {
    TTableController& table = list_.table();
    // An empty key in an edit keeps the row's key.
    const int edited =
        mode == Mode::Edit
            ? table.findRow({{TRadiusServerForm::Index, IndexComboBox->currentText()}})
            : -1;
    const QString key = KeyEdit->text().isEmpty() && edited >= 0
                            ? table.secretOf(edited)
                            : orDefault(KeyEdit->text(), kNoKey);
    const QString ip = orDefault(IpEdit->text(), kNoAddress);
    const QString auth = orDefault(PortIndexEdit->text(), kAuthPort);
    const QString acct = orDefault(AccountPortEdit->text(), kAcctPort);
    for (int row = 0; row < table.rowCount(); ++row) {
        // Ports by value: "01812" is 1812.
        if (table.cell(row, TRadiusServerForm::Address) == ip && table.secretOf(row) == key &&
            TTableController::sameValue(table.cell(row, TRadiusServerForm::AuthPort), auth) &&
            TTableController::sameValue(table.cell(row, TRadiusServerForm::AcctPort), acct)) {
            platform().message(this, QStringLiteral("the variable is already exist"));
            return false;
        }
    }
    return true;
}

// Checks that an index is chosen and not yet listed, then checks the address, canonicalizes it and
// checks for duplicates, all before anything is written.
void TRadiusServerEditForm::add() {
    TTableController& table = list_.table();
    if (IndexComboBox->currentIndex() < 0) {
        platform().message(this, QStringLiteral("Index is needed!"));
        return;
    }
    if (table.findRow({{TRadiusServerForm::Index, IndexComboBox->currentText()}}) >= 0) {
        platform().message(this, QStringLiteral("Index is already exist!"));
        IndexComboBox->setFocus();
        return;
    }
    if (!addressPasses(false))
        return;
    canonicalizeQuads({IpEdit});
    if (!duplicatePasses())
        return;
    using V = TRadiusServerForm::Var;
    // The row first, then its fields with the row active.
    StatusComboBox->setCurrentIndex(kCreateAndGo);
    // The first write sends the index with createAndGo and leaves out the address, key and ports.
    // If it fails, nothing more is sent.
    if (!table.write({V::Address, V::Key, V::AuthPort, V::AcctPort}, false))
        return;
    StatusComboBox->setCurrentIndex(kActive);
    std::vector<int> excluded;
    const QString ip = IpEdit->text();
    if (ip.isEmpty() || ip == kNoAddress)
        excluded.push_back(V::Address);
    if (KeyEdit->text() == kNoKey)
        excluded.push_back(V::Key); // an empty key is left out by the table
    if (PortIndexEdit->text().isEmpty() || PortIndexEdit->text() == kAuthPort)
        excluded.push_back(V::AuthPort);
    if (AccountPortEdit->text().isEmpty() || AccountPortEdit->text() == kAcctPort)
        excluded.push_back(V::AcctPort);
    table.write(excluded, false);
    // The list is read again after the second write, whether or not that write succeeded.
    table.refresh();
}

// The address checks run reserved-first. The status is never sent. The address and the ports are
// left out when empty or when their text equals the selected row's cell, and the address is also
// left out when it is 0.0.0.0. This comparison is by text, so 01812 against 1812 counts as changed
// here.
void TRadiusServerEditForm::edit() {
    TTableController& table = list_.table();
    if (!addressPasses(true))
        return;
    canonicalizeQuads({IpEdit});
    if (!duplicatePasses())
        return;
    using V = TRadiusServerForm::Var;
    // The row exists: only the changed fields go, with the index.
    std::vector<int> excluded{V::Status};
    const int row = table.findRow({{V::Index, IndexComboBox->currentText()}});
    const std::pair<int, QLineEdit*> fields[] = {
        {V::Address, IpEdit}, {V::AuthPort, PortIndexEdit}, {V::AcctPort, AccountPortEdit}};
    for (const auto& [variable, edit] : fields)
        if (edit->text().isEmpty() || (row >= 0 && edit->text() == table.cell(row, variable)))
            excluded.push_back(variable);
    if (IpEdit->text() == kNoAddress)
        excluded.push_back(V::Address);
    if (row >= 0 && KeyEdit->text() == table.secretOf(row))
        excluded.push_back(V::Key); // unchanged; an empty key is left out by the table
    table.write(excluded);
}

void TRadiusServerEditForm::SetButtonClick() {
    if (mode == Mode::Add)
        add();
    else
        edit();
}

// ---------------------------------------------------------------------------
// The list window

TRadiusServerForm::TRadiusServerForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("RadiusServerForm"));
    setWindowTitle(QStringLiteral("RADIUS Server: ") + context.addressText);
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TRadiusServerForm::AddButtonClick);
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TRadiusServerForm::EditButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TRadiusServerForm::DeleteButtonClick);
    addCloseButton();
    layOut();

    // The dialog is built once and reused for Add and Edit, and it must exist before the bindings
    // below refer to its widgets.
    dialog_ = new TRadiusServerEditForm(*this);
    // A double click goes through EditButtonClick, so it also needs a selected row.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TRadiusServerForm::EditButtonClick);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kRadiusTable, 1);
        b.bindComboBox(Index, dialog_->IndexComboBox);
        b.bindEdits(Address, "%s{l16}", dialog_->IpEdit);
        // The key edit is bound to nothing: a key read is never shown.
        b.bindEdits(AuthPort, "%i{n1x65535l5}", dialog_->PortIndexEdit);
        b.bindEdits(AcctPort, "%i{n1x65535l5}", dialog_->AccountPortEdit);
        b.bindComboBox(Status, dialog_->StatusComboBox);
        startList({EditButton, DeleteButton}, Key, dialog_->KeyEdit);
    });
}

// The mode is set before the dialog is shown, and FormActivate branches on it.
void TRadiusServerForm::AddButtonClick() {
    dialog_->mode = TRadiusServerEditForm::Mode::Add;
    showRowDialog(*dialog_, windowTitle() + QStringLiteral(" (Add)"));
}

void TRadiusServerForm::EditButtonClick() {
    if (!table_ || !table_->hasSelection())
        return;
    dialog_->mode = TRadiusServerEditForm::Mode::Edit;
    showRowDialog(*dialog_, windowTitle());
}

// Writes destroy to the selected row's status variable, with no confirmation asked here.
void TRadiusServerForm::DeleteButtonClick() {
    if (table_)
        table_->writeSelectedStatus(Status, "destroy");
}
