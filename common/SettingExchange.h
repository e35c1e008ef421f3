#pragma once
// One verified setting as SetAndVerify takes it: the setting, its query and
// the read-back it expects.
#include <QString>

struct SettingExchange {
    QString setting;
    QString query;
    QString expected;
    bool operator==(const SettingExchange&) const = default;
};
