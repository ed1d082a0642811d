#include "ZellForm.h"

const FormTemplate& ZellForm() {
    // The caption is set by language when the window initialises.
    static const FormTemplate form = {
        .id = 102,
        .kind = FormKind::Popup,
        .caption = {},
        .size = {442, 362},
        .position = {},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 10,
        .visible = true,
        .keys = KeyRule::SwallowReturnAndEscape,
        .controls = {},
    };
    return form;
}
