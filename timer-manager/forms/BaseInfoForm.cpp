/*
 * Describes the timer-editing page as static data: a form template with its controls and layout,
 * Chinese and English texts keyed by control id, and four program names in both languages. Each
 * table is built once, on its first call, as a function-local static and returned by reference.
 * Callers share that one copy for the life of the program.
 */
#include "BaseInfoForm.h"

namespace {

// Flags for the time combo boxes: reachable by Tab, with a vertical scroll bar for their lists.
constexpr unsigned kTimeList = TabStop | VScroll;
// Flags for the two number fields beside the Present and Total labels: reachable by Tab and
// bordered, but read-only, so they show values the user cannot type.
constexpr unsigned kNumberShown = TabStop | Border | AutoHScroll | ReadOnly;

} // namespace

const FormTemplate& BaseInfoForm() {
    // The colons are the only texts of the form; the page sets every other text by language.
    using enum ControlKind;
    // The initialization of a function-local static runs once, on the first call, and C++ makes
    // that thread-safe.
    static const FormTemplate form = {
        .id = 141,
        .kind = FormKind::Child,
        .caption = {},
        .size = {390, 289},
        .position = {10, 15},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 10,
        .visible = false,
        .keys = KeyRule::SwallowReturnAndEscape,
        .controls =
            {
                {1000, Edit, {}, {7, 7, 229, 12}, TabStop | Border | AutoHScroll},
                {1001, PushButton, {}, {242, 7, 52, 12}, TabStop},
                {1060, RadioButton, {}, {20, 162, 42, 8}, GroupStart},
                {1061, RadioButton, {}, {79, 161, 42, 8}},
                {1062, RadioButton, {}, {140, 161, 42, 8}},
                {1007, ComboBox, {}, {47, 25, 40, 61}, kTimeList},
                {1089, Label, {}, {11, 27, 35, 8}},
                {1094, Label, {}, {15, 63, 30, 8}},
                {1015, ComboBox, {}, {49, 61, 27, 130}, kTimeList},
                {1018, ComboBox, {}, {87, 61, 27, 130}, kTimeList},
                {1019, ComboBox, {}, {127, 61, 27, 130}, kTimeList},
                {kUnnamedControl, Label, QStringLiteral(":"), {77, 62, 8, 8}},
                {kUnnamedControl, Label, QStringLiteral(":"), {117, 62, 8, 8}},
                {1095, Label, {}, {158, 63, 31, 8}},
                {1020, ComboBox, {}, {190, 61, 27, 129}, kTimeList},
                {1021, ComboBox, {}, {232, 61, 27, 129}, kTimeList},
                {1022, ComboBox, {}, {273, 61, 27, 129}, kTimeList},
                {kUnnamedControl, Label, QStringLiteral(":"), {221, 62, 8, 8}},
                {kUnnamedControl, Label, QStringLiteral(":"), {263, 62, 8, 8}},
                {1092, GroupBox, {}, {7, 45, 305, 47}},
                {1016, CheckBox, {}, {15, 77, 41, 8}, TabStop},
                {1017, CheckBox, {}, {58, 77, 39, 8}, TabStop},
                {1023, CheckBox, {}, {96, 77, 40, 8}, TabStop},
                {1024, CheckBox, {}, {136, 77, 48, 8}, TabStop},
                {1025, CheckBox, {}, {185, 77, 42, 8}, TabStop},
                {1026, CheckBox, {}, {228, 77, 40, 8}, TabStop},
                {1027, CheckBox, {}, {267, 77, 43, 8}, TabStop},
                {1093, GroupBox, {}, {7, 97, 305, 41}},
                {1028, CheckBox, {}, {15, 123, 35, 8}, TabStop},
                {1029, CheckBox, {}, {51, 123, 35, 8}, TabStop},
                {1030, CheckBox, {}, {92, 123, 42, 8}, TabStop},
                {1031, CheckBox, {}, {136, 123, 40, 8}, TabStop},
                {1032, CheckBox, {}, {177, 123, 35, 8}, TabStop},
                {1033, CheckBox, {}, {221, 123, 35, 8}, TabStop},
                {1035, CheckBox, {}, {15, 109, 35, 8}, TabStop},
                {1036, CheckBox, {}, {51, 109, 35, 8}, TabStop},
                {1096, GroupBox, {}, {7, 149, 305, 104}},
                {kUnnamedControl, GroupBox, {}, {13, 171, 291, 75}},
                {1065, PushButton, {}, {79, 257, 42, 16}, TabStop},
                {1066, PushButton, {}, {36, 257, 42, 16}, TabStop},
                {1069, PushButton, {}, {122, 257, 42, 16}, TabStop},
                {1070, PushButton, {}, {165, 257, 42, 16}, TabStop},
                {1071, PushButton, {}, {325, 52, 44, 16}, TabStop},
                {1072, PushButton, {}, {325, 68, 44, 16}, TabStop},
                {1073, PushButton, {}, {325, 84, 44, 16}, TabStop},
                {1074, PushButton, {}, {325, 100, 44, 16}, TabStop},
                {1075, PushButton, {}, {325, 116, 44, 16}, TabStop},
                {1090, Label, {}, {107, 28, 35, 8}},
                {1055, Edit, {}, {143, 26, 34, 14}, kNumberShown},
                {1091, Label, {}, {196, 29, 24, 8}},
                {1056, Edit, {}, {224, 26, 34, 14}, kNumberShown},
            },
    };
    return form;
}

// Each entry is an id, its Chinese text and its English text. Ids absent here, such as the edits,
// the combo boxes and the unnamed labels, get no text from this table.
const std::vector<ControlText>& BaseInfoTexts() {
    static const std::vector<ControlText> texts = {
        {1001, QStringLiteral("选择文件路径"), QStringLiteral("File Path")},
        {1060, QStringLiteral("音乐定时"), QStringLiteral("Music")},
        {1061, QStringLiteral("收音定时"), QStringLiteral("FM")},
        {1062, QStringLiteral("外控定时"), QStringLiteral("External")},
        {1089, QStringLiteral("程序选择:"), QStringLiteral("Schedule:")},
        {1094, QStringLiteral("开始时间"), QStringLiteral("  Start:")},
        {1095, QStringLiteral("结束时间"), QStringLiteral("   End:")},
        {1092, QStringLiteral("时间设置"), QStringLiteral("Set Time")},
        {1016, QStringLiteral("星期日"), QStringLiteral("Sunday")},
        {1017, QStringLiteral("星期一"), QStringLiteral("Monday")},
        {1023, QStringLiteral("星期二"), QStringLiteral("Tuesday")},
        {1024, QStringLiteral("星期三"), QStringLiteral("Wednesday")},
        {1025, QStringLiteral("星期四"), QStringLiteral("Thursday")},
        {1026, QStringLiteral("星期五"), QStringLiteral("Friday")},
        {1027, QStringLiteral("星期六"), QStringLiteral("Saturday")},
        {1093, QStringLiteral("电源分区"), QStringLiteral("Power Zone")},
        {1028, QStringLiteral("分区1"), QStringLiteral("Zone1")},
        {1029, QStringLiteral("分区2"), QStringLiteral("Zone2")},
        {1030, QStringLiteral("分区3"), QStringLiteral("Zone3")},
        {1031, QStringLiteral("分区4"), QStringLiteral("Zone4")},
        {1032, QStringLiteral("分区5"), QStringLiteral("Zone5")},
        {1033, QStringLiteral("分区6"), QStringLiteral("Zone6")},
        {1035, QStringLiteral("电源1"), QStringLiteral("Power1")},
        {1036, QStringLiteral("电源2"), QStringLiteral("Power2")},
        {1096, QStringLiteral("定时类型"), QStringLiteral("Timing type")},
        {1065, QStringLiteral("修改保存"), QStringLiteral("Modify")},
        {1066, QStringLiteral("添加保存"), QStringLiteral("Addition")},
        {1069, QStringLiteral("删除"), QStringLiteral("Delete")},
        {1070, QStringLiteral("清空"), QStringLiteral("Empty")},
        {1071, QStringLiteral("第一个定时"), QStringLiteral("First")},
        {1072, QStringLiteral("最后一个定时"), QStringLiteral("Last")},
        {1073, QStringLiteral("上一个定时"), QStringLiteral("Previous")},
        {1074, QStringLiteral("下一个定时"), QStringLiteral("Next")},
        {1075, QStringLiteral("查看定时"), QStringLiteral("Check All")},
        {1090, QStringLiteral("当前定时:"), QStringLiteral("Present:")},
        {1091, QStringLiteral("总数:"), QStringLiteral("Total:")},
    };
    return texts;
}

// Each pair holds the Chinese then the English name, first to fourth in that order.
const std::vector<TextPair>& BaseInfoProgramNames() {
    static const std::vector<TextPair> names = {
        {QStringLiteral("程序一"), QStringLiteral("First")},
        {QStringLiteral("程序二"), QStringLiteral("Second")},
        {QStringLiteral("程序三"), QStringLiteral("Third")},
        {QStringLiteral("程序四"), QStringLiteral("Fourth")},
    };
    return names;
}
