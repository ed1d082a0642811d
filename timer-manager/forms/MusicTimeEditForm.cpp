/*
 * Describes the music sub-panel as a hidden child form: three repeat-mode buttons in one group,
 * then two rows of number boxes, each followed by an up-down control placed just to its right,
 * with labels between them. The layout is built once and handed out by reference to whoever
 * creates the panel.
 */
#include "MusicTimeEditForm.h"

namespace {

// Every number box takes digits only, is a tab stop and has a border; the up-down controls beside
// them carry no style flags.
constexpr unsigned kNumberBox = TabStop | DigitsOnly | Border;

} // namespace

const FormTemplate& MusicTimeEditForm() {
    // The repeat-mode buttons come first; the label after them ends their group.
    using enum ControlKind;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Ids repeat across forms: 1064 is an up-down here but the frequency list in form 137.
    static const FormTemplate form = {
        .id = 136,
        .kind = FormKind::Child,
        .caption = {},
        .size = {262, 57},
        .position = {20, 182},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 10,
        .visible = false,
        .keys = KeyRule::SwallowReturnAndEscape,
        .controls =
            {
                {1042, RadioButton, QStringLiteral("全部一次"), {2, 45, 46, 10}, GroupStart},
                {1043, RadioButton, QStringLiteral("全部重复"), {61, 45, 57, 10}},
                {1044, RadioButton, QStringLiteral("全部随机"), {121, 45, 46, 10}},
                {1098, Label, QStringLiteral("曲 目:"), {3, 5, 25, 8}, GroupStart},
                {1055, Edit, {}, {29, 3, 18, 13}, kNumberBox},
                {1059, UpDown, {}, {48, 3, 11, 14}},
                {kUnnamedControl, Label, QStringLiteral("---"), {62, 6, 13, 8}},
                {1056, Edit, {}, {78, 3, 18, 13}, kNumberBox},
                {1060, UpDown, {}, {97, 3, 11, 14}},
                {kUnnamedControl, Label, QStringLiteral("---"), {112, 6, 13, 8}},
                {1057, Edit, {}, {127, 4, 18, 13}, kNumberBox},
                {1061, UpDown, {}, {147, 3, 11, 14}},
                {kUnnamedControl, Label, QStringLiteral("---"), {163, 6, 13, 8}},
                {1065, Edit, {}, {178, 4, 18, 13}, kNumberBox},
                {1066, UpDown, {}, {198, 3, 9, 14}},
                {kUnnamedControl, Label, QStringLiteral("---"), {213, 6, 13, 8}},
                {1067, Edit, {}, {228, 4, 18, 13}, kNumberBox},
                {1068, UpDown, {}, {248, 3, 9, 14}},
                {1099, Label, QStringLiteral("顺 序:"), {3, 26, 24, 8}},
                {1058, Edit, {}, {29, 24, 19, 13}, kNumberBox},
                {1062, UpDown, {}, {48, 24, 11, 14}},
                {kUnnamedControl, Label, QStringLiteral("-"), {61, 27, 8, 8}},
                {1063, Edit, {}, {71, 25, 19, 13}, kNumberBox},
                {1064, UpDown, {}, {90, 25, 11, 14}},
            },
    };
    return form;
}
