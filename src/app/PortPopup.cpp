#include "app/PortPopup.h"

#include "app/GenericCommands.h"
#include "app/MainForm.h"
#include "catalogue/Catalogue.h"
#include "core/NvErrors.h"
#include "gui/platform/Platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

const CatalogueEntry& portCommand(PortCommand which) {
    // The catalogue holds both rows' lists; the caption is set per port.
    static const CatalogueEntry& information =
        *findCatalogueEntry("PortInfoPopupMenu > Port Information");
    static const CatalogueEntry& configuration =
        *findCatalogueEntry("PortInfoPopupMenu > Port Configuration");
    return which == PortCommand::Information ? information : configuration;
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
    // Empty for a medium that is neither copper nor fiber: the designed caption.
    options.designedCaption = portWindowCaption(which, addressText(), hint);
    try {
        runCatalogueCommand(portCommand(which), {}, options);
    } catch (const NvException& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
    }
}
