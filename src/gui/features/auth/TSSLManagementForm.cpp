/*
 * Reads and writes the SSL state, cache timeout and four cipher-suite flags through one scalar
 * binding. The suites variable is bound to a hidden edit that holds two hex characters. After each
 * successful read, showSuites spreads the four bits of the first character over four
 * enabled/disabled combo boxes. SetButtonClick folds the combos back into that edit before
 * writing. The combos start with no choice, so a Set before any successful read is refused as
 * empty.
 */
#include "gui/features/auth/TSSLManagementForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const NvSNMPVarDesc kSsl[] = {
    {"1.3.6.1.4.1.99321.12.7.1.1", "SSL Status Administration", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {"1.3.6.1.4.1.99321.12.7.1.2", "Cipher Suites", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.7.1.3", "SSL Cache Timeout", SYNTAX_GUAGE, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

enum Var { Status, Suites, CacheTimeout };

// The suites, most significant flag first.
const char* const kSuites[] = {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA",
                               "DHE-DSS-with-3DES-EDE-CBC-SHA", "RSA-EXPORT-with-RC4-40-MD5"};
// Index of "enabled" among the two items added to each suite combo box; index 0 is "disabled".
constexpr int kEnabledItem = 1;

} // namespace

TSSLManagementForm::TSSLManagementForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("SSLManagementForm"));
    setWindowTitle(QStringLiteral("SSL Management: ") + context.addressText);
    auto* fields = new QFormLayout;
    cbxSSLVersion = designed<QComboBox>("cbxSSLVersion", this);
    fields->addRow(QStringLiteral("SSL Status"), cbxSSLVersion);
    // Position i matches kSuites[i] and the flag bit 8 >> i, so the order of the names and the
    // bits must stay in step.
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "cbxciphersuites" + QByteArray::number(i + 1);
        cbxciphersuites[i] = designed<QComboBox>(name.constData(), this);
        cbxciphersuites[i]->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
        // No choice until a read fills it in; SetButtonClick treats index -1 as an empty item.
        cbxciphersuites[i]->setCurrentIndex(-1);
        fields->addRow(QString::fromLatin1(kSuites[i]), cbxciphersuites[i]);
    }
    edtCacheTimeOut = designed<QLineEdit>("edtCacheTimeOut", this);
    fields->addRow(QStringLiteral("Cache Timeout"), edtCacheTimeOut);
    edtciphersuites = designed<QLineEdit>("edtciphersuites", this);
    // Hidden: it only carries the raw suites value between the binding and the four combo boxes.
    edtciphersuites->hide();
    GetButton =
        addButton("GetButton", QStringLiteral("Refresh"), &TSSLManagementForm::GetButtonClick);
    SetButton = addButton("SetButton", QStringLiteral("Set"), &TSSLManagementForm::SetButtonClick);
    addStatusBar();
    layOut(fields);

    guarded([this] {
        binding_ = &addBinding(kSsl, SVT_SV);
        binding_->bindComboBox(Status, cbxSSLVersion);
        binding_->bindEdits(Suites, "%s{l2}", edtciphersuites);
        binding_->bindEdits(CacheTimeout, "%s", edtCacheTimeOut);
        binding_->setStatusTarget(StatusBar1);
        // Only a successful read redraws the suites; after a failed read the combos keep their
        // earlier choices.
        binding_->onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError& result) {
            if (result.code == 0)
                showSuites();
        };
        binding_->get();
    });
}

void TSSLManagementForm::showSuites() {
    const QString text = edtciphersuites->text();
    bool ok = false;
    // Example: "A0" gives flags 0xA (binary 1010), so suites 1 and 3 are enabled and suites 2 and
    // 4 disabled.
    const int flags = text.left(1).toInt(&ok, 16);
    // Any other length, or a first character that is not hex, leaves the combos untouched.
    if (text.size() != 2 || !ok)
        return;
    for (int i = 0; i < 4; ++i)
        cbxciphersuites[i]->setCurrentIndex((flags & (8 >> i)) ? kEnabledItem : 0);
}

void TSSLManagementForm::GetButtonClick() {
    // whenReady ignores the click while another operation or binding is still busy.
    if (binding_)
        whenReady([this] { binding_->get(); });
}

void TSSLManagementForm::SetButtonClick() {
    if (!binding_)
        return;
    // Every combo box needs a choice and the timeout needs text; one gap blocks the whole write.
    bool empty = cbxSSLVersion->currentIndex() < 0 || edtCacheTimeOut->text().isEmpty();
    for (QComboBox* c : cbxciphersuites)
        empty = empty || c->currentIndex() < 0;
    if (empty) {
        platform().message(this, QStringLiteral("Some items are empty."));
        SetButton->setFocus();
        return;
    }
    int flags = 0;
    for (int i = 0; i < 4; ++i)
        if (cbxciphersuites[i]->currentIndex() == kEnabledItem)
            flags |= 8 >> i;
    // Example: suites 1 and 4 enabled give flags 9, written as "90"; suites 1 and 2 give 12,
    // written as "C0". The low character is always '0'.
    edtciphersuites->setText(QString::number(flags, 16).toUpper() + QLatin1Char('0'));
    // The write runs only if nothing is busy; otherwise the click has no effect.
    whenReady([this] { binding_->set(true, true); });
}
