/*
 * Implements the "list" and "show" command-line commands over the catalogue of generic commands.
 * list prints each entry's path, layout and visibility. show parses its arguments, finds the entry
 * and walks its list specs up to the one with a null table. For each spec it builds a fresh
 * request the way a window binding would, then prints scalars as label/value lines or a table as a
 * header line followed by one line per row, through a Printer that writes tab-separated or CSV
 * records.
 */
#include "CatalogueCommands.h"

#include "catalogue/Catalogue.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"
#include "core/NvTableText.h"

#include <cstdio>
#include <string_view>

namespace {

const char* layoutName(GenericLayout layout) {
    switch (layout) {
    case GenericLayout::Editor:
        return "editor";
    case GenericLayout::Table:
        return "table";
    case GenericLayout::Pages:
        return "pages";
    }
    // Reached only for a value outside the enum.
    return "?";
}

// Prints lines of fields, tab-separated or as CSV records, as the windows'
// Copy and Export CSV give them.
class Printer {
public:
    explicit Printer(bool csv) : csv_(csv) {}

    void line(const std::vector<std::string>& fields) {
        const std::string s = csv_ ? csvRecord(fields) : tabRecord(fields);
        std::fwrite(s.data(), 1, s.size(), stdout);
    }

private:
    bool csv_;
};

// The request of one list, as a window's binding would own it.
void prepare(NvSNMPRequest& r, const GenericListSpec& listSpec, const std::string& instance,
             std::int32_t timeout, std::int32_t retries) {
    // A negative timeout or retry count keeps the request's own default.
    if (timeout >= 0)
        r.timeout = timeout;
    if (retries >= 0)
        r.retries = retries;
    r.varList.assign(NvSNMPVarList(listSpec.table, listSpec.kind, listSpec.keyCount));
    // Only MVT_SV lists use the instance; the others ignore it.
    if (listSpec.kind == MVT_SV)
        r.varList.instance = instance;
}

void showScalars(NvSNMPRequest& r, Printer& out) {
    // One step fetches the scalars; only the items marked for getting are printed.
    r.getStep(true);
    for (int i = 0; i < r.varList.count(); ++i)
        if (r.varList.isGetMarked(i))
            out.line({r.varList.item(i).label, r.varList.item(i).value});
}

void showTable(NvSNMPRequest& r, Printer& out) {
    // The shown columns are collected once, so the header and every row keep the same order.
    std::vector<int> shown;
    std::vector<std::string> fields;
    for (int i = 0; i < r.varList.count(); ++i) {
        if (r.varList.isShownColumn(i)) {
            shown.push_back(i);
            fields.push_back(r.varList.item(i).label);
        }
    }
    out.line(fields);
    // getStep(true) starts the walk and getStep(false) continues it; each true result leaves one
    // row in the values, and false ends the table.
    for (bool more = r.getStep(true); more; more = r.getStep(false)) {
        fields.clear();
        for (int i : shown)
            fields.push_back(r.varList.item(i).value);
        out.line(fields);
    }
}

} // namespace

int runCatalogueList(const std::vector<std::string>& args) {
    if (!args.empty())
        throw CatalogueCommandError{"list takes no arguments"};
    for (const CatalogueEntry& e : catalogueEntries())
        std::printf("%s\t%s\t%s\n", e.path, layoutName(e.command.layout),
                    e.hidden ? "hidden" : "visible");
    return 0;
}

ShowArguments parseShowArguments(const std::vector<std::string>& args) {
    ShowArguments show;
    std::string path;
    // Options may come anywhere: the first other argument is the path and a second one is an
    // error, e.g. {"--csv", "RMON > RMON Control"}.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--csv") {
            show.csv = true;
        } else if (args[i] == "--instance") {
            // A trailing "--instance" with no value is an error.
            if (++i >= args.size())
                throw CatalogueCommandError{"--instance needs a value"};
            show.instance = args[i];
        } else if (path.empty()) {
            path = args[i];
        } else {
            throw CatalogueCommandError{"show takes one menu path"};
        }
    }
    if (path.empty())
        throw CatalogueCommandError{"show needs a menu path, e.g. \"RMON > RMON Control\""};
    show.entry = findCatalogueEntry(path);
    if (!show.entry)
        throw CatalogueCommandError{"no generic command at \"" + path + "\" (see kxctl list)"};
    return show;
}

int runCatalogueShow(const std::vector<std::string>& args, std::int32_t timeout,
                     std::int32_t retries) {
    const ShowArguments show = parseShowArguments(args);
    const CatalogueEntry* entry = show.entry;
    const std::string& instance = show.instance;
    const bool csv = show.csv;
    SessionVersionFor version(entry->command);
    Printer out(csv);
    // With pages, each list is preceded by its caption line (empty when it has none), and pages
    // after the first are separated by a blank line, CRLF in CSV.
    bool paged = entry->command.layout == GenericLayout::Pages;
    // The lists array ends at a spec with a null table; a null array prints nothing.
    for (const GenericListSpec* listSpec = entry->command.lists; listSpec && listSpec->table;
         ++listSpec) {
        if (paged) {
            if (listSpec != entry->command.lists)
                std::fputs(csv ? "\r\n" : "\n", stdout);
            out.line({listSpec->pageCaption ? listSpec->pageCaption : ""});
        }
        // Each list gets a fresh request, so no values carry over from the previous list.
        NvSNMPRequest r;
        prepare(r, *listSpec, instance, timeout, retries);
        if (isTableKind(listSpec->kind))
            showTable(r, out);
        else
            showScalars(r, out);
    }
    return 0;
}
