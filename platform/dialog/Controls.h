#pragma once

#include "FormTemplate.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

// The state of every named control of one form, by control id, readable and writable without
// a widget. The Qt layer mirrors it on screen; tests read it directly.

struct ListViewColumn {
    QString heading;
    int width = 0; // pixels
};

struct ControlState {
    ControlKind kind = ControlKind::Label;
    QString text;
    QStringList items;
    int selection = -1;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<ListViewColumn> columns;
    std::vector<QStringList> rows; // list view: one text per column
};

enum class ControlAspect { Text, Items, Selection, Check, Enabled, Visible, Focus, Columns, Rows };

class Controls {
public:
    using Listener = std::function<void(int id, ControlAspect aspect)>;

    explicit Controls(const FormTemplate& form);

    bool has(int id) const;
    const ControlState& state(int id) const;

    QString text(int id) const;
    void setText(int id, const QString& text);

    // Choice lists, lists and tab controls. A selection outside the items reads as -1.
    const QStringList& items(int id) const;
    int itemCount(int id) const;
    void setItems(int id, const QStringList& items);
    int addItem(int id, const QString& text);
    void insertItem(int id, int position, const QString& text);
    void removeItem(int id, int position);
    void clearItems(int id);
    int selection(int id) const;
    void setSelection(int id, int index);

    // Checking a radio button unchecks the others of its group.
    bool isChecked(int id) const;
    void setChecked(int id, bool checked);
    // Index of the checked button in the radio group that starts at firstId, or -1.
    int checkedIndex(int firstId) const;
    void checkIndex(int firstId, int index);

    bool isEnabled(int id) const;
    void setEnabled(int id, bool enabled);
    bool isVisible(int id) const;
    void setVisible(int id, bool visible);

    // Focus is a request to the screen: move it to the control, and select the whole text of
    // an edit box when asked.
    int focus() const { return m_focus; }
    bool focusSelectsAll() const { return m_focusSelectsAll; }
    void setFocus(int id, bool selectAllText = false);

    // Report list views.
    void setColumns(int id, const std::vector<ListViewColumn>& columns);
    void setColumnWidth(int id, int column, int width);
    // Inserts a row whose first cell is text; a position beyond the end appends. Returns the
    // row's position.
    int insertRow(int id, int position, const QString& text);
    // Cells of a row that does not exist are dropped.
    void setCell(int id, int row, int column, const QString& text);
    const std::vector<QStringList>& rows(int id) const;

    // Called after every change that really changed something.
    void setListener(Listener listener) { m_listener = std::move(listener); }

private:
    ControlState& at(int id);
    void changed(int id, ControlAspect aspect);
    const std::vector<int>& radioGroup(int id) const;

    std::map<int, ControlState> m_states;
    std::map<int, std::vector<int>> m_radioGroups; // every member id -> its group, in form order
    int m_focus = kUnnamedControl;
    bool m_focusSelectsAll = false;
    Listener m_listener;
};
