/*
 * Reads and sets two device-wide values: the ports that recover from a packet storm on their own,
 * edited through a stack port selector, and which storm traps are sent, chosen in a radio group.
 * One scalar binding carries both; Refresh reads them and Set writes them, each deferred by
 * whenReady, and the form reads once when it opens.
 */
#include "gui/features/ports/TPacketStormControlForm.h"

#include "core/NvOptionList.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr NvOptionEntry kStormTraps[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr}};
constinit const NvOptionList optStormTrap(kStormTraps);

// Rows are in Var order: StormRecover, then StormTrapControl.
const NvSNMPVarDesc kPacketStorm[] = {
    {"1.3.6.1.4.1.99321.12.25.1.1", "Storm Recover", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.25.1.2", "Storm Trap Control", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optStormTrap},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TPacketStormControlForm::TPacketStormControlForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight), ports_(this->context()) {
    setObjectName(QStringLiteral("PacketStormControlForm"));
    setWindowTitle(QStringLiteral("Packet Storm Control Form"));
    GroupRecover =
        designed<QGroupBox>("GroupRecover", QStringLiteral("Packet Storm Recover"), this);
    new QVBoxLayout(GroupRecover);
    rgPktStromTrapCtrl =
        designed<QGroupBox>("rgPktStromTrapCtrl", QStringLiteral("Storm Trap Control"), this);
    btnSet = addButton("btnSet", QStringLiteral("Set"), &TPacketStormControlForm::btnSetClick);
    btnRefresh = addButton("btnRefresh", QStringLiteral("Refresh"),
                           &TPacketStormControlForm::btnRefreshClick);
    addStatusBar();
    StatusPanel = addStatusPanel("StatusPanel");

    auto* fields = new QVBoxLayout;
    fields->addWidget(GroupRecover, 1);
    fields->addWidget(rgPktStromTrapCtrl);
    layOut(fields, Spare::Fields);

    guarded([this] {
        binding_ = &addBinding(kPacketStorm, SVT_SV);
        binding_->asynchronous = false;
        // 300 hundredths gives each request three seconds.
        binding_->request.timeout = kRequestTimeout;
        // The selector is bound to the Storm Recover column and placed in the group's layout.
        RecoverSelector = ports_.add(GroupRecover, *binding_, StormRecover);
        GroupRecover->layout()->addWidget(RecoverSelector);
        binding_->bindRadioGroup(StormTrapControl, rgPktStromTrapCtrl);
        // Status messages of the binding go to the first status panel.
        binding_->setStatusTarget(StatusPanel);
    });
    btnRefreshClick();
}

void TPacketStormControlForm::btnRefreshClick() {
    if (binding_)
        whenReady([this] { binding_->get(); });
}

// Nothing is sent when the binding was not created.
void TPacketStormControlForm::btnSetClick() {
    if (binding_)
        whenReady([this] { binding_->set(true, true); });
}
