/*
 * Edits the global spanning tree settings through two bindings. state_ reads only the algorithm's
 * state into the hidden ST_STPState, and edit_ binds every scalar to the form's fields. Both are
 * read once when the window opens. Set runs the checks in order, stops at the first failure and
 * shows its message in the status panel. It then writes with the algorithm left out, and under
 * MSTP the hello time as well. If the version changed while STP is enabled, a progress dialog
 * appears, and the chosen version is copied into the shared label that mainVersion reads.
 */
#include "gui/features/stp/TSTP_Info.h"

#include "core/NvAccessGuard.h"
#include "core/NvFieldFormat.h"
#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ProgressForm.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Bound to the max hops edit and also parsed in write to build that field's range message, so the
// binding and the check use one format.
constexpr const char* kMaxHopsFormat = "%i{n1x20l2a}";

const NvSNMPVarDesc kStpState[] = {
    {oids::kSpanningTreeAlgorithm, "Spanning Tree Algorithm", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

// The Var values used by the bind calls and the exclusions index this list. The first entry, the
// algorithm, has no field bound to it.
const NvSNMPVarDesc kStpScalars[] = {
    {oids::kSpanningTreeAlgorithm, "Spanning Tree Algorithm", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {oids::kStpVersion, "STP Version", SYNTAX_INTEGER, ACCESS_READWRITE, &optStpVersion},
    {"1.3.6.1.4.1.99321.12.15.1.3", "Max Age[600-4000]", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.1.4", "Hello Time[100-1000]", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.1.5", "Forward Delay[400-3000]", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.1.6", "Max Hops[1-20]", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.1.7", "TX Hold Count[1-10]", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.1.8", "Forwarding BPDU", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {"1.3.6.1.4.1.99321.12.15.1.9", "STP LBD", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {"1.3.6.1.4.1.99321.12.15.1.10", "STP LBD Recover Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

// The bindings wait this long for an answer (hundredths of a second).
constexpr int kTimeout = 300;

// Converts the trimmed text to a long long and returns false when it is not a number.
bool numberOf(const QLineEdit* edit, long long& value) {
    bool ok = false;
    value = edit->text().trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

TSTP_Info::TSTP_Info(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight, false) {
    setObjectName(QStringLiteral("STP_Info"));
    setWindowTitle(QStringLiteral("Spanning Tree Control : ") + context.addressText);
    Combo_STPVersion = designed<QComboBox>("Combo_STPVersion", this);
    ET_AgingTime = designed<QLineEdit>("ET_AgingTime", this);
    ET_HelloTime = designed<QLineEdit>("ET_HelloTime", this);
    ET_ForwardDelay = designed<QLineEdit>("ET_ForwardDelay", this);
    ET_Priority = designed<QLineEdit>("ET_Priority", this);
    ED_TxHoldCount = designed<QLineEdit>("ED_TxHoldCount", this);
    Combo_BPDU = designed<QComboBox>("Combo_BPDU", this);
    Combo_LBD = designed<QComboBox>("Combo_LBD", this);
    ET_LBDRecover = designed<QLineEdit>("ET_LBDRecover", this);
    ST_STPState = designed<QLabel>("ST_STPState", this);
    ST_STPState->hide();
    BT_Set = addButton("BT_Set", QStringLiteral("Set"), &TSTP_Info::BT_SetClick);
    addStatusBar();
    StatusPanel1 = addStatusPanel("StatusPanel1");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("STP Version"), Combo_STPVersion);
    form->addRow(QStringLiteral("Max Age (600-4000)"), ET_AgingTime);
    form->addRow(QStringLiteral("Hello Time(100-1000)"), ET_HelloTime);
    form->addRow(QStringLiteral("Forward Delay(400-3000)"), ET_ForwardDelay);
    form->addRow(QStringLiteral("Max Hops[1-20]"), ET_Priority);
    form->addRow(QStringLiteral("TX Hold Count (1-10)"), ED_TxHoldCount);
    form->addRow(QStringLiteral("Forwarding BPDU"), Combo_BPDU);
    form->addRow(QStringLiteral("STP LBD"), Combo_LBD);
    form->addRow(QStringLiteral("LBD Recover Time"), ET_LBDRecover);
    auto* fields = new QVBoxLayout;
    fields->addLayout(form);
    // These notes state the two rules that write checks before sending.
    fields->addWidget(new QLabel(QStringLiteral("Max Age>= 2*(Hello Time + 100)"), this));
    fields->addWidget(
        new QLabel(QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age"), this));
    layOut(fields);
    // activated fires only on a user's choice, not when the binding sets the combo. So a read
    // never resets the hello time field.
    connect(Combo_STPVersion, &QComboBox::activated, this, &TSTP_Info::Combo_STPVersionChange);

    guarded([this] {
        state_ = &addBinding(kStpState, SVT_SV);
        // Both bindings are marked not asynchronous and report into StatusPanel1.
        state_->asynchronous = false;
        state_->bindStaticText(0, ST_STPState);
        state_->setStatusTarget(StatusPanel1);

        edit_ = &addBinding(kStpScalars, SVT_SV);
        edit_->asynchronous = false;
        edit_->request.timeout = kTimeout;
        edit_->bindComboBox(Version, Combo_STPVersion);
        edit_->bindEdits(MaxAge, "%i{n600x4000l4a}", ET_AgingTime);
        edit_->bindEdits(HelloTime, "%i{n100x1000l4a}", ET_HelloTime);
        edit_->bindEdits(ForwardDelay, "%i{n400x3000l4a}", ET_ForwardDelay);
        edit_->bindEdits(MaxHops, kMaxHopsFormat, ET_Priority);
        edit_->bindEdits(TxHoldCount, "%i{n1x10l2a}", ED_TxHoldCount);
        edit_->bindComboBox(ForwardBpdu, Combo_BPDU);
        edit_->bindComboBox(Lbd, Combo_LBD);
        edit_->bindEdits(LbdRecover, "%i", ET_LBDRecover);
        edit_->setStatusTarget(StatusPanel1);
    });
    // Each read runs only if its binding was created.
    if (state_)
        guarded([this] { state_->get(); });
    if (edit_)
        guarded([this] { edit_->get(); });
    // This runs after the reads, so under MSTP, as the shared label reads, any hello time just
    // read is cleared and its field disabled.
    if (mainVersion() == QLatin1String("mstp"))
        showHelloTime(false);
}

QString TSTP_Info::mainVersion() const {
    // Returns an empty string when the context has no version label.
    return context().stpVersion ? context().stpVersion->text() : QString();
}

void TSTP_Info::showHelloTime(bool used) {
    ET_HelloTime->setEnabled(used);
    // Enabling refills the field with 200, dropping whatever it held; disabling clears it.
    ET_HelloTime->setText(used ? QStringLiteral("200") : QString());
}

void TSTP_Info::Combo_STPVersionChange() {
    showHelloTime(Combo_STPVersion->currentText() != QLatin1String("mstp"));
}

void TSTP_Info::BT_SetClick() {
    // write runs through whenReady, and only when edit_ exists.
    if (edit_)
        whenReady([this] { write(); });
}

void TSTP_Info::write() {
    const auto filled = [](const QLineEdit* edit) { return !edit->text().trimmed().isEmpty(); };
    // Max Age <= 2 x (Forward Delay - 100), the rule the device keeps.
    const auto ageFitsDelay = [this] {
        // A forward delay of 1500 gives a limit of 2800: a max age of 2000 passes and 3000 fails.
        // A field that is not a number fails too.
        long long age = 0, delay = 0;
        return numberOf(ET_AgingTime, age) && numberOf(ET_ForwardDelay, delay) &&
               age <= 2 * delay - 200;
    };
    const auto text = [](const QLineEdit* edit) { return edit->text().trimmed().toStdString(); };
    const std::string emptyFields = "Don't Leave Empty Fileds !";
    // firstFailure returns the first failing check in this order, so empty fields are reported
    // before any range. Entries without a focus widget name none.
    const std::vector<nvcheck::Check<QWidget>> checks = {
        {[&] {
             return filled(ET_Priority) && filled(ET_AgingTime) && filled(ET_ForwardDelay) &&
                    filled(ED_TxHoldCount) && filled(ET_LBDRecover);
         },
         emptyFields},
        {ageFitsDelay, "Data Error !", ET_AgingTime},
        {[&] { return !nvcheck::isNumberIn(text(ET_Priority), 65536, 4294967295LL); },
         "Priority value is wrong!", ET_Priority},
        // Within what the device takes: the field's own range and message.
        {[&] { return nvcheck::isNumberIn(text(ET_Priority), 1, 20); },
         checkExit(parseFieldFormats(kMaxHopsFormat).front(), text(ET_Priority)).message,
         ET_Priority},
        {[&] {
             // The recover time must be 0 or 60..1000000. A value of 30 fails, and because this is
             // the only check focused on ET_LBDRecover, it also brings up the message box.
             return nvcheck::isNumberIn(text(ET_LBDRecover), 0, 0) ||
                    nvcheck::isNumberIn(text(ET_LBDRecover), 60, 1000000);
         },
         "LBD recover time value is wrong!", ET_LBDRecover},
    };
    if (const auto* failed = nvcheck::firstFailure(checks)) {
        StatusPanel1->setText(QString::fromStdString(failed->message));
        if (failed->focus == ET_LBDRecover)
            platform().message(
                this,
                QStringLiteral("LBD recover time should be equal to 0 or between 60-1000000"));
        return;
    }
    const QString version = Combo_STPVersion->currentText();
    const bool mstp = version == QLatin1String("mstp");
    // The hello time is checked only outside MSTP, the only case in which it is sent.
    if (!mstp) {
        // Max Age >= 2 x (Hello Time + 100).
        const std::vector<nvcheck::Check<QWidget>> helloChecks = {
            {[&] { return filled(ET_HelloTime); }, emptyFields},
            {[&] {
                 // A hello time of 200 needs a max age of at least 600. A hello time of 250 with a
                 // max age of 600 fails, because 700 exceeds 600.
                 long long age = 0, hello = 0;
                 return numberOf(ET_AgingTime, age) && numberOf(ET_HelloTime, hello) &&
                        age >= 2 * hello + 200;
             },
             "Data Error !"},
        };
        if (const auto* failed = nvcheck::firstFailure(helloChecks)) {
            StatusPanel1->setText(QString::fromStdString(failed->message));
            return;
        }
    }
    {
        // No field shows the algorithm's state: it is never sent from here.
        // MSTP keeps its hello time per port.
        NvAccessGuard guard(edit_->request.varList);
        guard.exclude(Algorithm);
        if (mstp)
            guard.exclude(HelloTime);
        edit_->set(true, true); // a refusal leaves here, the version text unchanged
    }
    // Compares against the version before this write and the state read when the window opened.
    // Only a version change while STP is enabled shows the modal progress dialog.
    if (version != mainVersion() && ST_STPState->text() == QLatin1String("enabled")) {
        TProgressForm2 progress(this);
        progress.setWindowTitle(QStringLiteral("Set STP Progress"));
        progress.LB_Prompt->setText(QStringLiteral("Change STP Version is doing..."));
        progress.exec();
    }
    // Stores the written version in the shared label, so mainVersion and any other reader of
    // context().stpVersion sees it.
    if (context().stpVersion)
        context().stpVersion->setText(version);
}
