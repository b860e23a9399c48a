/*
 * Builds the parts every list window shares and wires one list binding to a table controller. The
 * constructor makes the list, the row count and the message area. A window then adds its buttons
 * and calls layOut, binds its table with bindList, and finally calls startList, which creates the
 * controller and reads the first rows. Status lines and failures go to the most recent target: the
 * memo or status bar made here, or a status panel added later.
 */
#include "gui/features/common/ListFeatureForm.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TListFeatureForm::TListFeatureForm(const FeatureContext& context, int designedWidth,
                                   int designedHeight, Messages messages)
    : TFeatureForm(context, designedWidth, designedHeight) {
    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    // Exactly one of Memo1 and StatusBar1 is made and the other stays null; layOut and bindList
    // test this to decide what to place and where status lines go.
    if (messages == Messages::Memo) {
        Memo1 = designed<QPlainTextEdit>("Memo1", this);
        Memo1->setReadOnly(true);
        Memo1->setMaximumHeight(80);
        setFailureTarget(Memo1);
    } else {
        StatusBar1 = designed<QStatusBar>("StatusBar1", this);
        StatusBar1->setSizeGripEnabled(false);
        setFailureTarget(StatusBar1);
    }
}

TListFeatureForm::~TListFeatureForm() {
    // The bindings stop before the controller goes, because the controller reads the binding's
    // busy state and list view. Resetting table_ here also deletes the controller before Qt
    // deletes the window's children, which would otherwise delete it as its QObject parent.
    stopBindingsForGood();
    table_.reset();
}

QPushButton* TListFeatureForm::addButton(const char* name, const QString& text) {
    auto* button = designed<QPushButton>(name, text, this);
    buttons_.push_back(button);
    return button;
}

void TListFeatureForm::addRefreshButton() {
    GetButton = addButton("GetButton", QStringLiteral("Refresh"));
    connect(GetButton, &QPushButton::clicked, this, &TListFeatureForm::GetButtonClick);
}

void TListFeatureForm::addCloseButton() {
    CloseButton = addButton("CloseButton", QStringLiteral("Close"));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

void TListFeatureForm::setRowCountCaption(const QString& text) {
    // Made on the first call only; later calls just change its text.
    if (!rowCountCaption_)
        rowCountCaption_ = new QLabel(this);
    rowCountCaption_->setText(text);
}

QLabel* TListFeatureForm::addStatusPanel(const char* name) {
    // Needs StatusBar1, so only windows made with Messages::StatusBar may call this; the panel
    // replaces the bar as the failure target.
    statusPanel_ = name ? designed<QLabel>(name, StatusBar1) : new QLabel(StatusBar1);
    StatusBar1->addWidget(statusPanel_, 1);
    setFailureTarget(statusPanel_);
    return statusPanel_;
}

void TListFeatureForm::layOut(QLayout* underList) {
    auto* buttons = new QHBoxLayout;
    if (rowCountCaption_)
        buttons->addWidget(rowCountCaption_);
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    // Buttons keep the order addButton saw, to the right of the stretch.
    for (QPushButton* b : buttons_)
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    if (underList)
        top->addLayout(underList);
    if (Memo1)
        top->addWidget(Memo1);
    top->addLayout(buttons);
    if (StatusBar1)
        top->addWidget(StatusBar1);
}

NvSNMPRequest2Edits& TListFeatureForm::bindList(const NvSNMPVarDesc* table, std::int32_t keyCount) {
    binding_ = &addBinding(table, MVT_UMV, keyCount);
    binding_->attachListView(ListView1, false);
    // A status panel wins over the memo, and the memo wins over the bare status bar.
    if (statusPanel_)
        binding_->setStatusTarget(statusPanel_);
    else if (Memo1)
        binding_->setStatusTarget(Memo1);
    else
        binding_->setStatusTarget(StatusBar1);
    return *binding_;
}

void TListFeatureForm::startList(std::vector<QWidget*> rowButtons, int secretVariable,
                                 QLineEdit* secretEdit) {
    table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
    table_->setRowButtons(std::move(rowButtons));
    // The secret is set up before refresh, so the first rows read are already masked.
    if (secretEdit)
        table_->setSecret(secretVariable, secretEdit);
    table_->refresh();
}

void TListFeatureForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TListFeatureForm::showRowDialog(QDialog& dialog, const QString& caption) {
    if (!table_)
        return;
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    // exec blocks until the row dialog closes; clearing the selection afterwards disables the row
    // buttons again.
    dialog.exec();
    table_->clearSelection();
}
