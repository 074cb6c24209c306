#pragma once
// The three display settings kept in user/DefaultSet.ini of the program directory, declared
// once: the table below says where each is stored and its default; the reader and the writer
// walk it, so a new setting is one row.
#include "core/Outcome.h"
#include "core/settings/IniFile.h"

#include <array>

namespace DisplayDefaults {
inline constexpr int kDrawCount = 40;   // the draws the windows show at first
inline constexpr int kColumnWidth = 16; // a ball column of the history grid, in pixels
} // namespace DisplayDefaults

struct DisplaySettings {
    int drawCount = DisplayDefaults::kDrawCount;    // 启动设置/默认显示期数
    int redWidth = DisplayDefaults::kColumnWidth;   // 红球区列宽/宽度
    int blueWidth = DisplayDefaults::kColumnWidth;  // 蓝球区列宽/宽度
};

namespace SettingsKeys {
inline const QString startSection = QStringLiteral("启动设置");
inline const QString drawCountKey = QStringLiteral("默认显示期数");
inline const QString redSection = QStringLiteral("红球区列宽");
inline const QString blueSection = QStringLiteral("蓝球区列宽");
inline const QString widthKey = QStringLiteral("宽度");
} // namespace SettingsKeys

// One setting: its section and key in the file, its default, the member that holds it.
struct DisplaySetting {
    QString section;
    QString key;
    int defaultValue;
    int DisplaySettings::*member;
};
// Every setting, in the order "设置" writes them.
const std::array<DisplaySetting, 3> &displaySettingsTable();

QString settingsFilePath(const QString &programDir);
// Reads the three values; an absent file or key, or a value that is not a whole
// number, gives the default.
DisplaySettings readDisplaySettings(const QString &programDir);
// Writes the three values one key at a time, in the table's order; the first that cannot be
// written ends it with IniFile's failure (the keys before it are written).
Outcome writeDisplaySettings(const QString &programDir, const DisplaySettings &settings);
