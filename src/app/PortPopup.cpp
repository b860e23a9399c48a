/*
 * Maps the port pop-up's two commands to their catalogue entries and builds their window titles.
 */
#include "app/PortPopup.h"

#include "catalogue/Catalogue.h"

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

// For hint "65.1" the text after the dot starts with "1", giving "... / Port 65". Hint "65" has no
// dot and "65.3" starts with neither digit, so both give an empty text.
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
