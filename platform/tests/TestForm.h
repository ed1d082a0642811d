/*
 * Defines a test form holding one control of each kind, and a page over it that counts button
 * clicks and combo-box selection changes and records up-down deltas. TestPage hands the form to
 * DialogPage with the caller's Prompts and wires its handlers in the constructor. Through
 * DoDataExchange it binds an edit, a check box and a radio group to public fields, so a test can
 * drive the controls and then read the fields.
 */
#pragma once

#include "dialog/DataExchange.h"
#include "dialog/DialogPage.h"

// A small form with one control of every kind the programs use, and a page that counts the
// commands it gets.
inline const FormTemplate& TestForm() {
    // A function-local static is built once, on the first call, and the returned reference stays
    // valid for the life of the program, so every page may keep it.
    static const FormTemplate form = {
        .id = 1,
        .kind = FormKind::Child,
        .caption = {},
        .size = {200, 120},
        .position = {},
        .fontFamily = QStringLiteral("宋体"),
        .pointSize = 9,
        .visible = true,
        .keys = KeyRule::EnterAsTab,
        .controls =
            {
                {10, ControlKind::PushButton, QStringLiteral("打开..."), {5, 5, 40, 14}, TabStop},
                {11, ControlKind::Edit, {}, {50, 5, 40, 12}, TabStop | DigitsOnly},
                {12, ControlKind::ComboBox, {}, {95, 5, 40, 60}, TabStop, {"a", "b", "c"}},
                {13, ControlKind::CheckBox, QStringLiteral("保持电源"), {5, 25, 50, 10}, TabStop},
                {20, ControlKind::RadioButton, QStringLiteral("内存"), {5, 40, 40, 10}, GroupStart},
                {21, ControlKind::RadioButton, QStringLiteral("外置SD卡"), {50, 40, 40, 10}},
                {22,
                 ControlKind::RadioButton,
                 QStringLiteral("其他"),
                 {95, 40, 40, 10},
                 GroupStart},
                {kUnnamedControl, ControlKind::Label, QStringLiteral("："), {140, 40, 8, 10}},
                {14, ControlKind::ListBox, {}, {5, 55, 80, 40}, TabStop},
                {15, ControlKind::UpDown, {}, {90, 55, 10, 14}},
                {16, ControlKind::ListView, {}, {105, 55, 90, 40}, TabStop},
                {17, ControlKind::Edit, {}, {5, 100, 40, 12}, TabStop | ReadOnly},
                {18,
                 ControlKind::ComboBox,
                 {},
                 {50, 100, 40, 60},
                 TabStop | EditableCombo,
                 {"01", "02"}},
            },
    };
    return form;
}

class TestPage : public DialogPage {
public:
    explicit TestPage(Prompts& prompts)
        : DialogPage(TestForm(), prompts) {
        // Control ids here must match the form's ids: 10 is the push button, 12 the first combo
        // box and 15 the up-down.
        onClicked(10, [this] { ++opened; });
        onSelectionChanged(12, [this] { ++choices; });
        // Each delta is kept in arrival order, so a test can check both how many arrived and their
        // values.
        onDeltaPos(15, [this](int delta) { steps.push_back(delta); });
    }

    int opened = 0;
    int choices = 0;
    std::vector<int> steps;
    quint32 number = 0;
    bool keepPower = false;
    int storage = -1;

protected:
    // Edit 11 exchanges number as text with the bounds 0..999, check box 13 exchanges keepPower,
    // and the radio group headed by 20 exchanges storage.
    void DoDataExchange(DataExchange& dx) override {
        dx.text(11, number);
        dx.range(11, number, 0, 999);
        dx.check(13, keepPower);
        dx.radio(20, storage);
    }
};
