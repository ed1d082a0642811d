#include "FmTimeEditForm.h"

const FormTemplate& FmTimeEditForm() {
    // The list comes with two empty entries; the panel replaces them by the frequencies.
    using enum ControlKind;
    static const FormTemplate form = {
        .id = 137,
        .kind = FormKind::Child,
        .caption = {},
        .size = {185, 42},
        .position = {20, 182},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 10,
        .visible = false,
        .keys = KeyRule::SwallowReturnAndEscape,
        .controls =
            {
                {1097, Label, QStringLiteral("收音频率:"), {3, 8, 35, 8}},
                {1064, ComboBox, {}, {40, 5, 57, 71}, TabStop | VScroll, {{}, {}}},
            },
    };
    return form;
}
