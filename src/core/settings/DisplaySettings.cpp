#include "core/settings/DisplaySettings.h"

namespace {
int readInt(const IniFile &ini, const QString &section, const QString &key, int fallback)
{
    bool ok = false;
    const int v = ini.readString(section, key, QString::number(fallback)).toInt(&ok);
    return ok ? v : fallback;
}
} // namespace

const std::array<DisplaySetting, 3> &displaySettingsTable()
{
    using namespace SettingsKeys;
    static const std::array<DisplaySetting, 3> table{{
        {redSection, widthKey, DisplayDefaults::kColumnWidth, &DisplaySettings::redWidth},
        {blueSection, widthKey, DisplayDefaults::kColumnWidth, &DisplaySettings::blueWidth},
        {startSection, drawCountKey, DisplayDefaults::kDrawCount, &DisplaySettings::drawCount},
    }};
    return table;
}

QString settingsFilePath(const QString &programDir)
{
    return programDir + QStringLiteral("/user/DefaultSet.ini");
}

DisplaySettings readDisplaySettings(const QString &programDir)
{
    const IniFile ini(settingsFilePath(programDir));
    DisplaySettings s;
    for (const DisplaySetting &setting : displaySettingsTable())
        s.*setting.member = readInt(ini, setting.section, setting.key, setting.defaultValue);
    return s;
}

Outcome writeDisplaySettings(const QString &programDir, const DisplaySettings &settings)
{
    const IniFile ini(settingsFilePath(programDir));
    for (const DisplaySetting &setting : displaySettingsTable()) {
        const Outcome o = ini.writeString(setting.section, setting.key, QString::number(settings.*setting.member));
        if (!o.ok())
            return o;
    }
    return Outcome::success();
}
