// A device's text is octets, a control's text is characters. Valid UTF-8
// shows as itself; any other octets one character per byte (Latin-1), the
// same on every read and with every byte visible. The octets travel beside
// the shown text, in the control or the list cell, so that a value the
// operator did not edit goes back byte for byte.
#pragma once

#include <QString>

#include <string>
#include <string_view>

class QTreeWidgetItem;
class QWidget;

namespace nvtext {

bool isUtf8(std::string_view octets);
QString shown(const std::string& octets);

// A control shows `octets`: its text, and the octets kept beside it when
// they are not the UTF-8 of that text.
void show(QWidget* control, const std::string& octets, const QString& text);
// The octets of what a control shows now: those kept when the text is still
// what they showed; an edited text in one byte per character where the
// device's text was in that form and every character fits, else UTF-8.
std::string octetsOf(const QWidget* control, const QString& text);

// The same for a list view's cell.
void keep(QTreeWidgetItem* item, int column, const std::string& octets);
std::string octetsOf(const QTreeWidgetItem* item, int column);

} // namespace nvtext
