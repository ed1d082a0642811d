/*
 * Defines form 135, the special date page. It holds a program combo, month and day pickers, the
 * date list with add, save, delete and exit buttons, and the folder path field. SpecialDateForm
 * builds the template once and every caller shares it by reference.
 */
#include "SpecialDateForm.h"

namespace {

// "01" ... "NN": an entry's position + 1 is its month or day.
QStringList numbersFromOne(int count) {
    // 12 entries give "01" to "12" and 31 give "01" to "31", so index 2 stands for month or day 3.
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return numbers;
}

FormTemplate specialDateForm() {
    const ControlKind Push = ControlKind::PushButton;
    const ControlKind Label = ControlKind::Label;
    const ControlKind Group = ControlKind::GroupBox;
    const ControlKind Combo = ControlKind::ComboBox;
    // The month and day combos are editable as well as scrollable, unlike the schedule page's time
    // combos.
    const unsigned numberList = TabStop | EditableCombo | VScroll;

    // A hidden 418 by 372 child page where Enter moves focus like Tab. The folder edit scrolls
    // horizontally for long paths.
    return FormTemplate{
        .id = 135,
        .kind = FormKind::Child,
        .caption = {},
        .size = {418, 372},
        .position = {},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 9,
        .visible = false,
        .keys = KeyRule::EnterAsTab,
        .controls =
            {
                {1048, Push, "打开...", {279, 32, 52, 15}, TabStop},
                {1077, Group, "特殊日期设置", {13, 85, 329, 182}},
                {1060, Label, "程序选择：", {20, 102, 40, 11}},
                {1000, Combo, {}, {60, 99, 59, 101}, TabStop},
                {1078, Label, "月份：", {20, 124, 31, 11}},
                {1007, Combo, {}, {52, 122, 47, 142}, numberList, numbersFromOne(12)},
                {1079, Label, "日期：", {104, 124, 24, 11}},
                {1008, Combo, {}, {131, 122, 47, 142}, numberList, numbersFromOne(31)},
                {1034, Push, "添加", {279, 119, 56, 16}, TabStop},
                {1080, Group, "特殊日期", {19, 138, 317, 116}},
                {1019, ControlKind::ListBox, {}, {25, 152, 306, 95}, TabStop | VScroll | Border},
                {1028, Push, "保存", {351, 283, 54, 19}, TabStop},
                {1029, Push, "删除", {351, 309, 54, 19}, TabStop},
                {1030, Push, "退出", {351, 335, 54, 19}, TabStop},
                {1059, Label, "保存路径：", {17, 32, 56, 11}},
                {1045, ControlKind::Edit, {}, {77, 32, 196, 14}, TabStop | ReadOnly | AutoHScroll},
                {kUnnamedControl, Group, {}, {345, 10, 66, 352}},
            },
    };
}

} // namespace

const FormTemplate& SpecialDateForm() {
    // Built on the first call; later calls return the same object.
    static const FormTemplate form = specialDateForm();
    return form;
}
