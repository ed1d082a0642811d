/*
 * Builds the control layout shared by the general and special schedule pages. The two differ only
 * in form id, the weekday row and the heights of the three program combos. scheduleForm appends
 * controls in a fixed order: header and time fields, the optional weekdays, power and zones, then
 * the rest. Each public accessor caches its variant in a function-local static. The hour, minute,
 * second and frequency lists are generated here, so an entry's position is its stored value.
 */
#include "ScheduleForms.h"

#include <algorithm>

namespace {

// Zero-padded strings "00" up to count - 1. The hour combos get 24 entries and the minute and
// second combos 60, so the selection index equals the number.
QStringList twoDigitNumbers(int count) {
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return numbers;
}

// 87.5MHz ... 108.0MHz in steps of 0.1 MHz: entry k is 8750 + 10k in units of 10 kHz.
QStringList frequencies() {
    QStringList entries;
    // There are 206 entries: k = 0 gives 875 tenths, "87.5MHz", and k = 205 gives 1080 tenths,
    // "108.0MHz".
    for (int k = 0; k < 206; ++k) {
        const int tenthsOfMHz = 875 + k;
        // Tenths are split into whole and fraction: 1003 gives "100.3MHz".
        entries << QStringLiteral("%1.%2MHz").arg(tenthsOfMHz / 10).arg(tenthsOfMHz % 10);
    }
    return entries;
}

// The three heights go to the program combo, the copy-source combo and the copy-target combo. The
// special page passes taller ones.
FormTemplate scheduleForm(int id, bool withWeekdays, int programListHeight, int sourceListHeight,
                          int targetListHeight) {
    const QStringList hours = twoDigitNumbers(24);
    const QStringList sixty = twoDigitNumbers(60);
    // The time and frequency combos are tab stops with a vertical scroll bar for their long lists.
    const unsigned list = TabStop | VScroll;
    const ControlKind Push = ControlKind::PushButton;
    const ControlKind Label = ControlKind::Label;
    const ControlKind Combo = ControlKind::ComboBox;
    const ControlKind Check = ControlKind::CheckBox;
    const ControlKind Group = ControlKind::GroupBox;
    const QString colon = QStringLiteral("：");

    // First block: folder button, program choice, read-only timer number, mode, then the start and
    // end hour, minute and second combos separated by colon labels.
    std::vector<ControlTemplate> c = {
        {1048, Push, "打开...", {287, 13, 52, 15}, TabStop},
        {1060, Label, "程序选择：", {17, 34, 40, 11}},
        {1000, Combo, {}, {57, 32, 59, programListHeight}, TabStop},
        {1061, Label, "定时序号：", {122, 34, 51, 11}},
        {1001, ControlKind::Edit, {}, {176, 32, 49, 13}, TabStop | ReadOnly | CenterText | Border},
        {1062, Label, "定时模式：", {237, 35, 40, 11}},
        {1002, Combo, {}, {281, 33, 59, 64}, TabStop},
        {1063, Group, "节目时间设置", {16, 48, 324, 48}},
        {1064, Label, "开始时间：", {22, 62, 46, 11}},
        {1041, Combo, {}, {70, 60, 30, 268}, list, hours},
        {kUnnamedControl, Label, colon, {101, 64, 8, 11}},
        {1042, Combo, {}, {111, 60, 30, 260}, list, sixty},
        {kUnnamedControl, Label, colon, {143, 64, 8, 11}},
        {1046, Combo, {}, {153, 60, 30, 250}, list, sixty},
        {1065, Label, "结束时间：", {186, 62, 40, 11}},
        {1043, Combo, {}, {225, 60, 30, 251}, list, hours},
        {kUnnamedControl, Label, colon, {256, 64, 8, 11}},
        {1044, Combo, {}, {266, 60, 30, 262}, list, sixty},
        {kUnnamedControl, Label, colon, {298, 64, 8, 11}},
        {1047, Combo, {}, {308, 60, 30, 267}, list, sixty},
    };
    // Weekday boxes take ids Sunday + d, 1007 to 1013, on row y 78 inside the time group. The
    // special form leaves that row empty.
    if (withWeekdays) {
        const char* days[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
        const int x[] = {20, 66, 112, 161, 205, 247, 291};
        for (int d = 0; d < 7; ++d)
            c.push_back({ScheduleControl::Sunday + d, Check, days[d], {x[d], 78, 39, 13}, TabStop});
    }
    c.push_back({1066, Group, "电源/分区", {16, 100, 324, 45}});
    c.push_back({1014, Check, "保持电源", {20, 111, 51, 13}, TabStop});
    c.push_back({1067, Label, "分区：", {116, 113, 25, 9}});
    // Eight x positions, reused for both zone rows.
    const int zoneX[] = {144, 168, 192, 217, 242, 266, 290, 315};
    // Zone z goes to column z % 8, on row 112 for zones 0-7 and row 128 for zones 8-15. Zone 9,
    // labelled "10", lands at x 168, y 128. Ids come from ScheduleControl::Zones because they are
    // not consecutive.
    for (int zone = 0; zone < 16; ++zone) {
        c.push_back({ScheduleControl::Zones[zone],
                     Check,
                     QStringLiteral("%1").arg(zone + 1, 2, 10, QLatin1Char('0')),
                     {zoneX[zone % 8], zone < 8 ? 112 : 128, 20, 13},
                     TabStop});
    }
    // The rest: radio frequency, storage radio buttons, play and repeat modes, the music list with
    // its buttons, the copy section, the right-hand button column and the folder path.
    const std::vector<ControlTemplate> rest = {
        {1068, Label, "收音机频道：", {18, 151, 56, 11}},
        {1020, Combo, {}, {78, 149, 69, 133}, list, frequencies()},
        {1069, Group, "播放设置", {16, 169, 327, 34}},
        {1039, ControlKind::RadioButton, "内存节目", {21, 183, 63, 10}, GroupStart},
        {1040, ControlKind::RadioButton, "外置卡节目", {87, 183, 53, 10}},
        {1070, Label, "播放模式：", {146, 183, 40, 11}},
        {1037, Combo, {}, {188, 181, 47, 44}, TabStop},
        {1071, Label, "重复模式：", {239, 183, 49, 11}},
        {1038, Combo, {}, {290, 181, 50, 41}, TabStop},
        {1034, Push, "添加文件...", {276, 219, 54, 19}, TabStop},
        {1023, Push, "删除文件", {276, 243, 54, 19}, TabStop},
        {1024, Push, "上移", {276, 269, 54, 19}, TabStop},
        {1025, Push, "下移", {276, 295, 54, 19}, TabStop},
        {1019, ControlKind::ListBox, {}, {23, 219, 248, 95}, TabStop | VScroll | Border},
        {1073, Group, "时程复制", {16, 325, 317, 39}},
        {1074, Label, "定时程序：", {25, 343, 40, 11}},
        {1033, Combo, {}, {67, 343, 59, sourceListHeight}, TabStop},
        {1075, Label, "复制到", {137, 345, 30, 11}},
        {1076, Label, "定时程序：", {171, 345, 40, 11}},
        {1032, Combo, {}, {214, 343, 59, targetListHeight}, TabStop},
        {1022, Push, "复制", {276, 339, 54, 19}, TabStop},
        {kUnnamedControl, Group, {}, {345, 10, 66, 324}},
        {1026, Push, "下一定时", {352, 35, 54, 19}, TabStop},
        {1027, Push, "上一定时", {352, 59, 54, 19}, TabStop},
        {1035, Push, "新建定时", {352, 85, 54, 19}, TabStop},
        {1036, Push, "取消", {352, 109, 54, 19}, TabStop},
        {1028, Push, "保存", {352, 133, 54, 19}, TabStop},
        {1029, Push, "删除定时", {352, 159, 54, 19}, TabStop},
        {1030, Push, "退出", {352, 185, 54, 19}, TabStop},
        {1072, Group, "音乐文件", {16, 205, 317, 116}},
        {1059, Label, "保存路径：", {17, 13, 56, 11}},
        {1045, ControlKind::Edit, {}, {77, 13, 196, 14}, TabStop | ReadOnly | Border},
    };
    // Appending after the zones keeps the order header, weekdays, power and zones, rest.
    c.insert(c.end(), rest.begin(), rest.end());

    // A hidden 418 by 371 child page with Enter acting as Tab.
    return FormTemplate{
        .id = id,
        .kind = FormKind::Child,
        .caption = {},
        .size = {418, 371},
        .position = {},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 9,
        .visible = false,
        .keys = KeyRule::EnterAsTab,
        .controls = std::move(c),
    };
}

} // namespace

const FormTemplate& GeneralScheduleForm() {
    // General page: id 129, weekday boxes, combo heights 62, 68 and 60.
    static const FormTemplate form = scheduleForm(129, true, 62, 68, 60);
    return form;
}

const FormTemplate& SpecialScheduleForm() {
    // Special page: id 130, no weekday row, taller combos 120, 106 and 102.
    static const FormTemplate form = scheduleForm(130, false, 120, 106, 102);
    return form;
}
