#include "app/StackDiscovery.h"

#include "app/MenuCatalogue.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QAction>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Discovery's walks stop beyond what a stack can hold: units, and per unit
// 64 interface indexes with two media each.
constexpr int kMaxUnitRows = 64;
constexpr int kPortRowsPerUnit = 64 * 2;

const NvSNMPVarDesc kUnitTable[] = {
    {oids::kMgmtId, "Management ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kMgmtMacAddress, "Management MAC Addr", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {oids::kMgmtStartPort, "Management Start Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kMgmtPortRange, "Management Port Range", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kMgmtFrontPanelLedStatus, "Mgmt Front Panel Led Status", SYNTAX_OCTETSTR,
     ACCESS_READONLY},
    {oids::kMgmtCurrentMode, "Mgmt Current Mode", SYNTAX_INTEGER, ACCESS_READONLY,
     &optManagementMode},
    {oids::kMgmtVersion, "Mgmt Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {oids::kMgmtModuleName, "Mgmt Module Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kPortInfoTable[] = {
    {oids::kPortInfoIndex, "Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kPortInfoMediumType, "Port Info Medium Type", SYNTAX_INTEGER, ACCESS_READONLY,
     &optMediumType},
    {oids::kPortInfoUnitId, "Port Info Unit ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kPortInfoType, "Port Info Type", SYNTAX_INTEGER, ACCESS_READONLY, &optPortType},
    {oids::kPortInfoLinkStatus, "Port Info Link Status", SYNTAX_INTEGER, ACCESS_READONLY,
     &optLinkStatus},
    {oids::kPortInfoNwayStatus, "Port Info Nway Status", SYNTAX_INTEGER, ACCESS_READONLY,
     &optNwayStatus},
    {oids::kPortInfoErrorDisableReason, "Port Info Error Disable Reason", SYNTAX_INTEGER,
     ACCESS_READONLY, &optErrorDisableReason},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kStackMode[] = {
    {oids::kEquipmentMode, "Equipment Mode", SYNTAX_INTEGER, ACCESS_READONLY, &optEquipmentMode},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kRmonState[] = {
    {oids::kRmonState, "RMON State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kStpVersion[] = {
    {oids::kStpVersion, "STP Version", SYNTAX_INTEGER, ACCESS_READWRITE, &optStpVersion},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kAuthControl[] = {
    {oids::kDot1xPaeSystemAuthControl, "System Authentication Control", SYNTAX_INTEGER,
     ACCESS_READWRITE, &optEnabledDisabled},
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

StackDiscovery::StackDiscovery(Window window) : window_(std::move(window)) {
    try {
        rmonBinding_ = makeBinding(window_.owner, kRmonState, SVT_SV, window_.rmonState, nullptr,
                                   window_.statusPanel, false);
        stpBinding_ = makeBinding(window_.owner, kStpVersion, SVT_SV, window_.stpVersion, nullptr,
                                  window_.statusPanel, false);
        authBinding_ = makeBinding(window_.owner, kAuthControl, SVT_SV, window_.dot1xStatus,
                                   nullptr, window_.statusPanel, false);
    } catch (const std::exception& e) {
        window_.showStatus(QString::fromLocal8Bit(e.what()));
    }
}

StackDiscovery::~StackDiscovery() = default;

void StackDiscovery::readStack() {
    walkLimitMessage_.clear();
    auto create = [this](std::unique_ptr<NvSNMPRequest2Edits>& binding, const char* failure,
                         auto make) {
        if (binding)
            return;
        try {
            binding = make();
        } catch (const std::exception&) {
            window_.showStatus(QString::fromLatin1(failure));
        }
    };
    create(unitBinding_, "Initial  Unit Information Failed", [this] {
        return makeBinding(window_.owner, kUnitTable, MVT_FMV, nullptr, window_.unitList,
                           window_.statusPanel, true, &unitRows_);
    });
    create(portBinding_, "Initial Port Information Failed", [this] {
        return makeBinding(window_.owner, kPortInfoTable, MVT_FMV, nullptr, window_.portList,
                           window_.statusPanel, true);
    });
    create(stackBinding_, "Initial Stack Information Failed", [this] {
        return makeBinding(window_.owner, kStackMode, SVT_SV, window_.stackMode, nullptr,
                           window_.statusPanel, false);
    });
    try {
        if (unitBinding_) {
            unitBinding_->get();
            waitForWalk(*unitBinding_, kMaxUnitRows, QStringLiteral("Unit table"));
        }
        if (window_.closeAskedFor())
            return;
        if (portBinding_) {
            const int units = std::max<int>(1, window_.unitList->topLevelItemCount());
            portBinding_->get();
            waitForWalk(*portBinding_, units * kPortRowsPerUnit,
                        QStringLiteral("Port information table"));
        }
        if (window_.closeAskedFor())
            return;
        if (stackBinding_)
            stackBinding_->get();
    } catch (const std::exception&) {
        window_.showStatus(QStringLiteral("Get Unit Information Failed"));
    }
}

void StackDiscovery::waitForWalk(NvSNMPRequest2Edits& binding, int maxRows, const QString& table) {
    while (binding.busy) {
        const int rows = binding.rowCount;
        if (!eventProcessor.waitUntil(
                [&] {
                    return !binding.busy || binding.rowCount != rows || window_.closeRequested();
                },
                stepBoundMs(binding.request)))
            break;
        if (binding.busy && (binding.rowCount >= maxRows || window_.closeAskedFor())) {
            // The walk ends with the answer under way.
            binding.request.alive = false;
            waitWhileBusy(binding);
            binding.request.alive = true;
        }
    }
    if (binding.rowCount <= maxRows || window_.closeRequested())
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
    window_.showStatus(walkLimitMessage_);
}

void StackDiscovery::readUnitsIfEmpty() {
    if (window_.unitList->topLevelItemCount() != 0 || !unitBinding_)
        return;
    try {
        unitBinding_->get();
        waitWhileBusy(*unitBinding_);
    } catch (const std::exception&) {
        // The windows then show no unit's ports; the status bar said why.
    }
}

bool StackDiscovery::stacked() const {
    return window_.stackMode->text() == QLatin1String("enabled");
}

std::vector<StackDiscovery::Unit> StackDiscovery::presentUnits() const {
    std::vector<Unit> units;
    for (int row = 0; row < window_.unitList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = window_.unitList->topLevelItem(row);
        const QString model = item->text(7);
        if (model == QLatin1String("NOT_EXIST"))
            continue;
        const auto at = static_cast<size_t>(row);
        units.push_back({item->text(0), model, at < unitRows_.size() ? unitRows_[at] : ""});
    }
    return units;
}

void StackDiscovery::rmonMenuState() {
    readMenuState(rmonBinding_.get(), window_.rmonState, {"Statistics1", "History1", "AlarmEvent1"},
                  false);
}

void StackDiscovery::unitInfoMenuState() {
    readMenuState(stackBinding_.get(), window_.stackMode, {"Unitinformation1"}, true);
}

void StackDiscovery::dot1xMenuState() {
    readMenuState(authBinding_.get(), window_.dot1xStatus, {"Auth1"}, false);
}

void StackDiscovery::readStpVersion() {
    if (!stpBinding_)
        return;
    try {
        stpBinding_->get();
    } catch (const std::exception& e) {
        window_.showStatus(QString::fromLocal8Bit(e.what()));
    }
}

void StackDiscovery::readMenuState(NvSNMPRequest2Edits* binding, QLabel* label,
                                   const std::vector<const char*>& items, bool hide) {
    if (!binding)
        return;
    try {
        binding->get();
    } catch (const std::exception& e) {
        window_.showStatus(QString::fromLocal8Bit(e.what()));
        return;
    }
    const QString state = label->text();
    if (state != QLatin1String("enabled") && state != QLatin1String("disabled"))
        return;
    const bool on = state == QLatin1String("enabled");
    for (const char* name : items)
        if (QAction* a = window_.menus->find(QString::fromLatin1(name))) {
            if (hide)
                a->setVisible(on);
            else
                a->setEnabled(on);
        }
}

void StackDiscovery::stop() {
    for (NvSNMPRequest2Edits* b : {unitBinding_.get(), portBinding_.get()}) {
        if (!b)
            continue;
        b->request.alive = false;
        waitWhileBusy(*b);
    }
    unitBinding_.reset();
    portBinding_.reset();
}
