/*
 * Shows the probe's capabilities and its software and hardware revisions, and writes its reset
 * control. One scalar binding covers all four variables. The capabilities value lands as text in a
 * hidden line edit, and showCapabilities turns that text, through probeCapabilityNames, into a
 * comma-joined list of names in a wrapping sunken label. The label is redrawn after the
 * constructor's read, after Refresh and after Set. Set asks for confirmation before it writes
 * warmBoot or coldBoot.
 */
#include "gui/features/misc/TProbeBasicInformationForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

namespace {

// Row positions are the Var values below, from Capabilities 0 to Reset 3.
const NvSNMPVarDesc kProbe[] = {
    {"1.3.6.1.2.1.16.19.1", "Capabilities", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.16.19.2", "Software revision", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.16.19.3", "Hardware revision", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.16.19.5", "Reset Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optResetControl},
    {nullptr, nullptr, 0, 0},
};

enum Var { Capabilities, Software, Hardware, Reset };

// The bits of the probe capabilities, from the first.
const char* const kCapabilityNames[] = {
    "etherStats",
    "historyControl",
    "etherHistory",
    "alarm",
    "hosts",
    "hostTopN",
    "matrix",
    "filter",
    "capture",
    "event",
    "tokenRingMLStats",
    "tokenRingPStats",
    "tokenRingMLHistory",
    "tokenRingPHistory",
    "ringStation",
    "ringStationOrder",
    "ringStationConfig",
    "sourceRouting",
    "protocolDirectory",
    "protocolDistribution",
    "addressMapping",
    "nlHost",
    "nlMatrix",
    "alHost",
    "alMatrix",
    "usrHistory",
    "probeConfig",
};

// Makes a designer-named label framed as a sunken panel, used for the three read-only values.
QLabel* sunken(const char* name, QWidget* parent) {
    auto* label = designed<QLabel>(name, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

// Tests one bit per name, 27 in all. Bit b lives in octet b/8, which is read from the two hex
// characters at 2*(b/8), and uses mask 0x80 >> (b%8). So "C0" gives "etherStats,historyControl",
// and bit 9, event, needs mask 0x40 in the second octet. A pair that is missing or not hex is not
// ok and sets none of its bits, so an empty string yields an empty result.
QString probeCapabilityNames(const QString& hex) {
    QStringList names;
    for (int bit = 0; bit < static_cast<int>(std::size(kCapabilityNames)); ++bit) {
        bool ok = false;
        const int octet = hex.mid(bit / 8 * 2, 2).toInt(&ok, 16);
        if (ok && (octet & (0x80 >> (bit % 8))))
            names << QString::fromLatin1(kCapabilityNames[bit]);
    }
    return names.join(QLatin1Char(','));
}

TProbeBasicInformationForm::TProbeBasicInformationForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("ProbeBasicInformationForm"));
    setWindowTitle(QStringLiteral("Probe Basic Information: ") + context.addressText);
    // Wraps because the joined list of names can be long.
    stCap = sunken("stCap", this);
    stCap->setWordWrap(true);
    stSoftware = sunken("stSoftware", this);
    stHardware = sunken("stHardware", this);
    cbxReset = designed<QComboBox>("cbxReset", this);
    // Hidden holder of the raw capabilities text that the binding writes and showCapabilities
    // reads.
    edtCap = designed<QLineEdit>("edtCap", this);
    edtCap->hide();
    GetButton = addButton("GetButton", QStringLiteral("Refresh"),
                          &TProbeBasicInformationForm::GetButtonClick);
    SetButton =
        addButton("SetButton", QStringLiteral("Set"), &TProbeBasicInformationForm::SetButtonClick);
    addStatusBar();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Capabilities"), stCap);
    fields->addRow(QStringLiteral("Software revision"), stSoftware);
    fields->addRow(QStringLiteral("Hardware revision"), stHardware);
    fields->addRow(QStringLiteral("Reset Control"), cbxReset);
    layOut(fields);

    guarded([this] {
        binding_ = &addBinding(kProbe, SVT_SV);
        binding_->asynchronous = false;
        binding_->bindEdits(Capabilities, "%s", edtCap);
        binding_->bindStaticText(Software, stSoftware);
        binding_->bindStaticText(Hardware, stHardware);
        binding_->bindComboBox(Reset, cbxReset);
        binding_->setStatusTarget(StatusBar1);
        binding_->get();
    });
    // Runs after the guarded read, so the label shows whatever that read left in edtCap; if
    // nothing was read, the edit and the label are both empty.
    showCapabilities();
}

void TProbeBasicInformationForm::showCapabilities() {
    stCap->setText(probeCapabilityNames(edtCap->text()));
}

void TProbeBasicInformationForm::GetButtonClick() {
    if (binding_)
        whenReady([this] { binding_->get(); });
    // Called outside whenReady and the binding_ test, so the label is redrawn from the edit's
    // current text even when binding_ is null.
    showCapabilities();
}

void TProbeBasicInformationForm::SetButtonClick() {
    if (!binding_)
        return;
    // The question depends only on the combo text; any other reset value is written without
    // asking.
    const QString reset = cbxReset->currentText();
    if ((reset == QStringLiteral("warmBoot") || reset == QStringLiteral("coldBoot")) &&
        !platform().confirm(this, QStringLiteral("The device will restart (%1) and the session "
                                                 "will be lost for a while. Go on?")
                                      .arg(reset)))
        return;
    whenReady([this] { binding_->set(true, true); });
    showCapabilities();
}
