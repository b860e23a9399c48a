// The port pop-up's two commands: one port's row of the port information or
// port control table in a generic configuration window.
#pragma once

#include <QString>

struct CatalogueEntry;

enum class PortCommand { Information, Configuration };

const CatalogueEntry& portCommand(PortCommand which);
QString portCommandTitle(PortCommand which);
// "Port Information Table : 10.1.1.1 / Port 65" for hint "65.1", or an empty
// text when the hint names no copper or fiber side.
QString portWindowCaption(PortCommand which, const QString& address, const QString& hint);
