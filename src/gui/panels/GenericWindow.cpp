/*
 * Turns a generic command record into a configuration window without showing it.
 * buildGenericWindow creates the form, then either adds one page per list spec or makes the single
 * editor or table, giving each list a new binding and its field formats. The size steps then run
 * in order against the form. Each panel call takes ownership of its binding, and the form is held
 * in a unique_ptr. An exception thrown after the form exists therefore frees the form and every
 * binding handed over so far. runGenericCommand adds an optional hook and the modal run.
 */
#include "gui/panels/GenericWindow.h"

#include "core/NvErrors.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/ConfigForm.h"
#include "gui/panels/SNMPPanels.h"

#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

NvSNMPRequest2Edits* makeBinding(TConfigForm& form, const GenericListSpec& listSpec,
                                 const GenericRunOptions& options) {
    auto* binding = new NvSNMPRequest2Edits(&form);
    binding->request.varList.assign(
        NvSNMPVarList(listSpec.table, listSpec.kind, listSpec.keyCount));
    // Only one-instance lists take the run's instance; every other kind keeps the instance the
    // list was assigned with.
    if (listSpec.kind == MVT_SV)
        binding->request.varList.instance = options.instance;
    return binding;
}

// A null pointer becomes an empty string, so an absent caption, add text or delete text reads as
// empty; the table calls skip SetAddStatus and SetDeleteStatus for empty texts.
QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

TSNMPEditorPanel* makePanel(TConfigForm& form, const GenericListSpec& listSpec,
                            NvSNMPRequest2Edits* binding, bool page) {
    if (isTableKind(listSpec.kind)) {
        const QString caption = text(listSpec.pageCaption);
        // The row status variable serves as the add row only when the spec has add text, and as
        // the delete row only when it has delete text; otherwise -1.
        const int addRow = listSpec.addText ? listSpec.rowStatus : -1;
        const int deleteRow = listSpec.deleteText ? listSpec.rowStatus : -1;
        // The table panel comes back through the editor-panel pointer type, which its class
        // converts to.
        return page ? form.addTablePage(caption, binding, addRow, text(listSpec.addText), deleteRow,
                                        text(listSpec.deleteText))
                    : form.makeTable(binding, addRow, text(listSpec.addText), deleteRow,
                                     text(listSpec.deleteText));
    }
    return page ? form.addEditorPage(text(listSpec.pageCaption), binding)
                : form.makeEditor(binding);
}

void applyFormats(TSNMPEditorPanel& panel, const GenericFieldFormat* formats) {
    // The formats array ends at the first entry with a null format; a null array applies nothing.
    for (const GenericFieldFormat* f = formats; f && f->format; ++f)
        panel.setFieldFormat(f->variable, f->format);
}

void applySize(TConfigForm& form, TSNMPEditorPanel* panel, const GenericSizeStep& step,
               double scaleFactor) {
    // Scaled amounts are truncated toward zero: a factor of 1.25 on 150 gives 187 (from 187.5),
    // and on -10 gives -12.
    const int amount =
        step.scaled ? static_cast<int>(std::trunc(scaleFactor * step.amount)) : step.amount;
    // Only the four width and height steps reach the resize below; every other case returns before
    // it.
    QSize client = form.size();
    switch (step.op) {
    case GenericSizeOp::None:
        return;
    case GenericSizeOp::SetWidth:
        client.setWidth(amount);
        break;
    case GenericSizeOp::SetHeight:
        client.setHeight(amount);
        break;
    case GenericSizeOp::AddWidth:
        client.setWidth(client.width() + amount);
        break;
    case GenericSizeOp::AddHeight:
        client.setHeight(client.height() + amount);
        break;
    // Set takes the amount as the value column's width; Add adds it to the editor's current edit
    // width. A list view panel's width goes to the editor of its row dialogs. Without a panel, as
    // in page layouts, the step does nothing.
    case GenericSizeOp::SetValueColumn:
    case GenericSizeOp::AddValueColumn: {
        if (!panel)
            return;
        const int width =
            step.op == GenericSizeOp::SetValueColumn ? amount : panel->editor->editWidth + amount;
        if (dynamic_cast<TSNMPListViewPanel*>(panel))
            panel->editor->setEditWidth(width); // the editor of the row dialogs
        else
            panel->setEditorWidth(width);
        return;
    }
    case GenericSizeOp::HideEditButton:
        if (panel) {
            panel->buttons->editButton->hide();
            // Re-arranged so the buttons below the hidden one move up into its place.
            panel->buttons->arrange();
        }
        return;
    }
    form.resize(client);
    fitAndCentre(&form);
}

} // namespace

std::unique_ptr<TConfigForm> buildGenericWindow(const GenericCommand& command,
                                                const GenericRunOptions& options) {
    const QString caption = command.title
                                ? QString::fromUtf8(command.title) + options.context.addressText
                                : options.designedCaption;
    auto form = std::make_unique<TConfigForm>(options.context);

    TSNMPEditorPanel* first = nullptr;
    if (command.layout == GenericLayout::Pages) {
        form->makePages();
        // Pages are added until the first spec with no table; a null list array gives a form with
        // no pages.
        for (const GenericListSpec* listSpec = command.lists; listSpec && listSpec->table;
             ++listSpec) {
            TSNMPEditorPanel* panel =
                makePanel(*form, *listSpec, makeBinding(*form, *listSpec, options), true);
            applyFormats(*panel, listSpec->formats);
            if (!first)
                first = panel;
        }
    } else {
        const GenericListSpec* listSpec = command.lists;
        if (!listSpec || !listSpec->table)
            throw NvException("A generic window needs a variable list", kPanelErrorCode);
        // A table kind needs the Table layout and any other kind a non-Table layout; for example,
        // a table kind under the editor layout throws here.
        if (isTableKind(listSpec->kind) != (command.layout == GenericLayout::Table))
            throw NvException("The layout of a generic window does not fit its list kind",
                              kPanelErrorCode);
        first = makePanel(*form, *listSpec, makeBinding(*form, *listSpec, options), false);
        applyFormats(*first, listSpec->formats);
    }

    // Steps run in order, each on the form's size as the previous step left it. Pages layouts pass
    // no panel, so their column and edit-button steps are skipped.
    for (const GenericSizeStep& step : command.size)
        applySize(*form, command.layout == GenericLayout::Pages ? nullptr : first, step,
                  options.context.scaleFactor);

    if (!caption.isEmpty())
        form->setWindowTitle(caption);
    return form;
}

void runGenericCommand(const GenericCommand& command, const GenericRunOptions& options,
                       const std::function<void(TConfigForm&)>& afterBuild) {
    std::unique_ptr<TConfigForm> form = buildGenericWindow(command, options);
    if (afterBuild)
        afterBuild(*form);
    // exec blocks until the window closes. The unique_ptr then destroys the form, and its
    // destructor stops the bindings.
    form->exec();
}
