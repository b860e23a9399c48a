/*
 * Builds and runs a modal configuration window from a static GenericCommand description. Each list
 * spec gets a binding whose variable list comes from the spec, then a table or editor panel from
 * the TConfigForm, as one page each with the Pages layout and as the single panel otherwise, and
 * the spec's field formats are applied to it. The command's size steps then resize the form or
 * change the single panel's value column or edit button, and runGenericCommand lets the caller
 * adjust the built form before exec().
 */
#include "panels/GenericCommand.h"

#include "app/MainForm.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "panels/ConfigForm.h"
#include "panels/SNMPPanels.h"
#include "snmp/NvErrors.h"

#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

NvSNMPRequest2Edits* makeBinding(TConfigForm& form, const GenericListSpec& spec,
                                 const GenericRunOptions& options) {
    auto* binding = new NvSNMPRequest2Edits(&form);
    binding->request.varList.assign(NvSNMPVarList(spec.table, spec.kind, spec.keyCount));
    // Only a list of kind MVT_SV takes options.instance.
    if (spec.kind == MVT_SV)
        binding->request.varList.instance = options.instance;
    return binding;
}

// A null C string becomes an empty QString, so absent texts in a spec need no special case.
QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

TSNMPEditorPanel* makePanel(TConfigForm& form, const GenericListSpec& spec,
                            NvSNMPRequest2Edits* binding, bool page) {
    if (isTableKind(spec.kind)) {
        const QString caption = text(spec.pageCaption);
        // Without addText the add row passed is -1 instead of rowStatus; the delete row follows
        // deleteText the same way.
        const int addRow = spec.addText ? spec.rowStatus : -1;
        const int deleteRow = spec.deleteText ? spec.rowStatus : -1;
        return page ? form.addTablePage(caption, binding, addRow, text(spec.addText), deleteRow,
                                        text(spec.deleteText))
                    : form.makeTable(binding, addRow, text(spec.addText), deleteRow,
                                     text(spec.deleteText));
    }
    return page ? form.addEditorPage(text(spec.pageCaption), binding) : form.makeEditor(binding);
}

void applyFormats(TSNMPEditorPanel& panel, const GenericFieldFormat* formats) {
    // The formats end at the first entry with a null format; a null array applies none.
    for (const GenericFieldFormat* f = formats; f && f->format; ++f)
        panel.setFieldFormat(f->variable, f->format);
}

void applySize(TConfigForm& form, TSNMPEditorPanel* panel, const GenericSizeStep& step,
               double scaleFactor) {
    // Scaled amounts are multiplied by the scale factor and truncated toward zero: 300 at factor
    // 1.1 gives 330.
    const int amount =
        step.scaled ? static_cast<int>(std::trunc(scaleFactor * step.amount)) : step.amount;
    // Width and height steps start from the form's current size, so successive Add steps
    // accumulate.
    QSize client = form.size();
    switch (step.op) {
    case GenericSizeOp::None:
        // None changes nothing and skips the resize and the recentring.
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
    case GenericSizeOp::SetValueColumn:
    case GenericSizeOp::AddValueColumn: {
        // Value-column steps need a single panel; with the Pages layout the panel is null and they
        // are skipped.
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
            panel->buttons->arrange();
        }
        return;
    }
    // Only width and height steps reach here; fitAndCentre keeps the resized form on the screen.
    form.resize(client);
    fitAndCentre(&form);
}

} // namespace

// With a title, the caption gets the main form's address text appended and is also stored as its
// lastWindowTitle; without one the window title is left as it is.
std::unique_ptr<TConfigForm> buildGenericWindow(const GenericCommand& command,
                                                const GenericRunOptions& options) {
    TMainForm* main = mainForm();
    QString caption;
    if (command.title) {
        caption = QString::fromUtf8(command.title) + (main ? main->addressText() : QString());
        if (main)
            main->lastWindowTitle = caption;
    }
    // The owner falls back to the main form, which may itself be null.
    QWidget* owner = options.owner ? options.owner : main;
    auto form = std::make_unique<TConfigForm>(owner);

    TSNMPEditorPanel* first = nullptr;
    if (command.layout == GenericLayout::Pages) {
        form->makePages();
        // Specs end at the first entry with a null table.
        for (const GenericListSpec* spec = command.lists; spec && spec->table; ++spec) {
            TSNMPEditorPanel* panel =
                makePanel(*form, *spec, makeBinding(*form, *spec, options), true);
            applyFormats(*panel, spec->formats);
            if (!first)
                first = panel;
        }
    } else {
        const GenericListSpec* spec = command.lists;
        // Other layouts use only the first spec, and its kind must match: a table kind only with
        // the Table layout, any other kind only with the remaining layout.
        if (!spec || !spec->table)
            throw NvException("A generic window needs a variable list", kPanelErrorCode);
        if (isTableKind(spec->kind) != (command.layout == GenericLayout::Table))
            throw NvException("The layout of a generic window does not fit its list kind",
                              kPanelErrorCode);
        first = makePanel(*form, *spec, makeBinding(*form, *spec, options), false);
        applyFormats(*first, spec->formats);
    }

    // Without a main form scaled steps use factor 1.0, keeping their amounts unchanged.
    const double scaleFactor = main ? main->scaleFactor() : 1.0;
    for (const GenericSizeStep& step : command.size)
        applySize(*form, command.layout == GenericLayout::Pages ? nullptr : first, step,
                  scaleFactor);

    if (command.title)
        form->setWindowTitle(caption);
    return form;
}

void runGenericCommand(const GenericCommand& command, const GenericRunOptions& options,
                       const std::function<void(TConfigForm&)>& afterBuild) {
    std::unique_ptr<TConfigForm> form = buildGenericWindow(command, options);
    if (afterBuild)
        afterBuild(*form);
    // exec() blocks until the window closes; the form is destroyed when the unique_ptr leaves
    // scope.
    form->exec();
}
