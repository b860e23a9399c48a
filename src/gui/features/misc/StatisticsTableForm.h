// The read-only 802.1X statistics tables, one row per authenticator port and
// supplicant (the state table's keys), read at opening and on "Refresh". A
// failed read is shown in the memo.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class TStatisticsTableForm : public TListFeatureForm {
    Q_OBJECT
protected:
    TStatisticsTableForm(const FeatureContext& context, const char* objectName,
                         const QString& title, const NvSNMPVarDesc* table);

public:
    static constexpr int kDesignedWidth = 620;
    static constexpr int kDesignedHeight = 360;
};

class TDiagnosticsInformationForm : public TStatisticsTableForm {
    Q_OBJECT
public:
    explicit TDiagnosticsInformationForm(const FeatureContext& context);
};

class TMacStatisticTableForm : public TStatisticsTableForm {
    Q_OBJECT
public:
    explicit TMacStatisticTableForm(const FeatureContext& context);
};
