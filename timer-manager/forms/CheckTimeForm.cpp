/*
 * Describes the timer overview pop-up: one bordered list view filling most of the window and a
 * back button below it, with the ids the overview dialog binds.
 */
#include "CheckTimeForm.h"

const FormTemplate& CheckTimeForm() {
    using enum ControlKind;
    static const FormTemplate form = {
        .id = 146,
        .kind = FormKind::Popup,
        .caption = QStringLiteral("查看定时"),
        .size = {416, 260},
        .position = {},
        .fontFamily = QStringLiteral("System"),
        .pointSize = 10,
        .visible = true,
        .keys = KeyRule::DialogDefault,
        .controls =
            {
                {1085, ListView, {}, {7, 7, 402, 197}, TabStop | Border},
                {1001, PushButton, QStringLiteral("返回"), {201, 235, 64, 17}, TabStop},
            },
    };
    return form;
}
