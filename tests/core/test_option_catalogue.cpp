// The shared option lists: each value set once, with the entries in table
// order, and ready for use from other static data.
#include "core/OptionLists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// "1=active;2=notInService" (integer values) or "v=text;..." (text values).
std::string describe(const NvOptionList& list) {
    // Builds "value=text" pairs joined by ';' in item order, using the number for integer lists
    // and valueText for text lists. The result serves both as the expected form in the table test
    // and as a key for finding two lists with the same entries.
    std::string out;
    for (int i = 0; i < list.count(); ++i) {
        NvOptionItem e = list.item(i);
        if (i > 0)
            out += ';';
        out += list.kind() == NvOptionList::IntegerValues ? std::to_string(e.value)
                                                          : std::string(e.valueText);
        out += '=';
        out += e.text;
    }
    return out;
}

// A descriptor-like static record that points to a shared list; it must see
// the list filled whichever file's statics are initialised first.
struct StaticUser {
    const NvOptionList* list;
    int countAtStart;
};
// Initialised with this file's statics; the test below expects the count already read as 6,
// whichever file's statics run first.
const StaticUser gUser{&optRowStatus, optRowStatus.count()};

} // namespace

// The catalogue must name 184 lists, each non-null, non-empty and not case sensitive, with a
// unique name starting "opt" and a unique set of entries. Only the two protocol lists hold text
// values; all others hold integers.
TEST(OptionCatalogue, OneListPerValueSet) {
    auto catalogue = optionListCatalogue();
    EXPECT_EQ(catalogue.size(), 184u);
    std::set<std::string> names, sets;
    for (const auto& info : catalogue) {
        SCOPED_TRACE(info.name);
        ASSERT_NE(info.list, nullptr);
        // rfind from position 0 matches only at the start, so this checks a prefix.
        EXPECT_EQ(std::string(info.name).rfind("opt", 0), 0u);
        EXPECT_TRUE(names.insert(info.name).second) << "name listed twice";
        EXPECT_TRUE(sets.insert(describe(*info.list)).second) << "value set built twice";
        EXPECT_GT(info.list->count(), 0);
        EXPECT_FALSE(info.list->caseSensitive());
        bool textList = info.list == &optAuthProtocols || info.list == &optPrivProtocols;
        EXPECT_EQ(info.list->kind(),
                  textList ? NvOptionList::TextValues : NvOptionList::IntegerValues);
    }
}

// Order is part of the contract: optSyntaxNames, for one, is not sorted by value, and describe
// keeps item order.
TEST(OptionCatalogue, EntriesInTableOrder) {
    struct Case {
        const NvOptionList& list;
        const char* entries;
    } cases[] = {
        {optRowStatus,
         "1=active;2=notInService;3=notReady;4=createAndGo;5=createAndWait;6=destroy"},
        {optEnabledDisabled, "1=enabled;2=disabled"},
        {optDisabledEnabled, "2=disabled;3=enabled"},
        {optDisabled1Enabled2, "1=disabled;2=enabled"},
        {optDisabled0Enabled1, "0=disabled;1=enabled"},
        {optOther0Disabled1Enabled2, "0=other;1=disabled;2=enabled"},
        {optTrapSeverity, "0=critical;1=major;2=minor;3=warning"},
        {optSyntaxNames,
         "2=integer;3=bitstr;4=octetstr;5=null;6=objectid;64=ipaddress;65=counter;66=guage;"
         "67=timeticks;68=opaque;70=counter64;1=boolean;69=nsapaddr;71=uinteger;72=double;"
         "73=macaddress;74=datetime;75=bcdatetime;76=displaystr;193=bool8;194=int8;195=uint8;"
         "196=bool16;197=int16;198=uint16;77=ipv6address"},
        {optAccessNames,
         "1=notaccess;2=readonly;4=writeonly;6=readwrite;8=derived;16=hidden;32=invalid"},
        {optListKinds, "0=SVT_SV;1=MVT_SV;2=MVT_FMV;3=MVT_UMV"},
        {optAuthProtocols,
         "1.3.6.1.6.3.10.1.1.1=None;1.3.6.1.6.3.10.1.1.2=MD5;1.3.6.1.6.3.10.1.1.3=SHA"},
        {optPrivProtocols, "1.3.6.1.6.3.10.1.2.1=None;1.3.6.1.6.3.10.1.2.2=DES"},
        {optLoginMethodType,
         "1=tacacs;2=xtacacs;3=tacacs-plus;4=radius;5=server-group;6=local;8=none;9=other"},
        {optEnableMethodType,
         "1=tacacs;2=xtacacs;3=tacacs-plus;4=radius;5=server-group;7=local-enable;8=none;"
         "9=other"},
        {optTerminateCause,
         "1=supplicantLogoff;2=portFailure;3=supplicantRestart;4=reauthFailed;"
         "5=authControlForceUnauth;6=portReInit;7=portAdminDisabled;999=notTerminatedYet"},
        {optStpRstpVersion, "0=STP Compatibility;2=RSTP"},
        {optPasswordAuthType, "1=None;2=Simple Password"},
        {optFalseOnly, "2=false"},
        {optSshRekeying, "0=never;10=ten-min;30=thirty-min;60=sixty-min"},
        {optVlanProtocolType,
         "1=dot1q-vlan;2=protocol-ip;3=protocol-ipx802dot3;4=protocol-ipx802dot2;"
         "5=protocol-ipxSnap;6=protocol-ipxEthernet2;7=protocol-appleTalk;8=protocol-decLat;"
         "10=protocol-sna802dot2;11=protocol-snaEthernet2;12=protocol-netBios;13=protocol-xns;"
         "14=protocol-vines;15=protocol-ipV6;16=protocol-userDefined;17=protocol-rarp"},
        {optNwayState,
         "1=other;2=nway-enabled;3=nway-disabled-10Mbps-Half;4=nway-disabled-10Mbps-Full;"
         "5=nway-disabled-100Mbps-Half;6=nway-disabled-100Mbps-Full;"
         "8=nway-disabled-1Gigabps-Full;9=nway-disabled-1Gigabps-Full-master;"
         "10=nway-disabled-1Gigabps-Full-slave"},
        {optRowStatusCapitalised,
         "1=Active;2=NotInService;3=NotReady;4=CreateAndGo;5=CreateAndWait;6=Destroy"},
        {optWeekOrdinals, "1=1st;2=2nd;3=3rd;4=4th;255=last"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        EXPECT_EQ(describe(c.list), c.entries);
    }
    // Long sets, checked by their ends.
    EXPECT_EQ(optProbeCapabilities.count(), 27);
    EXPECT_EQ(optProbeCapabilities.valueToText("27"), "probeConfig");
    EXPECT_EQ(optNwayStatus.count(), 19);
    EXPECT_EQ(optNwayStatus.valueToText("18"), "err-disabled");
    EXPECT_EQ(optRouteProtocol.count(), 16);
    EXPECT_EQ(optRouteProtocol.textToValue("ciscoEigrp"), "16");
}

TEST(OptionCatalogue, ReadyDuringStaticInitialisation) {
    EXPECT_EQ(gUser.list, &optRowStatus);
    EXPECT_EQ(gUser.countAtStart, 6);
}

TEST(OptionCatalogue, CheckBoxStatesOfTheTwoFeatureForms) {
    // Entry 0 is "off", any later entry "on".
    EXPECT_EQ(optEnabledDisabled.selectionIndex("enabled"), 0);
    EXPECT_EQ(optDisabledEnabled.selectionIndex("enabled"), 1);
    EXPECT_EQ(optDisabledEnabled.item(0).text, "disabled");
    EXPECT_EQ(optDisabledEnabled.selectionIndex("3"), 1);
}
