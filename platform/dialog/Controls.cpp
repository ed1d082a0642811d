/*
 * Keeps a state for every named control of a form template and tells one listener about each
 * change. The constructor builds the states and the radio groups from the template's order.
 * Setters look a control up through at(), which throws std::out_of_range for an unknown id. They
 * then change the state and call changed() with the aspect that moved. Value setters skip the
 * notice when nothing changes, while item, row and column edits notify whenever they act.
 */
#include "Controls.h"

#include <algorithm>
#include <stdexcept>

Controls::Controls(const FormTemplate& form) {
    std::vector<int> group;
    // Maps every member to the full group, so any member's id finds all its siblings.
    const auto closeGroup = [&] {
        for (int member : group)
            m_radioGroups[member] = group;
        group.clear();
    };
    for (const ControlTemplate& c : form.controls) {
        // A radio group runs over consecutive radio buttons, up to one that starts a new group.
        if (c.kind != ControlKind::RadioButton || (c.style & GroupStart))
            closeGroup();
        if (c.id == kUnnamedControl)
            continue;
        if (c.kind == ControlKind::RadioButton)
            group.push_back(c.id);
        // A repeated id reuses the same state, and the later template entry overwrites its kind,
        // text, items and visibility.
        ControlState& s = m_states[c.id];
        s.kind = c.kind;
        s.text = c.text;
        s.items = c.items;
        s.visible = !(c.style & Hidden);
    }
    closeGroup();
}

bool Controls::has(int id) const {
    return m_states.count(id) != 0;
}

const ControlState& Controls::state(int id) const {
    const auto it = m_states.find(id);
    if (it == m_states.end())
        throw std::out_of_range("no control " + std::to_string(id) + " on this form");
    return it->second;
}

ControlState& Controls::at(int id) {
    // Shares state()'s lookup and its throw for unknown ids. Casting away const is sound because
    // *this is not const here.
    return const_cast<ControlState&>(std::as_const(*this).state(id));
}

void Controls::changed(int id, ControlAspect aspect) {
    // Without a listener, changes are stored silently.
    if (m_listener)
        m_listener(id, aspect);
}

QString Controls::text(int id) const {
    return state(id).text;
}

void Controls::setText(int id, const QString& text) {
    ControlState& s = at(id);
    if (s.text == text)
        return;
    s.text = text;
    changed(id, ControlAspect::Text);
}

const QStringList& Controls::items(int id) const {
    return state(id).items;
}

int Controls::itemCount(int id) const {
    return int(state(id).items.size());
}

void Controls::setItems(int id, const QStringList& items) {
    ControlState& s = at(id);
    s.items = items;
    // New items clear the selection to -1, meaning none.
    s.selection = -1;
    changed(id, ControlAspect::Items);
}

int Controls::addItem(int id, const QString& text) {
    insertItem(id, itemCount(id), text);
    return itemCount(id) - 1;
}

void Controls::insertItem(int id, int position, const QString& text) {
    ControlState& s = at(id);
    // Position 10 in a 3-item list inserts at 3, and a negative position inserts at 0.
    position = std::clamp(position, 0, int(s.items.size()));
    s.items.insert(position, text);
    // A selection at or after the insert point moves down one so it still names the same item. A
    // selection of -1 is left as it is.
    if (s.selection >= position)
        ++s.selection;
    changed(id, ControlAspect::Items);
}

void Controls::removeItem(int id, int position) {
    ControlState& s = at(id);
    if (position < 0 || position >= s.items.size())
        return;
    s.items.removeAt(position);
    // Removing the selected item clears the selection. Removing an earlier item shifts it up.
    if (s.selection == position)
        s.selection = -1;
    else if (s.selection > position)
        --s.selection;
    changed(id, ControlAspect::Items);
}

void Controls::clearItems(int id) {
    setItems(id, {});
}

int Controls::selection(int id) const {
    return state(id).selection;
}

void Controls::setSelection(int id, int index) {
    ControlState& s = at(id);
    // Any out-of-range index, including past the end, clears the selection.
    if (index < 0 || index >= s.items.size())
        index = -1;
    if (s.selection == index)
        return;
    s.selection = index;
    changed(id, ControlAspect::Selection);
}

bool Controls::isChecked(int id) const {
    return state(id).checked;
}

void Controls::setChecked(int id, bool checked) {
    ControlState& s = at(id);
    // Unchecks the other members first, each with its own notification. The recursive calls pass
    // false, so they never recurse further.
    if (checked && s.kind == ControlKind::RadioButton) {
        for (int other : radioGroup(id)) {
            if (other != id)
                setChecked(other, false);
        }
    }
    if (s.checked == checked)
        return;
    s.checked = checked;
    changed(id, ControlAspect::Check);
}

const std::vector<int>& Controls::radioGroup(int id) const {
    // A static empty group lets the method return a reference for ids that are in no group.
    static const std::vector<int> none;
    const auto it = m_radioGroups.find(id);
    return it == m_radioGroups.end() ? none : it->second;
}

// Gives the position within the group, not an id. Any member's id finds the same group.
int Controls::checkedIndex(int firstId) const {
    const std::vector<int>& group = radioGroup(firstId);
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (isChecked(group[i]))
            return int(i);
    }
    return -1;
}

void Controls::checkIndex(int firstId, int index) {
    // An index outside 0 to size − 1, such as -1, unchecks every member.
    const std::vector<int> group = radioGroup(firstId);
    for (std::size_t i = 0; i < group.size(); ++i)
        setChecked(group[i], int(i) == index);
}

bool Controls::isEnabled(int id) const {
    return state(id).enabled;
}

void Controls::setEnabled(int id, bool enabled) {
    ControlState& s = at(id);
    if (s.enabled == enabled)
        return;
    s.enabled = enabled;
    changed(id, ControlAspect::Enabled);
}

bool Controls::isVisible(int id) const {
    return state(id).visible;
}

void Controls::setVisible(int id, bool visible) {
    ControlState& s = at(id);
    if (s.visible == visible)
        return;
    s.visible = visible;
    changed(id, ControlAspect::Visible);
}

void Controls::setFocus(int id, bool selectAllText) {
    // Called only for its throw, so focus can only move to an existing control.
    state(id); // the control must exist
    m_focus = id;
    m_focusSelectsAll = selectAllText;
    changed(id, ControlAspect::Focus);
}

void Controls::setColumns(int id, const std::vector<ListViewColumn>& columns) {
    at(id).columns = columns;
    changed(id, ControlAspect::Columns);
}

void Controls::setColumnWidth(int id, int column, int width) {
    ControlState& s = at(id);
    if (column < 0 || column >= int(s.columns.size()) || s.columns[column].width == width)
        return;
    s.columns[column].width = width;
    changed(id, ControlAspect::Columns);
}

int Controls::insertRow(int id, int position, const QString& text) {
    ControlState& s = at(id);
    // A position out of range appends the row at the end.
    if (position < 0 || position > int(s.rows.size()))
        position = int(s.rows.size());
    // One cell per column but at least one, so row[0] exists even before any columns are set.
    QStringList row(int(std::max<std::size_t>(s.columns.size(), 1)));
    row[0] = text;
    s.rows.insert(s.rows.begin() + position, row);
    changed(id, ControlAspect::Rows);
    return position;
}

void Controls::setCell(int id, int row, int column, const QString& text) {
    ControlState& s = at(id);
    // Bounds the column by the row's own width, fixed at insert. Columns added later do not widen
    // existing rows.
    if (row < 0 || row >= int(s.rows.size()) || column < 0 || column >= s.rows[row].size())
        return;
    s.rows[row][column] = text;
    changed(id, ControlAspect::Rows);
}

const std::vector<QStringList>& Controls::rows(int id) const {
    return state(id).rows;
}
