/*
 * Moves device octets in and out of widgets and list cells. A strict UTF-8 check decides how the
 * octets are shown, as UTF-8 or as Latin-1. Octets that are not valid UTF-8 are stored beside the
 * shown text, as two widget properties or one item data role. On reading, the stored bytes come
 * back when the text is still what they showed; an edited text is encoded again.
 */
#include "gui/binding/NvDeviceText.h"

#include <QTreeWidgetItem>
#include <QVariant>
#include <QWidget>

namespace {

// Property names on a widget, and the data role on a list cell, that hold the kept octets; the
// widget also keeps the text they showed.
constexpr char kOctets[] = "kxOctets";
constexpr char kShown[] = "kxShownText";
constexpr int kOctetsRole = Qt::UserRole + 7;

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Latin-1 when every character is at most 0xFF, else UTF-8: "café" becomes four bytes ending in
// 0xE9, while "€5" stays UTF-8.
std::string encode(const QString& text, bool oneBytePerCharacter) {
    if (oneBytePerCharacter) {
        bool fits = true;
        for (QChar c : text)
            fits = fits && c.unicode() <= 0xFF;
        if (fits)
            return text.toLatin1().toStdString();
    }
    return text.toStdString();
}

} // namespace

namespace nvtext {

// Strict check that rejects C0, C1 and F5 or higher lead bytes, overlong forms, surrogates, code
// points above U+10FFFF and truncated sequences; for example E0 80 80 fails because its second
// byte is below A0.
bool isUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t follow;
        unsigned char low = 0x80, high = 0xBF; // range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF)
            follow = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            if (c == 0xE0)
                low = 0xA0; // no overlong forms
            else if (c == 0xED)
                high = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F; // nothing past U+10FFFF
        } else
            return false;
        // Fewer than `follow` bytes remain after the lead; a lone C3 at the end gives n - i = 1 =
        // follow, so it fails.
        if (n - i <= follow)
            return false;
        // Only the first continuation byte has the narrowed range; the rest need just the 10xxxxxx
        // pattern.
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (std::size_t k = 2; k <= follow; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

// C3 A9 shows as "é" through UTF-8; a lone E9 is not UTF-8 and also shows as "é", through Latin-1.
QString shown(const std::string& octets) {
    const auto size = static_cast<qsizetype>(octets.size());
    return isUtf8(octets) ? QString::fromUtf8(octets.data(), size)
                          : QString::fromLatin1(octets.data(), size);
}

// Valid UTF-8 comes back from the text itself, so stale kept values are cleared; other octets are
// stored with the text that showed them.
void show(QWidget* control, const std::string& octets, const QString& text) {
    if (isUtf8(octets)) {
        control->setProperty(kOctets, QVariant());
        control->setProperty(kShown, QVariant());
        return;
    }
    control->setProperty(kOctets, bytes(octets));
    control->setProperty(kShown, text);
}

// No kept octets means UTF-8 of the text. An unchanged text gives the stored bytes back exactly.
// An edited text is re-encoded as Latin-1 when it fits, else as UTF-8.
std::string octetsOf(const QWidget* control, const QString& text) {
    const QVariant kept = control->property(kOctets);
    if (!kept.isValid())
        return text.toStdString();
    if (control->property(kShown).toString() == text)
        return kept.toByteArray().toStdString();
    return encode(text, true);
}

void keep(QTreeWidgetItem* item, int column, const std::string& octets) {
    if (!isUtf8(octets))
        item->setData(column, kOctetsRole, bytes(octets));
}

// Whether the cell was rewritten is judged by showing the kept octets again and comparing the
// result with the cell's text.
std::string octetsOf(const QTreeWidgetItem* item, int column) {
    const QString text = item->text(column);
    const QVariant kept = item->data(column, kOctetsRole);
    if (!kept.isValid())
        return text.toStdString();
    std::string octets = kept.toByteArray().toStdString();
    // A cell a window rewrote no longer shows the octets kept.
    return shown(octets) == text ? octets : encode(text, true);
}

} // namespace nvtext
