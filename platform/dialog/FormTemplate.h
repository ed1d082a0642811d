#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// A window's form as data: what a resource script would hold. Forms have no logic.

enum class ControlKind {
    Label,
    GroupBox,
    PushButton,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,   // drop-down choice list
    ListBox,    // single-selection list
    ListView,   // report list with columns
    TabControl, // tab headers; the tab names are its items
    UpDown,     // a pair of arrows that step a number
};

// Style bits of a control; combine with |.
enum ControlStyle : unsigned {
    NoStyle = 0,
    TabStop = 1u << 0,
    ReadOnly = 1u << 1,
    CenterText = 1u << 2,
    DigitsOnly = 1u << 3,
    GroupStart = 1u << 4, // a radio button that starts a new group
    VScroll = 1u << 5,
    AutoHScroll = 1u << 6,
    EditableCombo = 1u << 7, // a drop-down list with an edit field
    Hidden = 1u << 8,        // not visible when created
    Border = 1u << 9,
};

// Rectangle in dialog units; for a combo box the height is that of its open list.
struct DluRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr int kUnnamedControl = -1;

struct ControlTemplate {
    int id = kUnnamedControl;
    ControlKind kind = ControlKind::Label;
    QString text;
    DluRect rect;
    unsigned style = NoStyle;
    QStringList items = {}; // list entries that come with the form
};

enum class FormKind {
    Child, // a page or panel inside another window, without caption or border
    Popup, // a top-level window with caption and close box
};

// What Return and Escape do in a form.
enum class KeyRule {
    DialogDefault,          // Return accepts, Escape cancels
    EnterAsTab,             // Return moves the focus on, as Tab does
    SwallowReturnAndEscape, // both do nothing
};

struct FormTemplate {
    int id = 0;
    FormKind kind = FormKind::Child;
    QString caption;
    QSize size;      // dialog units
    QPoint position; // dialog units, in the parent window
    QString fontFamily;
    int pointSize = 9;
    bool visible = true;
    KeyRule keys = KeyRule::DialogDefault;
    std::vector<ControlTemplate> controls; // in creation and tab order

    const ControlTemplate* find(int controlId) const;
};
