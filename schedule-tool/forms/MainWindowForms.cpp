/*
 * Static form templates for the main window and the About box, each built on first call and
 * returned by reference so every caller shares one instance.
 */
#include "MainWindowForms.h"

#include "dialog/Prompts.h"

const FormTemplate& MainWindowForm() {
    // Form 102 holds only the tab control 1000, which nearly fills the 440 by 408 window, and
    // Enter moves focus like Tab.
    static const FormTemplate form{
        .id = 102,
        .kind = FormKind::Popup,
        .caption = QStringLiteral("时程设置"),
        .size = {440, 408},
        .position = {},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 9,
        .visible = true,
        .keys = KeyRule::EnterAsTab,
        .controls =
            {
                {1000, ControlKind::TabControl, QStringLiteral("Tab1"), {7, 7, 418, 394}},
            },
    };
    return form;
}

const FormTemplate& AboutForm() {
    // The three labels start empty because the About page fills them at init. OK is the only tab
    // stop, and dialog-default key handling applies.
    static const FormTemplate form{
        .id = 100,
        .kind = FormKind::Popup,
        .caption = QStringLiteral("关于 Tarnwick"),
        .size = {220, 82},
        .position = {},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 9,
        .visible = true,
        .keys = KeyRule::DialogDefault,
        .controls =
            {
                {1101, ControlKind::Label, {}, {12, 10, 196, 10}},
                {1102, ControlKind::Label, {}, {12, 24, 196, 10}},
                {1103, ControlKind::Label, {}, {12, 38, 196, 20}},
                {IDOK, ControlKind::PushButton, QStringLiteral("确定"), {163, 62, 50, 14}, TabStop},
            },
    };
    return form;
}
