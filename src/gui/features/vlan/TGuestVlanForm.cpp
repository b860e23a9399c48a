/*
 * Edits the guest VLAN's name and ports through one scalar binding and removes it through a second
 * binding whose only variable is a hidden delete-state combo. Both bindings are synchronous,
 * report to the first status panel and are read once when the constructor ends. Set writes the
 * name and ports; Delete sets the combo to "start", writes it, and rereads both if that succeeded.
 */
#include "gui/features/vlan/TGuestVlanForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight), ports_(this->context()) {
    setObjectName(QStringLiteral("GuestVlanForm"));
    setWindowTitle(QStringLiteral("Guest VLAN :") + context.addressText);
    edtName = designed<QLineEdit>("edtName", this);
    gbPort = designed<QGroupBox>("gbPort", QStringLiteral("Port"), this);
    cbxDeleteState = designed<QComboBox>("cbxDeleteState", this);
    cbxDeleteState->hide();
    btnRefresh =
        addButton("btnRefresh", QStringLiteral("Refresh"), &TGuestVlanForm::btnRefreshClick);
    btnSet = addButton("btnSet", QStringLiteral("Set"), &TGuestVlanForm::btnSetClick);
    btnDelete = addButton("btnDelete", QStringLiteral("Delete"), &TGuestVlanForm::btnDeleteClick);
    btnClose = addCloseButton("btnClose");
    addStatusBar();
    StatusPanel = addStatusPanel(nullptr);

    auto* name = new QFormLayout;
    name->addRow(QStringLiteral("Guest VLAN Name"), edtName);
    auto* portLayout = new QVBoxLayout(gbPort);
    auto* fields = new QVBoxLayout;
    fields->addLayout(name);
    fields->addWidget(gbPort, 1);
    layOut(fields, Spare::Fields);

    guarded([&] {
        guest_ = &addBinding(kGuestVlan, SVT_SV);
        guest_->asynchronous = false;
        // kRequestTimeout is 300 hundredths of a second, that is three seconds per request.
        guest_->request.timeout = kRequestTimeout;
        guest_->bindEdits(0, "%s", edtName);
        // The port selector is bound to variable 1 of kGuestVlan, the port list, and its widget is
        // placed in the group box's layout.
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
    whenReady([this] {
        // Either pointer stays null if the constructor's guarded setup failed, so each is checked,
        // and each get is guarded on its own so one failing does not stop the other.
        for (NvSNMPRequest2Edits* b : {guest_, delete_})
            if (b)
                guarded([b] { b->get(); });
    });
}

void TGuestVlanForm::btnSetClick() {
    if (guest_)
        whenReady([this] { guest_->set(true, true); });
}

void TGuestVlanForm::btnDeleteClick() {
    if (!delete_)
        return;
    // whenReady's result decides the refresh, so the form is reread only after the delete write
    // went through.
    const bool deleted = whenReady([this] {
        cbxDeleteState->setCurrentIndex(cbxDeleteState->findText(QStringLiteral("start")));
        delete_->set(true, true);
    });
    if (deleted)
        btnRefreshClick();
}
