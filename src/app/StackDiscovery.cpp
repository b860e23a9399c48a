// Stack discovery and front-panel assembly of the main window: which units
// the stack has, one view per present unit stacked in ScrollBox1, and the
// menu items that depend on the device's RMON, 802.1X and stack states.
#include "app/MainForm.h"

#include "app/WaitingForm.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/frontpanel/TPanelView.h"
#include "gui/platform/Platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kPollPeriod = 300;
constexpr int kScrollTop = 20, kScrollHeight = 500, kScrollBoxHeight = 430, kScrollExtra = 20;
// Discovery's walks stop beyond what a stack can hold: units, and per unit
// 64 interface indexes with two media each.
constexpr int kMaxUnitRows = 64;
constexpr int kPortRowsPerUnit = 64 * 2;
// Without a window manager no activation comes; discovery then starts this
// long after the first show.
constexpr int kActivationGraceMs = 500;

const NvSNMPVarDesc kUnitTable[] = {
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.1", "Management ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.2", "Management MAC Addr", SYNTAX_MACADDRESS,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.3", "Management Start Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.4", "Management Port Range", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.5", "Mgmt Front Panel Led Status", SYNTAX_OCTETSTR,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.6", "Mgmt Current Mode", SYNTAX_INTEGER, ACCESS_READONLY,
     &optManagementMode},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.7", "Mgmt Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.8", "Mgmt Module Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kPortInfoTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.1", "Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.2", "Port Info Medium Type", SYNTAX_INTEGER,
     ACCESS_READONLY, &optMediumType},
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

const NvSNMPVarDesc kStackMode[] = {
    {"1.3.6.1.4.1.99321.12.11.1.2", "Equipment Mode", SYNTAX_INTEGER, ACCESS_READONLY,
     &optEquipmentMode},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kRmonState[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.1.2.4", "RMON State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kStpVersion[] = {
    {"1.3.6.1.4.1.99321.12.15.1.2", "STP Version", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optStpVersion},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kAuthControl[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};

// The instance the current row was read at: what follows the column OID in
// the first column that has not ended.
std::string rowInstanceOf(const NvSNMPRequest& request) {
    const NvSNMPVarList& list = request.varList;
    for (int i = 0; i < list.count(); ++i) {
        const NvSNMPVar& v = list.item(i);
        const std::string base = v.oid + ".";
        if (v.currentOid.size() > base.size() && v.currentOid.compare(0, base.size(), base) == 0)
            return v.currentOid.substr(base.size());
    }
    return {};
}

// A table walk of discovery into a hidden list view that also notes, per
// row, the instance the row was read at.
class DiscoveryWalk final : public NvSNMPRequest2Edits {
public:
    DiscoveryWalk(QWidget* owner, std::vector<std::string>* rows)
        : NvSNMPRequest2Edits(owner), rows_(rows) {}

protected:
    void beforeGet() override {
        rows_->clear();
        NvSNMPRequest2Edits::beforeGet();
    }
    void showRow() override {
        NvSNMPRequest2Edits::showRow();
        rows_->push_back(rowInstanceOf(request));
    }

private:
    std::vector<std::string>* rows_;
};

// A binding over one descriptor table; a label for a scalar, a list view for
// a table (whose row instances go to `rows`).
std::unique_ptr<NvSNMPRequest2Edits> makeBinding(QWidget* owner, const NvSNMPVarDesc* table,
                                                 std::uint8_t kind, QLabel* label,
                                                 QTreeWidget* list, QLabel* statusPanel,
                                                 bool asynchronous,
                                                 std::vector<std::string>* rows = nullptr) {
    std::unique_ptr<NvSNMPRequest2Edits> b;
    if (rows)
        b = std::make_unique<DiscoveryWalk>(owner, rows);
    else
        b = std::make_unique<NvSNMPRequest2Edits>(owner);
    NvSNMPVarList vars(table, kind, 0);
    b->request.varList.assign(vars);
    if (list)
        b->attachListView(list, false);
    if (label)
        b->bindStaticText(0, label);
    b->asynchronous = asynchronous;
    b->setStatusTarget(statusPanel);
    return b;
}

// The longest one step of a request can take: every attempt timed out.
int stepBoundMs(const NvSNMPRequest& request) {
    return request.timeout * 10 * (1 + std::max(request.retries, 0)) + 1000;
}

// Waits until the binding's asynchronous read has ended (no step takes
// longer than its time-outs).
void waitWhileBusy(const NvSNMPRequest2Controls& binding) {
    while (binding.busy) {
        const int rows = binding.rowCount;
        if (!eventProcessor.waitUntil([&] { return !binding.busy || binding.rowCount != rows; },
                                      stepBoundMs(binding.request)))
            return;
    }
}

} // namespace

QString TMainForm::stackModeText() const {
    return ST_StackMode->text();
}

FeatureContext TMainForm::featureContext() {
    FeatureContext context{.addressText = addressText(), .largeFonts = largeFonts_, .owner = this};
    context.stacked = stackModeText() == QLatin1String("enabled");
    context.stpVersion = ST_STPVersion;
    context.readStpVersion = [this] {
        if (!stpBinding_)
            return;
        try {
            stpBinding_->get();
        } catch (const std::exception& e) {
            showStatus(QString::fromLocal8Bit(e.what()));
        }
    };
    context.rmonMenuState = [this] { rmonMenuState(); };
    context.unitInfoMenuState = [this] { unitInfoMenuState(); };
    if (UnitListView->topLevelItemCount() == 0 && unitBinding_ && !discovering_) {
        try {
            unitBinding_->get();
            waitWhileBusy(*unitBinding_);
        } catch (const std::exception&) {
            // The windows then show no unit's ports; the status bar said why.
        }
    }
    for (int row = 0; row < UnitListView->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = UnitListView->topLevelItem(row);
        const QString model = item->text(7);
        if (model != QLatin1String("NOT_EXIST"))
            context.units.push_back({.id = item->text(0), .model = model});
    }
    return context;
}

void TMainForm::createStatusBindings() {
    try {
        rmonBinding_ =
            makeBinding(this, kRmonState, SVT_SV, ST_RmonState, nullptr, statusPanel_, false);
        stpBinding_ =
            makeBinding(this, kStpVersion, SVT_SV, ST_STPVersion, nullptr, statusPanel_, false);
        authBinding_ =
            makeBinding(this, kAuthControl, SVT_SV, ST_8021xStatus, nullptr, statusPanel_, false);
    } catch (const std::exception& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
    }
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    QTimer::singleShot(0, this, [this] {
        if (isActiveWindow())
            formActivate();
    });
    // A bare X server (no window manager) never activates the window.
    QTimer::singleShot(kActivationGraceMs, this, &TMainForm::formActivate);
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated)
        QTimer::singleShot(0, this, &TMainForm::formActivate);
    return QMainWindow::event(event);
}

void TMainForm::formActivate() {
    if (activated || terminating_)
        return;
    unitCount = 0;
    activated = true;
    discover(QStringLiteral("Initializing Panel"));
    // The command asked for on the command line runs once the stack is known,
    // from the event loop as a click on its item would.
    if (openGiven_ && !closeRequested_)
        QTimer::singleShot(0, this, [this] { openMenuCommand(openPath_); });
}

void TMainForm::refreshPanelClick() {
    if (!platform().confirm(this,
                            QStringLiteral("Refresh panel may take a long time. Are you sure?")))
        return;
    firstActivation = false;
    discover(QString());
}

void TMainForm::discover(const QString& caption) {
    discovering_ = true;
    {
        TWaitingForm waiting(this, [this] { runDiscovery(); });
        if (!caption.isEmpty())
            waiting.setWindowTitle(caption);
        waiting.run();
    }
    discovering_ = false;
    if (closeRequested_) {
        // The window was asked to close while discovery held its bindings.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    if (unitCount > 4)
        scrollingLayout();
}

void TMainForm::scrollingLayout() {
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    move(x(), kScrollTop);
    const int width = this->width() + kScrollExtra;
    setFixedSize(width, kScrollHeight);
    // The scroll box fills the client width, which has grown by the same 20.
    ScrollBox1->setFixedHeight(kScrollBoxHeight);
}

bool TMainForm::closeAskedForDuringDiscovery() {
    // A window manager's close request counts as user input and waited
    // behind the request under way; the waiting window drops the rest of
    // the input.
    QCoreApplication::processEvents();
    return closeRequested_;
}

void TMainForm::runDiscovery() {
    walkLimitMessage_.clear();
    // A close asked for meanwhile ends discovery once the request under way
    // has ended.
    prepareDiscovery();
    if (closeAskedForDuringDiscovery())
        return;
    if (!firstActivation)
        freeViews();
    assemble();
    if (closeAskedForDuringDiscovery())
        return;
    wirePortPopup();
    wirePortSelection();
    rmonMenuState();
    if (closeAskedForDuringDiscovery())
        return;
    dot1xMenuState();
    if (closeAskedForDuringDiscovery())
        return;
    unitInfoMenuState();
    // Said last, so that the reads after the walks do not cover it.
    if (!walkLimitMessage_.isEmpty())
        showStatus(walkLimitMessage_);
}

void TMainForm::rmonMenuState() {
    readMenuState(rmonBinding_.get(), ST_RmonState, {"Statistics1", "History1", "AlarmEvent1"},
                  false);
}

void TMainForm::unitInfoMenuState() {
    readMenuState(stackBinding_.get(), ST_StackMode, {"Unitinformation1"}, true);
}

void TMainForm::dot1xMenuState() {
    readMenuState(authBinding_.get(), ST_8021xStatus, {"Auth1"}, false);
}

void TMainForm::prepareDiscovery() {
    auto create = [this](std::unique_ptr<NvSNMPRequest2Edits>& binding, const char* failure,
                         auto make) {
        if (binding)
            return;
        try {
            binding = make();
        } catch (const std::exception&) {
            showStatus(QString::fromLatin1(failure));
        }
    };
    create(unitBinding_, "Initial  Unit Information Failed", [this] {
        return makeBinding(this, kUnitTable, MVT_FMV, nullptr, UnitListView, statusPanel_, true,
                           &unitRows_);
    });
    create(portBinding_, "Initial Port Information Failed", [this] {
        return makeBinding(this, kPortInfoTable, MVT_FMV, nullptr, PortInfoListView, statusPanel_,
                           true);
    });
    create(stackBinding_, "Initial Stack Information Failed", [this] {
        return makeBinding(this, kStackMode, SVT_SV, ST_StackMode, nullptr, statusPanel_, false);
    });
    try {
        if (unitBinding_) {
            unitBinding_->get();
            waitForWalk(*unitBinding_, kMaxUnitRows, QStringLiteral("Unit table"));
        }
        if (closeAskedForDuringDiscovery())
            return;
        if (portBinding_) {
            const int units = std::max<int>(1, UnitListView->topLevelItemCount());
            portBinding_->get();
            waitForWalk(*portBinding_, units * kPortRowsPerUnit,
                        QStringLiteral("Port information table"));
        }
        if (closeAskedForDuringDiscovery())
            return;
        if (stackBinding_)
            stackBinding_->get();
    } catch (const std::exception&) {
        showStatus(QStringLiteral("Get Unit Information Failed"));
    }
}

void TMainForm::waitForWalk(NvSNMPRequest2Edits& binding, int maxRows, const QString& table) {
    while (binding.busy) {
        const int rows = binding.rowCount;
        if (!eventProcessor.waitUntil(
                [&] { return !binding.busy || binding.rowCount != rows || closeRequested_; },
                stepBoundMs(binding.request)))
            break;
        if (binding.busy && (binding.rowCount >= maxRows || closeAskedForDuringDiscovery())) {
            // The walk ends with the answer under way.
            binding.request.alive = false;
            waitWhileBusy(binding);
            binding.request.alive = true;
        }
    }
    if (binding.rowCount <= maxRows || closeRequested_)
        return;
    // An agent whose table does not end: keep what a stack can have.
    if (QTreeWidget* view = binding.listView())
        while (view->topLevelItemCount() > maxRows)
            delete view->takeTopLevelItem(view->topLevelItemCount() - 1);
    if (&binding == unitBinding_.get() && unitRows_.size() > static_cast<size_t>(maxRows))
        unitRows_.resize(static_cast<size_t>(maxRows));
    walkLimitMessage_ = QStringLiteral("%1 has more than %2 rows; discovery read the first %2")
                            .arg(table)
                            .arg(maxRows);
    showStatus(walkLimitMessage_);
}

void TMainForm::freeViews() {
    for (QWidget* view : panels) {
        if (auto* v = qobject_cast<TPanelView*>(view))
            v->closeView();
        delete view;
    }
    panels.clear();
    portButtons.clear();
    popupButton_ = nullptr;
}

void TMainForm::assemble() {
    unitCount = 0;
    lastPlaced_ = nullptr;
    if (stackModeText() != QLatin1String("enabled")) {
        buildUnitView(QStringLiteral("KX-7180"), QStringLiteral("1"), "0");
        return;
    }
    try {
        for (int row = 0;
             row < UnitListView->topLevelItemCount() && !closeAskedForDuringDiscovery(); ++row) {
            const QTreeWidgetItem* item = UnitListView->topLevelItem(row);
            const QString model = item->text(7);
            if (model == QLatin1String("NOT_EXIST"))
                continue;
            ++unitCount;
            const auto at = static_cast<size_t>(row);
            buildUnitView(model, item->text(0), at < unitRows_.size() ? unitRows_[at] : "");
        }
    } catch (const std::exception& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
    }
    wirePortPopup();
}

void TMainForm::buildUnitView(const QString& model, const QString& unitId,
                              const std::string& unitRow) {
    // Only the eight model names make a view; another model is counted but
    // not shown.
    if (std::find(modelNames_.begin(), modelNames_.end(), model) == modelNames_.end())
        return;
    TPanelView* view = createPanelView(model, ScrollBox1->widget(), this);
    if (!view)
        return;
    view->unitId = unitId.trimmed().toInt();
    view->unitRow = unitRow;
    view->setupLeds();
    view->setupPortButtons();
    if (NvSNMPRequest2Leds* leds = view->ledBinding()) {
        try {
            leds->startPolling(kPollPeriod);
        } catch (const NvException& e) {
            leds->showStatus(e.message());
        }
    }
    placeView(view);
}

void TMainForm::placeView(TPanelView* view) {
    QWidget* content = ScrollBox1->widget();
    view->setParent(content);
    const int width = view->width() + 3;
    int top = 0;
    int clientWidth = this->width();
    if (lastPlaced_) {
        top = lastPlaced_->y() + lastPlaced_->height() + 1;
        clientWidth = std::max(clientWidth, width);
    } else {
        clientWidth = width;
    }
    view->move(0, top);
    lastPlaced_ = view;
    const int clientHeight =
        top + view->height() + StatusBar->sizeHint().height() + static_cast<int>(panels.size()) + 3;
    setClientSize(clientWidth, clientHeight);
    content->setMinimumSize(std::max(content->minimumWidth(), view->width()), top + view->height());
    if (stackModeText() != QLatin1String("enabled"))
        ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->show();
    if (this->width() < view->width())
        setFixedWidth(view->width() + 4);
    panels.append(view);
}

void TMainForm::wirePortPopup() {
    for (QAbstractButton* b : portButtons) {
        if (b->property("kxPopupWired").toBool())
            continue;
        b->setProperty("kxPopupWired", true);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint& pos) { openPortPopup(b, b->mapToGlobal(pos)); });
    }
}

void TMainForm::wirePortSelection() {
    for (QAbstractButton* b : portButtons) {
        if (b->property("kxSelectionWired").toBool())
            continue;
        b->setProperty("kxSelectionWired", true);
        connect(b, &QAbstractButton::clicked, this, [this, b] { portButtonClicked(b); });
    }
}

void TMainForm::portButtonClicked(QAbstractButton* button) {
    // At most one port is selected in the whole stack.
    for (QAbstractButton* other : portButtons)
        if (other != button)
            other->setChecked(false);
}

void TMainForm::readMenuState(NvSNMPRequest2Edits* binding, QLabel* label,
                              const std::vector<const char*>& items, bool hide) {
    if (!binding)
        return;
    try {
        binding->get();
    } catch (const std::exception& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
        return;
    }
    const QString state = label->text();
    if (state != QLatin1String("enabled") && state != QLatin1String("disabled"))
        return;
    const bool on = state == QLatin1String("enabled");
    for (const char* name : items)
        if (QAction* a = menus_.find(QString::fromLatin1(name))) {
            if (hide)
                a->setVisible(on);
            else
                a->setEnabled(on);
        }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (discovering_) {
        // Discovery is using the bindings freed below; close once it is over.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    for (NvSNMPRequest2Edits* b : {unitBinding_.get(), portBinding_.get()}) {
        if (!b)
            continue;
        b->request.alive = false;
        waitWhileBusy(*b);
    }
    freeViews();
    unitBinding_.reset();
    portBinding_.reset();
    // A first activation still queued must not start discovery on a closed window.
    terminating_ = true;
    QMainWindow::closeEvent(event);
}
