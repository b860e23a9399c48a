/*
 * Shows the bridge's current VLAN table read-only. The list holds the rows, and the selected row's
 * index fills a text while its egress and untagged port lists fill two stack port selectors whose
 * boxes take neither mouse nor focus. A separate scalar binding reads the count of VLAN deletions
 * once at construction and again on each refresh, before the list itself. When nothing is
 * selected, the selectors and index text are cleared.
 */
#include "gui/features/vlan/TVLanCurrentTableForm.h"

#include "core/NvOptionList.h"
#include "core/Oids.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Option list for the VLAN status column, ended by the {0, nullptr} entry.
constexpr NvOptionEntry kVlanStatus[] = {
    {1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}};
constinit const NvOptionList optVlanStatus(kVlanStatus);

// Descriptors are in Var order; the two not-accessible entries, time mark and VLAN index, come
// first, and bindList is given 2.
const NvSNMPVarDesc kVlanCurrentTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", SYNTAX_TIMETICKS, ACCESS_NOTACCESS},
    {oids::kDot1qVlanIndex, "VLAN Index", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", SYNTAX_UINTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", SYNTAX_INTEGER, ACCESS_READONLY, &optVlanStatus},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kVlanNumDeletes[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Delete Numbers", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

// The boxes only show what the bridge runs.
void showOnly(TStackingPortUitForm* selector) {
    // Clicks pass through and focus is refused, so the user cannot toggle a box; only the binding
    // sets them.
    for (QCheckBox* box : selector->checkBoxes) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo),
      ports_(this->context()) {
    setObjectName(QStringLiteral("VLanCurrentTableForm"));
    setWindowTitle(QStringLiteral("VLAN Current Table"));
    ST_VLANNumDeletes = designed<QLabel>("ST_VLANNumDeletes", this);
    ST_VLANIndex = designed<QLabel>("ST_VLANIndex", this);
    for (QLabel* text : {ST_VLANNumDeletes, ST_VLANIndex}) {
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        text->setMinimumWidth(60);
    }
    PageControl1 = designed<QTabWidget>("PageControl1", this);
    addRefreshButton();
    SetButton = addButton("SetButton", QStringLiteral("Set"));
    SetButton->hide();
    addCloseButton();

    auto* texts = new QHBoxLayout;
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("VLAN Delete Numbers"), ST_VLANNumDeletes);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("VLAN Index"), ST_VLANIndex);
    texts->addLayout(left);
    texts->addLayout(right);
    auto* fields = new QVBoxLayout;
    fields->addLayout(texts);
    fields->addWidget(PageControl1, 2);
    layOut(fields);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kVlanCurrentTable, 2);
        b.bindStaticText(VlanIndex, ST_VLANIndex);
        EgressSelector = ports_.add(PageControl1, b, Egress);
        PageControl1->addTab(EgressSelector, QStringLiteral("Egress Port"));
        UntaggedSelector = ports_.add(PageControl1, b, Untagged);
        PageControl1->addTab(UntaggedSelector, QStringLiteral("Untagged Port"));
        showOnly(EgressSelector);
        showOnly(UntaggedSelector);
        // startList gets no buttons, since no action here depends on the selection.
        startList({});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TVLanCurrentTableForm::selectionChanged);
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TVLanCurrentTableForm::selectionChanged);
    });
    guarded([this] {
        scalar_ = &addBinding(kVlanNumDeletes, SVT_SV);
        scalar_->bindStaticText(0, ST_VLANNumDeletes);
        // The delete count reports to the memo and is read as soon as it is bound.
        scalar_->setStatusTarget(Memo1);
        scalar_->get();
    });
}

TVLanCurrentTableForm::~TVLanCurrentTableForm() {
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

void TVLanCurrentTableForm::selectionChanged() {
    // With a selection the binding has filled the fields, so nothing is cleared; without one, the
    // old ports and index are removed.
    if (table_ && table_->hasSelection())
        return;
    ports_.clearAll();
    ST_VLANIndex->clear();
}

void TVLanCurrentTableForm::GetButtonClick() {
    // The count is skipped while its binding is busy, so a click during a running request does not
    // start a second one; the list refresh runs either way.
    if (scalar_ && !scalar_->busy)
        guarded([this] { scalar_->get(); });
    TListFeatureForm::GetButtonClick();
}
