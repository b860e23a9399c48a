/*
 * Binds a request's variables to Qt controls and moves values both ways. Each Binding records a
 * variable, a byte offset, a syntax, an optional option list, and its controls with the handlers
 * they had before. valuesToControls turns a variable's text into raw bytes, cuts out the bound
 * part and shows it by control kind. controlsToValues rebuilds the raw bytes from the controls and
 * marks variables with nothing to send in unsentVariables. With a list view attached, the base
 * class's steps fill the view with rows, painting them in batches, and a selected row is copied
 * back into the variables and shown in the controls.
 */
#include "gui/binding/NvSNMPRequest2Edits.h"

#include "core/NvErrors.h"
#include "core/NvFieldFormat.h"
#include "core/NvOptionList.h"
#include "core/NvRawValue.h"
#include "core/NvUtils.h"
#include "gui/binding/NvDeviceText.h"
#include "gui/binding/NvOptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <stdexcept>

namespace {

enum class Kind { Label, CheckBox, Combo, Radio, Edit, Other };

// The first matching type wins, and any group box is treated as a radio group.
Kind kindOf(const QWidget* control) {
    if (qobject_cast<const QLabel*>(control))
        return Kind::Label;
    if (qobject_cast<const QCheckBox*>(control))
        return Kind::CheckBox;
    if (qobject_cast<const QComboBox*>(control))
        return Kind::Combo;
    if (qobject_cast<const QGroupBox*>(control))
        return Kind::Radio;
    if (qobject_cast<const QLineEdit*>(control))
        return Kind::Edit;
    return Kind::Other;
}

// The event whose handler a binding wraps, by kind of control.
bool wrappedEvent(Kind kind, NvControlEvent& event) {
    // Line edits are not wrapped here: their change and exit handlers belong to constraint_, which
    // attaches and detaches them. Labels and other kinds get no wrapper.
    switch (kind) {
    case Kind::Combo:
        event = NvControlEvent::Change;
        return true;
    case Kind::Radio:
    case Kind::CheckBox:
        event = NvControlEvent::Click;
        return true;
    default:
        return false;
    }
}

// Labels and edits return the octets nvtext keeps for them rather than their displayed text. A
// combo box returns its shown item text, and any other control raises kBadControlType.
std::string controlText(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return nvtext::octetsOf(label, label->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return nvtext::octetsOf(edit, edit->text());
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText().toStdString();
    raiseCode(kBadControlType);
}

bool requiresParts(std::uint32_t syntax) {
    return syntax == SYNTAX_IPADDRESS || syntax == SYNTAX_NSAPADDR || syntax == SYNTAX_OBJECTID;
}

bool isBooleanSyntax(std::uint32_t syntax) {
    return syntax == SYNTAX_BOOLEAN || syntax == SYNTAX_BOOL8 || syntax == SYNTAX_BOOL16;
}

// Number of edits a format takes: one per "%" followed by a conversion letter.
std::size_t conversionCount(std::string_view format) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < format.size(); ++i)
        if (format[i] == '%' &&
            std::string_view("shiufn").find(format[i + 1]) != std::string_view::npos)
            ++count;
    return count;
}

// Grid lines between the cells of a report-style view.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The default paint comes first, then the cell's right and bottom edges in the Midlight
    // colour. save and restore keep the pen from reaching later items.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

// Rows appear while a table is read; painting them at most this often keeps
// the per-row cost small.
constexpr int kPaintIntervalMs = 30;

// Marks a list view while its table is read, for those who only have the view.
constexpr char kReadingProperty[] = "kxReading";

} // namespace

// keepLastValid is true, so an edit that fails its exit check goes back to its last accepted
// value.
NvSNMPRequest2Edits::NvSNMPRequest2Edits(QWidget* owner)
    : NvSNMPRequest2Controls(owner), constraint_(owner, true) {}

// Reads the property that beforeGet sets and getFinished clears.
bool NvSNMPRequest2Edits::isReading(const QTreeWidget& view) {
    return view.property(kReadingProperty).toBool();
}

// Rows still pending were never handed to the view, so only this object deletes them.
NvSNMPRequest2Edits::~NvSNMPRequest2Edits() {
    // A walk cut short leaves rows not yet shown and the view not painting.
    qDeleteAll(pendingRows_);
    if (listView_)
        listView_->setUpdatesEnabled(true);
    // The view's handler calls into this object: give the view its own back.
    if (listView_)
        setControlHandler(listView_, NvControlEvent::Select, previousOnSelectItem_);
}

// Edits go through constraint_.showText, so a device value longer than the format's limit is shown
// whole. nvtext::show then receives both the device text and what the control now displays.
void NvSNMPRequest2Edits::setControlText(QWidget* control, const std::string& text) {
    const QString shown = nvtext::shown(text);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(shown);
        nvtext::show(label, text, label->text());
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        constraint_.showText(edit, shown);
        nvtext::show(edit, text, edit->text());
    } else {
        raiseCode(kBadControlType);
    }
}

// Also serves as the index check in every bind call, raising before any control is changed.
NvSNMPVar& NvSNMPRequest2Edits::variableAt(int index) {
    if (index < 0 || index >= request.varList.count())
        throw std::out_of_range("no variable " + std::to_string(index) + " in the list");
    return request.varList.item(index);
}

// Bindings are held by unique_ptr, so the reference returned stays valid when later bindings grow
// the vector.
NvSNMPRequest2Edits::Binding& NvSNMPRequest2Edits::addBinding(int variable, int byteOffset,
                                                              std::uint32_t syntax,
                                                              const NvOptionList* optionList) {
    auto binding = std::make_unique<Binding>();
    binding->variable = variable;
    binding->byteOffset = byteOffset;
    binding->syntax = syntax;
    binding->optionList = optionList;
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

// controls and savedHandlers grow together, one entry each, so that unbind can restore
// savedHandlers[i] for controls[i]. Kinds that are not wrapped get an empty handler.
void NvSNMPRequest2Edits::wrapHandler(Binding& binding, QWidget* control) {
    binding.controls.emplace_back(control);
    NvControlEvent event;
    if (!wrappedEvent(kindOf(control), event)) {
        binding.savedHandlers.emplace_back();
        return;
    }
    NvHandler saved = controlHandler(control, event);
    binding.savedHandlers.push_back(saved);
    setControlHandler(control, event, [saved](QWidget* sender) {
        if (saved)
            saved(sender);
    });
}

// The variable's own list applies only to a binding of the whole value (offset 0 and the
// variable's syntax); a part has no list unless one was given.
const NvOptionList* NvSNMPRequest2Edits::effectiveList(const Binding& binding) const {
    if (binding.optionList)
        return binding.optionList;
    const NvSNMPVar& var = request.varList.item(binding.variable);
    if (binding.byteOffset == 0 && binding.syntax == var.syntax)
        return var.optionList;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Binding operations

void NvSNMPRequest2Edits::bindEdits(int variable, std::string_view format,
                                    const std::vector<QLineEdit*>& edits) {
    const NvSNMPVar& var = variableAt(variable);
    bindEditsAt(variable, 0, var.syntax, nullptr, format, edits);
}

void NvSNMPRequest2Edits::bindPartialEdits(int variable, int byteOffset, std::uint32_t syntax,
                                           const NvOptionList* optionList, std::string_view format,
                                           const std::vector<QLineEdit*>& edits) {
    bindEditsAt(variable, byteOffset, syntax, optionList, format, edits).partial = true;
}

NvSNMPRequest2Edits::Binding&
NvSNMPRequest2Edits::bindEditsAt(int variable, int byteOffset, std::uint32_t syntax,
                                 const NvOptionList* optionList, std::string_view format,
                                 const std::vector<QLineEdit*>& edits) {
    variableAt(variable);
    nvraw::partWidth(syntax); // -511 for a code that is no syntax
    // Edits past the count are ignored, but a nullptr anywhere in edits raises. For example,
    // "%i.%i" with three edits binds the first two.
    const std::size_t count = conversionCount(format);
    if (edits.size() < count || std::count(edits.begin(), edits.end(), nullptr) > 0)
        raiseCode(kTooFewControls);
    const std::vector<QLineEdit*> bound(edits.begin(), edits.begin() + static_cast<long>(count));
    // The format is attached before the binding is recorded, so a bad format raises with no
    // binding added.
    constraint_.attachAll(format, bound);
    Binding& binding = addBinding(variable, byteOffset, syntax, optionList);
    binding.partial = count > 1;
    for (QLineEdit* edit : bound)
        wrapHandler(binding, edit);
    return binding;
}

void NvSNMPRequest2Edits::bindComboBox(int variable, QComboBox* combo) {
    // Values are read back from currentText, so the shown text must be one of the list's items.
    combo->setEditable(false);
    bindControls(variable, 0, variableAt(variable).syntax, nullptr, combo);
}

void NvSNMPRequest2Edits::bindPartialComboBox(int variable, int byteOffset, std::uint32_t syntax,
                                              const NvOptionList* optionList, QComboBox* combo) {
    combo->setEditable(false);
    bindControls(variable, byteOffset, syntax, optionList, combo);
    // bindings_.back() is the binding bindControls has just added.
    bindings_.back()->partial = true;
}

void NvSNMPRequest2Edits::bindControl(int variable, QWidget* control) {
    bindControls(variable, 0, variableAt(variable).syntax, nullptr, control);
}

void NvSNMPRequest2Edits::bindStaticText(int variable, QLabel* text) {
    bindControl(variable, text);
}

void NvSNMPRequest2Edits::bindCheckBox(int variable, QCheckBox* box) {
    bindControl(variable, box);
}

void NvSNMPRequest2Edits::bindRadioGroup(int variable, QGroupBox* group) {
    bindControl(variable, group);
}

void NvSNMPRequest2Edits::bindCheckBoxList(int variable, std::string_view bitList,
                                           const std::vector<QCheckBox*>& boxes) {
    // Box i carries bit bits[i]. For example, "0,3,7" needs at least three boxes, and boxes past
    // the third are ignored.
    const NvSNMPVar& var = variableAt(variable);
    NvNumList<std::int32_t> bits;
    bits.setDelimiter(',');
    bits.parse(bitList);
    if (static_cast<int>(boxes.size()) < bits.count() ||
        std::count(boxes.begin(), boxes.begin() + bits.count(), nullptr) > 0)
        raiseCode(kTooFewControls);
    Binding& binding = addBinding(variable, 0, var.syntax, nullptr);
    binding.partial = true;
    binding.bitIndexes = bits.items();
    for (int i = 0; i < bits.count(); ++i)
        wrapHandler(binding, boxes[static_cast<std::size_t>(i)]);
}

// The list is resolved as in effectiveList, but the binding stores the caller's optionList, so
// effectiveList resolves it again at every transfer. A combo box on a prefix list needs
// secondControl for the rest of the value. Filling happens before the binding is added, so a raise
// leaves no record.
void NvSNMPRequest2Edits::bindControls(int variable, int byteOffset, std::uint32_t syntax,
                                       const NvOptionList* optionList, QWidget* control,
                                       QWidget* secondControl) {
    const NvSNMPVar& var = variableAt(variable);
    nvraw::partWidth(syntax);
    if (!control)
        raiseCode(kBadControlType);
    const Kind kind = kindOf(control);
    const NvOptionList* list = optionList;
    if (!list && byteOffset == 0 && syntax == var.syntax)
        list = var.optionList;
    if (kind == Kind::Combo || kind == Kind::Radio) {
        if (!list)
            raiseCode(kNoOptionList);
        if (kind == Kind::Combo && list->kind() == NvOptionList::PrefixValues && !secondControl)
            raiseCode(kTooFewControls);
        if (kind == Kind::Combo)
            fillComboBox(*list, static_cast<QComboBox*>(control));
        else
            fillRadioGroup(*list, static_cast<QGroupBox*>(control));
    }
    Binding& binding = addBinding(variable, byteOffset, syntax, optionList);
    binding.partial = byteOffset != 0 || syntax != var.syntax;
    wrapHandler(binding, control);
    if (secondControl)
        wrapHandler(binding, secondControl);
}

// Destroyed controls are skipped. Edits are released from constraint_, and the other wrapped kinds
// get their saved handler back before the binding is erased.
void NvSNMPRequest2Edits::unbind(int variable) {
    auto gone = std::remove_if(bindings_.begin(), bindings_.end(), [&](const auto& binding) {
        if (binding->variable != variable)
            return false;
        for (std::size_t i = 0; i < binding->controls.size(); ++i) {
            QWidget* control = binding->controls[i];
            if (!control)
                continue;
            NvControlEvent event;
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                constraint_.detach(edit);
            else if (wrappedEvent(kindOf(control), event))
                setControlHandler(control, event, binding->savedHandlers[i]);
        }
        return true;
    });
    bindings_.erase(gone, bindings_.end());
}

void NvSNMPRequest2Edits::enableControls(bool enabled) {
    for (const auto& binding : bindings_)
        for (const QPointer<QWidget>& control : binding->controls)
            if (control)
                control->setEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Values to controls

void NvSNMPRequest2Edits::valuesToControls(int variable) {
    for (const auto& binding : bindings_) {
        if (variable != -1 && binding->variable != variable)
            continue;
        if (variableAt(binding->variable).access & ACCESS_INVALID)
            continue;
        valueToControls(*binding);
    }
}

// Value text goes through the variable's list to a device value, then to raw bytes for its syntax.
// The bound part is cut out at byteOffset and turned back into text, and the binding's list turns
// that into the shown text.
void NvSNMPRequest2Edits::valueToControls(const Binding& b) {
    const NvSNMPVar& var = request.varList.item(b.variable);
    std::string text = var.optionList ? var.optionList->textToValue(var.value) : var.value;
    // A value not obtained (a hole in a table row) has no bytes: bits show
    // clear, never bits made from the placeholder's letters.
    std::string raw = isPlaceholderText(var.value) ? std::string() : nvraw::toRaw(text, var.syntax);
    if (b.byteOffset != 0 || b.syntax != var.syntax) {
        raw = nvraw::partOf(raw, b.byteOffset, b.syntax);
        text = nvraw::toText(raw, b.syntax);
    }
    const NvOptionList* list = effectiveList(b);
    if (list)
        text = list->valueToText(text);

    QWidget* first = b.controls.empty() ? nullptr : b.controls[0].data();
    // If the first control has been destroyed, nothing is shown for this binding.
    if (!first)
        return;
    switch (kindOf(first)) {
    case Kind::Label:
        setControlText(first, text);
        return;
    case Kind::CheckBox:
        if (!b.bitIndexes.empty()) {
            for (std::size_t i = 0; i < b.bitIndexes.size(); ++i) {
                // A list shorter than the bound bits (a stand-alone switch's
                // 8 octets under a stack-wide binding) is clear past its end.
                const int bit = b.bitIndexes[i];
                // A bit beyond the bytes read shows clear. For example, bit 12 with one raw byte
                // gives 12/8 = 1, which is not less than 1, so the box stays unchecked. Negative
                // indexes go to bitIsSet as given.
                const bool on = (bit < 0 || static_cast<std::size_t>(bit / 8) < raw.size()) &&
                                nvraw::bitIsSet(raw, bit);
                if (auto* box = qobject_cast<QCheckBox*>(b.controls[i].data()))
                    box->setChecked(on);
            }
        } else if (!list && !isBooleanSyntax(b.syntax)) {
            raiseCode(kBadPartSyntax);
        } else if (isPlaceholderText(text)) {
            showUnread(static_cast<QCheckBox*>(first));
        } else {
            auto* box = static_cast<QCheckBox*>(first);
            box->setTristate(false);
            // With a list, any entry after the first checks the box, matching the entry 1 or entry
            // 0 that controlsToRaw writes back.
            box->setChecked(list ? list->selectionIndex(text) > 0 : text == "true");
        }
        return;
    case Kind::Combo: {
        if (!list)
            raiseCode(kNoOptionList);
        auto* combo = static_cast<QComboBox*>(first);
        selectInComboBox(*list, combo, text);
        QWidget* second = b.controls.size() > 1 ? b.controls[1].data() : nullptr;
        // A value that matches no prefix leaves the rest where it was.
        if (second && combo->currentIndex() >= 0) {
            std::size_t cut = std::min(combo->currentText().toStdString().size(), text.size());
            if (b.syntax == SYNTAX_OBJECTID && cut < text.size() && text[cut] == '.')
                ++cut;
            setControlText(second, text.substr(cut));
        }
        return;
    }
    case Kind::Radio:
        if (!list)
            raiseCode(kNoOptionList);
        selectInRadioGroup(*list, static_cast<QGroupBox*>(first), text);
        return;
    case Kind::Edit: {
        if (b.controls.size() == 1) {
            setControlText(first, text);
            return;
        }
        // splitForEdits may give nothing, which leaves every edit as it was. An entry it leaves
        // empty leaves that edit as it was.
        const auto texts =
            nvraw::splitForEdits(text, raw, b.syntax, static_cast<int>(b.controls.size()));
        if (!texts)
            return;
        for (std::size_t i = 0; i < texts->size(); ++i)
            if ((*texts)[i] && b.controls[i])
                setControlText(b.controls[i], *(*texts)[i]);
        return;
    }
    case Kind::Other:
        raiseCode(kBadControlType);
    }
}

// ---------------------------------------------------------------------------
// Controls to values

void NvSNMPRequest2Edits::controlsToValues(int variable) {
    NvSNMPVarList& list = request.varList;
    for (int i = 0; i < list.count(); ++i) {
        if (variable != -1 && variable != i)
            continue;
        if (!list.isSetMarked(i))
            continue;
        NvSNMPVar& var = list.item(i);
        std::string raw = nvraw::toRaw(
            var.optionList ? var.optionList->textToValue(var.value) : var.value, var.syntax);
        int bound = 0;
        for (const auto& binding : bindings_) {
            if (binding->variable != i)
                continue;
            // A string is rebuilt from its bound parts, so it can shrink.
            if (bound == 0 && var.syntax == SYNTAX_DISPLAYSTR)
                raw.clear();
            ++bound;
            if (!controlsToRaw(*binding, raw))
                unsentVariables.insert(i);
        }
        if (bound == 0)
            continue;
        const std::string text = nvraw::toText(raw, var.syntax);
        var.value = var.optionList ? var.optionList->valueToText(text) : text;
    }
}

// Returns false when the controls hold nothing to send; true means the bound part was written into
// raw.
bool NvSNMPRequest2Edits::controlsToRaw(const Binding& b, std::string& raw) {
    QWidget* first = b.controls.empty() ? nullptr : b.controls[0].data();
    if (!first)
        return true;
    const NvOptionList* list = effectiveList(b);
    std::string t;
    switch (kindOf(first)) {
    case Kind::Label:
        t = controlText(first);
        break;
    case Kind::CheckBox:
        if (!b.bitIndexes.empty()) {
            std::string part;
            for (std::size_t i = 0; i < b.bitIndexes.size(); ++i) {
                auto* box = qobject_cast<QCheckBox*>(b.controls[i].data());
                nvraw::setBit(part, b.bitIndexes[i], box && box->isChecked());
            }
            // A value read shorter than the bound bits keeps its length when
            // nothing is set past its end: the agent takes lists of its own
            // length only.
            const std::size_t offset = static_cast<std::size_t>(std::max(b.byteOffset, 0));
            const std::size_t room = raw.size() > offset ? raw.size() - offset : 0;
            if (room > 0 && part.size() > room &&
                part.find_first_not_of('\0', room) == std::string::npos)
                part.resize(room);
            nvraw::putPart(raw, b.byteOffset, part);
            return true;
        }
        // A box still showing a value never read has nothing to send.
        if (static_cast<QCheckBox*>(first)->checkState() == Qt::PartiallyChecked)
            return false;
        if (list)
            t = list->item(static_cast<QCheckBox*>(first)->isChecked() ? 1 : 0).text;
        else if (isBooleanSyntax(b.syntax))
            t = static_cast<QCheckBox*>(first)->isChecked() ? "true" : "false";
        else
            raiseCode(kBadPartSyntax);
        break;
    case Kind::Combo: {
        auto* combo = static_cast<QComboBox*>(first);
        if (combo->currentIndex() < 0)
            return false; // nothing selected: nothing to send
        t = combo->currentText().toStdString();
        if (b.controls.size() > 1 && b.controls[1]) {
            if (b.syntax == SYNTAX_OBJECTID)
                t += '.';
            t += controlText(b.controls[1]);
        }
        break;
    }
    case Kind::Radio: {
        auto* group = static_cast<QGroupBox*>(first);
        const int index = radioGroupIndex(group);
        if (index < 0)
            return false;
        t = radioGroupText(group, index);
        break;
    }
    // Each edit's exit check runs, and may raise, before any text is read.
    case Kind::Edit:
        for (const QPointer<QWidget>& edit : b.controls)
            if (auto* lineEdit = qobject_cast<QLineEdit*>(edit.data()))
                constraint_.checkEdited(lineEdit);
        if (b.controls.size() == 1) {
            t = controlText(first);
        } else {
            std::vector<std::string> texts;
            for (const QPointer<QWidget>& edit : b.controls)
                texts.push_back(edit ? controlText(edit) : std::string());
            t = nvraw::joinEdits(texts, b.syntax);
        }
        break;
    case Kind::Other:
        raiseCode(kBadControlType);
    }
    // A whole-value binding replaces the value, so the old bytes are dropped. A partial one writes
    // its part over what was read.
    if (!b.partial) {
        // A value that was never obtained is not sent as made up from its
        // placeholder.
        if (isPlaceholderText(t))
            return false;
        raw.clear();
    }
    if (list)
        t = list->textToValue(t);
    std::string part = nvraw::toRaw(t, b.syntax);
    // An address or an object identifier needs its parts: an emptied one has
    // no value to send.
    if (!b.partial && part.empty() && requiresParts(b.syntax))
        raiseCode(kBadPartValue);
    // With a whole-value binding raw is empty here, and the part becomes the whole value at
    // byteOffset.
    nvraw::putPart(raw, b.byteOffset, part);
    return true;
}

// ---------------------------------------------------------------------------
// List view

void NvSNMPRequest2Edits::attachListView(QTreeWidget* view, bool lock) {
    // Attached again: the handler found now is this binding's own, and taking
    // it as the one before would call itself without end.
    const bool again = view && view == listView_;
    if (listView_ && listView_ != view)
        setControlHandler(listView_, NvControlEvent::Select, previousOnSelectItem_);
    listView_ = view;
    lockUntilSelected = lock;
    if (!view)
        return;
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    // The delegate is parented to the view, which deletes it.
    view->setItemDelegate(new GridDelegate(view));
    // The selection stays as visible when the view loses the focus.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(QHeaderView::Interactive);
    if (!again)
        previousOnSelectItem_ = controlHandler(view, NvControlEvent::Select);
    setControlHandler(view, NvControlEvent::Select, [this](QWidget*) {
        const QList<QTreeWidgetItem*> selected = listView_->selectedItems();
        selectionChanged(selected.value(0), !selected.isEmpty());
    });
    // Columns are built from the current variable list; beforeGet builds them again if the list
    // grows.
    buildColumns();
}

// columns_ maps view column k to a variable index, hidden columns first. For example, one hidden
// and two shown variables give widths 0, caption + 16 and caption + 16. widenColumnsToContent
// skips width 0, so hidden columns stay out of sight.
void NvSNMPRequest2Edits::buildColumns() {
    const NvSNMPVarList& list = request.varList;
    columns_.clear();
    for (int i = 0; i < list.count(); ++i)
        if (list.isHiddenColumn(i))
            columns_.push_back(i);
    const std::size_t hidden = columns_.size();
    for (int i = 0; i < list.count(); ++i)
        if (list.isShownColumn(i))
            columns_.push_back(i);
    QStringList captions;
    for (int i : columns_)
        captions << QString::fromStdString(list.item(i).label);
    listView_->setColumnCount(static_cast<int>(columns_.size()));
    listView_->setHeaderLabels(captions);
    const QFontMetrics metrics = listView_->header()->fontMetrics();
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        const int width =
            k < hidden ? 0 : metrics.horizontalAdvance(captions[static_cast<int>(k)]) + 16;
        listView_->setColumnWidth(static_cast<int>(k), width);
    }
}

int NvSNMPRequest2Edits::columnOf(int variable) const {
    auto it = std::find(columns_.begin(), columns_.end(), variable);
    return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
}

// Each column's kept octets, not its displayed text, become the value of the variable in
// columns_[k].
void NvSNMPRequest2Edits::copySelectedRow() {
    if (!listView_)
        return;
    const QList<QTreeWidgetItem*> selected = listView_->selectedItems();
    if (selected.isEmpty())
        return;
    for (std::size_t k = 0; k < columns_.size(); ++k)
        request.varList.item(columns_[k]).value =
            nvtext::octetsOf(selected.first(), static_cast<int>(k));
}

// While a table is read, rows go into the view and are painted together at
// most every kPaintIntervalMs: a view that lays out and paints itself for
// every row costs far more than reading the row (it lays out all its rows
// each time). Rows added below a full view change only its scroll bar, so
// only that is painted then: painting the rows in sight again (text shaped
// anew in every cell) was most of what the view cost during a walk.
void NvSNMPRequest2Edits::showPendingRows() {
    // Whether the last row already in the view is inside the viewport is measured before the new
    // rows are added. Only in that case can the new rows be seen.
    const int shown = listView_->topLevelItemCount();
    bool inSight = true;
    if (shown > 0) {
        const QRect last = listView_->visualItemRect(listView_->topLevelItem(shown - 1));
        inSight = last.bottom() < listView_->viewport()->height();
    }
    if (!pendingRows_.isEmpty()) {
        listView_->addTopLevelItems(pendingRows_);
        pendingRows_.clear();
    }
    // Updates are enabled before the repaint; showRow disables them again right after.
    listView_->setUpdatesEnabled(true);
    if (inSight)
        listView_->viewport()->repaint();
    else if (QScrollBar* bar = listView_->verticalScrollBar(); bar->isVisible())
        bar->repaint();
    sincePaint_.restart();
}

// Option boxes show no choice that was not read.
void NvSNMPRequest2Edits::getFailed() {
    for (const auto& binding : bindings_) {
        QWidget* first = binding->controls.empty() ? nullptr : binding->controls[0].data();
        if (auto* combo = qobject_cast<QComboBox*>(first))
            combo->setCurrentIndex(-1);
        else if (auto* group = qobject_cast<QGroupBox*>(first))
            setRadioGroupIndex(group, -1);
        else if (auto* box = qobject_cast<QCheckBox*>(first); box && binding->bitIndexes.empty())
            showUnread(box);
    }
}

// Neither state: a click chooses one, and only then is there a value to send.
void NvSNMPRequest2Edits::showUnread(QCheckBox* box) {
    // A box already showing neither state returns early, so a second single-shot connection is
    // never added.
    if (box->checkState() == Qt::PartiallyChecked)
        return;
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    // Once a state is chosen the box takes two states again.
    QObject::connect(
        box, &QCheckBox::stateChanged, box, [box] { box->setTristate(false); },
        Qt::SingleShotConnection);
}

// Rows not yet flushed are added, and painting resumes. Columns are widened once, after all rows
// are present.
void NvSNMPRequest2Edits::getFinished() {
    if (!listView_)
        return;
    if (!pendingRows_.isEmpty())
        listView_->addTopLevelItems(pendingRows_);
    pendingRows_.clear();
    listView_->setProperty(kReadingProperty, false);
    listView_->setUpdatesEnabled(true);
    widenColumnsToContent();
    listView_->viewport()->update();
}

void NvSNMPRequest2Edits::widenColumnsToContent() {
    // Columns never shrink and never grow past 40 average characters. For example, with a 7-pixel
    // average the cap is 280, so a 100-pixel column whose contents need 400 becomes 280, while
    // contents needing 50 leave it at 100.
    const int cap = listView_->fontMetrics().averageCharWidth() * 40;
    for (int k = 0; k < listView_->columnCount(); ++k) {
        const int width = listView_->columnWidth(k);
        if (width == 0 || listView_->isColumnHidden(k))
            continue; // key columns kept out of sight
        listView_->resizeColumnToContents(k);
        listView_->setColumnWidth(k, std::max(width, std::min(listView_->columnWidth(k), cap)));
    }
}

// ---------------------------------------------------------------------------
// Steps of get and set

void NvSNMPRequest2Edits::beforeGet() {
    if (!listView_)
        return;
    const NvSNMPVarList& list = request.varList;
    // The view is rebuilt only when it has fewer columns than the list now has hidden and shown.
    if (listView_->columnCount() < list.hiddenColumnCount() + list.shownColumnCount())
        buildColumns();
    listView_->clear();
    qDeleteAll(pendingRows_);
    pendingRows_.clear();
    listView_->setProperty(kReadingProperty, true);
    listView_->setUpdatesEnabled(false);
    // An invalid timer makes the first row paint at once in showRow.
    sincePaint_.invalidate();
}

void NvSNMPRequest2Edits::showRow() {
    // Without a view, each row goes straight into the bound controls.
    if (!listView_) {
        valuesToControls(-1);
        return;
    }
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(columns_.size()));
    for (int i : columns_)
        cells << nvtext::shown(request.varList.item(i).value);
    auto* item = new QTreeWidgetItem(cells);
    for (std::size_t k = 0; k < columns_.size(); ++k)
        nvtext::keep(item, static_cast<int>(k), request.varList.item(columns_[k]).value);
    pendingRows_.append(item);
    // Flushes at most every kPaintIntervalMs. After a flush updates are disabled again until the
    // next one or getFinished.
    if (!sincePaint_.isValid() || sincePaint_.elapsed() >= kPaintIntervalMs) {
        showPendingRows();
        listView_->setUpdatesEnabled(false);
    }
}

void NvSNMPRequest2Edits::collectValues() {
    // Values keep what was read, so that the parts and bits a partial binding
    // does not cover go back unchanged (a whole-value binding replaces its
    // value). A placeholder of a value not obtained stays unless the controls
    // replace it, and the write leaves it out.
    unsentVariables.clear();
    // With a view, the selected row becomes the values first, so the controls are applied over
    // that row.
    if (listView_)
        copySelectedRow();
    controlsToValues(-1);
}

void NvSNMPRequest2Edits::afterGet() {
    // Only for MVT_FMV lists with lockUntilSelected: the controls stay disabled until a row is
    // selected.
    if (listView_ && lockUntilSelected && request.varList.kind == MVT_FMV)
        enableControls(false);
}

// The view's own earlier handler runs first, even when nothing is selected.
void NvSNMPRequest2Edits::selectionChanged(QTreeWidgetItem* item, bool selected) {
    if (previousOnSelectItem_)
        previousOnSelectItem_(listView_);
    if (!item || !selected)
        return;
    if (lockUntilSelected)
        enableControls(true);
    if (listView_)
        copySelectedRow();
    valuesToControls(-1);
}
