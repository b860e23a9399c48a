#include "gui/features/vlan/TGuestVlanForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const NvSNMPVarDesc kGuestVlan[] = {
    {"1.3.6.1.4.1.99321.12.30.1.1", "Guest VLAN Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.30.1.2", "Guest VLAN Port", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kGuestVlanDelete[] = {
    {"1.3.6.1.4.1.99321.12.30.1.3", "Guest VLAN Delete State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optNoneStart},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TGuestVlanForm::TGuestVlanForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight), ports_(this->context()) {
    setObjectName(QStringLiteral("GuestVlanForm"));
    setWindowTitle(QStringLiteral("Guest VLAN :") + context.addressText);
    edtName = designed<QLineEdit>("edtName", this);
    gbPort = designed<QGroupBox>("gbPort", QStringLiteral("Port"), this);
    cbxDeleteState = designed<QComboBox>("cbxDeleteState", this);
    cbxDeleteState->hide();
    btnRefresh = designed<QPushButton>("btnRefresh", QStringLiteral("Refresh"), this);
    btnSet = designed<QPushButton>("btnSet", QStringLiteral("Set"), this);
    btnDelete = designed<QPushButton>("btnDelete", QStringLiteral("Delete"), this);
    btnClose = designed<QPushButton>("btnClose", QStringLiteral("Close"), this);
    StatusBar1 = designed<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel, 1);
    setFailureTarget(StatusPanel);

    auto* name = new QFormLayout;
    name->addRow(QStringLiteral("Guest VLAN Name"), edtName);
    auto* portLayout = new QVBoxLayout(gbPort);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnRefresh, btnSet, btnDelete, btnClose})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(name);
    top->addWidget(gbPort, 1);
    top->addLayout(buttons);
    top->addWidget(StatusBar1);
    connect(btnRefresh, &QPushButton::clicked, this, &TGuestVlanForm::btnRefreshClick);
    connect(btnSet, &QPushButton::clicked, this, &TGuestVlanForm::btnSetClick);
    connect(btnDelete, &QPushButton::clicked, this, &TGuestVlanForm::btnDeleteClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    guarded([&] {
        guest_ = &addBinding(kGuestVlan, SVT_SV);
        guest_->asynchronous = false;
        guest_->request.timeout = kRequestTimeout;
        guest_->bindEdits(0, "%s", edtName);
        PortSelector = ports_.add(gbPort, *guest_, 1);
        portLayout->addWidget(PortSelector);
        guest_->setStatusTarget(StatusPanel);
        delete_ = &addBinding(kGuestVlanDelete, SVT_SV);
        delete_->asynchronous = false;
        delete_->request.timeout = kRequestTimeout;
        delete_->bindComboBox(0, cbxDeleteState);
        delete_->setStatusTarget(StatusPanel);
    });
    btnRefreshClick();
}

void TGuestVlanForm::btnRefreshClick() {
    for (NvSNMPRequest2Edits* b : {guest_, delete_})
        if (b && !b->busy)
            guarded([b] { b->get(); });
}

void TGuestVlanForm::btnSetClick() {
    if (guest_ && !guest_->busy)
        guarded([this] { guest_->set(true, true); });
}

void TGuestVlanForm::btnDeleteClick() {
    if (!delete_ || delete_->busy)
        return;
    cbxDeleteState->setCurrentIndex(cbxDeleteState->findText(QStringLiteral("start")));
    if (guarded([this] { delete_->set(true, true); }))
        btnRefreshClick();
}
