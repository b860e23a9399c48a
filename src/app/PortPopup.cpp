#include "app/PortPopup.h"

#include "app/MainForm.h"
#include "binding/OptionLists.h"
#include "panels/ConfigForm.h"
#include "panels/GenericCommand.h"
#include "platform/Platform.h"
#include "snmp/NvErrors.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

namespace {

const NvSNMPVarDesc kPortInfoRow[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.3", "Port Info Unit ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.4", "Port Info Type", SYNTAX_INTEGER, ACCESS_READONLY,
     &optPortType},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.5", "Port Info Link Status", SYNTAX_INTEGER,
     ACCESS_READONLY, &optLinkStatus},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.6", "Port Info Nway Status", SYNTAX_INTEGER,
     ACCESS_READONLY, &optNwayStatus},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.7", "Port Info Error Disable Reason", SYNTAX_INTEGER,
     ACCESS_READONLY, &optErrorDisableReason},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kPortControlRow[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.3", "Unit Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.4", "Admin State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnable2Disable3},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.5", "Nway State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optNwayState},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.6", "Flow Control State", SYNTAX_INTEGER,
     ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.7", "Lock State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.8", "MAC Notify State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

const GenericListSpec kInfoLists[] = {
    {nullptr, kPortInfoRow, MVT_SV, 0},
    {nullptr, nullptr, 0, 0},
};
const GenericListSpec kControlLists[] = {
    {nullptr, kPortControlRow, MVT_SV, 0},
    {nullptr, nullptr, 0, 0},
};

// The caption is set per port, so the command carries no title.
const GenericCommand kPortInformation = {
    nullptr,
    GenericLayout::Editor,
    kInfoLists,
    {{GenericSizeOp::AddValueColumn, 50, true}, {GenericSizeOp::AddWidth, 50, true}},
};
const GenericCommand kPortConfiguration = {
    nullptr,
    GenericLayout::Editor,
    kControlLists,
    {{GenericSizeOp::AddValueColumn, 82, true}, {GenericSizeOp::AddWidth, 82, true}},
};

} // namespace

const GenericCommand& portCommand(PortCommand which) {
    return which == PortCommand::Information ? kPortInformation : kPortConfiguration;
}

QString portCommandTitle(PortCommand which) {
    return which == PortCommand::Information ? QStringLiteral("Port Information Table")
                                             : QStringLiteral("Port Configuration");
}

QString portWindowCaption(PortCommand which, const QString& address, const QString& hint) {
    const qsizetype dot = hint.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString medium = hint.mid(dot + 1);
    if (!medium.startsWith(QLatin1Char('1')) && !medium.startsWith(QLatin1Char('2')))
        return QString();
    return portCommandTitle(which) + QStringLiteral(" : ") + address + QStringLiteral(" / Port ") +
           hint.left(dot);
}

void TMainForm::attachFrontPanelCommands() {
    for (const char* name : {"RefreshPanel1", "RefreshPanel2"})
        menus_.attach(QString::fromLatin1(name), [this] { refreshPanelClick(); });
    menus_.attach(QStringLiteral("PortInformation2"),
                  [this] { runPortCommand(static_cast<int>(PortCommand::Information)); });
    menus_.attach(QStringLiteral("PortConfiguration1"),
                  [this] { runPortCommand(static_cast<int>(PortCommand::Configuration)); });
}

void TMainForm::openPortPopup(QAbstractButton* button, const QPoint& globalPos) {
    popupButton_ = button;
    PortInfoPopupMenu->popup(globalPos);
}

void TMainForm::portInformationClick() {
    runPortCommand(static_cast<int>(PortCommand::Information));
}

void TMainForm::portConfigurationClick() {
    runPortCommand(static_cast<int>(PortCommand::Configuration));
}

void TMainForm::runPortCommand(int command) {
    QAbstractButton* button = popupButton_;
    if (!button)
        return;
    const auto which = static_cast<PortCommand>(command);
    // The port stays marked while its window is open.
    for (QAbstractButton* b : portButtons)
        b->setChecked(false);
    button->setChecked(true);
    lastWindowTitle = portCommandTitle(which);
    const QString hint = button->toolTip();
    GenericRunOptions options;
    options.instance = hint.toStdString();
    try {
        runGenericCommand(portCommand(which), options, [&](TConfigForm& form) {
            const QString caption = portWindowCaption(which, addressText(), hint);
            if (!caption.isEmpty())
                form.setWindowTitle(caption);
        });
    } catch (const NvException& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
    }
}
