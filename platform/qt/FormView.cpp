/*
 * Builds a widget for each control of a page's form, placed through DialogUnits, and keeps widgets
 * and control state in step both ways. User acts flow from widget signals into the page's Click,
 * SelectEntry, TypeText and Step. Each state change the page makes returns through the Controls
 * listener into showState. showState writes one aspect onto the widget with its signals blocked,
 * so the update never loops back as an act. Child pages get nested FormViews, and every widget
 * gets the event filter that enforces the form's key rule.
 */
#include "FormView.h"

#include "UpDownArrows.h"
#include "dialog/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// A selection of -1 leaves no current item.
void setItems(QComboBox* combo, const ControlState& s) {
    combo->clear();
    combo->addItems(s.items);
    combo->setCurrentIndex(s.selection);
}

void setItems(QListWidget* list, const ControlState& s) {
    list->clear();
    list->addItems(s.items);
    list->setCurrentRow(s.selection);
}

// The pages are empty placeholders, because the control shows only tab headers. The old pages are
// deleted with the tabs.
void setItems(QTabWidget* tabs, const ControlState& s) {
    while (tabs->count() > 0) {
        QWidget* page = tabs->widget(0);
        tabs->removeTab(0);
        delete page;
    }
    for (const QString& name : s.items)
        tabs->addTab(new QWidget, name);
    tabs->setCurrentIndex(s.selection);
}

// Rows are rebuilt from scratch each time, and each row's strings become its cells.
void setRows(QTreeWidget* tree, const ControlState& s) {
    tree->clear();
    for (const QStringList& row : s.rows)
        tree->addTopLevelItem(new QTreeWidgetItem(row));
}

// Widths are used as stored, in pixels and not dialog units.
void setColumns(QTreeWidget* tree, const ControlState& s) {
    QStringList headings;
    for (const ListViewColumn& c : s.columns)
        headings << c.heading;
    tree->setColumnCount(int(headings.size()));
    tree->setHeaderLabels(headings);
    for (std::size_t i = 0; i < s.columns.size(); ++i)
        tree->setColumnWidth(int(i), s.columns[i].width);
}

bool isReturn(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

FormView::FormView(DialogPage& page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_font(DialogFont(page.form()))
    , m_units(m_font) {
    const FormTemplate& form = page.form();
    setFont(m_font);
    setFixedSize(m_units.size(form.size));
    // Only a child form is placed inside its parent; a popup's position is left to its window.
    if (form.kind == FormKind::Child)
        move(m_units.point(form.position));

    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& control : form.controls) {
        QWidget* w = createWidget(control);
        place(w, control);
        if (control.kind == ControlKind::GroupBox)
            groupBoxes.push_back(w);
        // Unnamed controls get a widget and the key rule, but no map entry, state or signals, so
        // they keep the template's text.
        if (control.id != kUnnamedControl) {
            m_widgets[control.id] = w;
            showAllState(control.id);
            connectUserActs(control, w);
        }
        // The filter goes on the widget and on the inner widgets it already has, such as an
        // editable combo box's line edit.
        installKeyRule(w);
    }
    // Frames lie behind the controls they frame.
    for (QWidget* box : groupBoxes)
        box->lower();
    setTabOrder();
    installKeyRule(this);

    // Each nested view attaches its own listeners to its own child page.
    for (DialogPage* child : page.children())
        new FormView(*child, this);

    // Each setter replaces an earlier listener, so one view per page reflects changes at a time.
    // The destructor clears both listeners.
    m_page.controls().setListener([this](int id, ControlAspect aspect) { showState(id, aspect); });
    m_page.setWindowListener([this](WindowAspect aspect) { windowChanged(aspect); });
    setVisible(m_page.IsWindowVisible());
    if (form.kind == FormKind::Popup)
        window()->setWindowTitle(m_page.GetWindowText());
}

FormView::~FormView() {
    m_page.controls().setListener({});
    m_page.setWindowListener({});
}

QWidget* FormView::widget(int id) const {
    const auto it = m_widgets.find(id);
    return it == m_widgets.end() ? nullptr : it->second;
}

// A kind with no case gets a plain QWidget.
QWidget* FormView::createWidget(const ControlTemplate& control) {
    const unsigned style = control.style;
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(control.text, this);
        label->setAlignment((style & CenterText ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox: {
        // The frame line runs through the middle of the title, as the forms were drawn for.
        auto* box = new QGroupBox(control.text, this);
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.55em; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 0.5em; padding: 0 0.2em;"
            " background-color: palette(window); }"));
        return box;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(control.text, this);
        // Return must not press a focused button; the form's key rule decides what Return does.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(control.text, this);
    case ControlKind::RadioButton: {
        // Groups are kept by the page's control state, which may also leave none checked.
        auto* radio = new QRadioButton(control.text, this);
        // Controls keeps the groups and may leave none checked, which Qt's exclusivity would not
        // allow.
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(control.text, this);
        edit->setReadOnly(style & ReadOnly);
        if (style & CenterText)
            edit->setAlignment(Qt::AlignCenter);
        if (style & DigitsOnly)
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(this);
        combo->setEditable(style & EditableCombo);
        combo->setInsertPolicy(QComboBox::NoInsert);
        const int listHeight = m_units.y(control.rect.height);
        // The form's height is that of the open list: 100 px over a 16 px line gives 6 rows, and
        // never fewer than 5.
        combo->setMaxVisibleItems(std::max(5, listHeight / combo->fontMetrics().height()));
        return combo;
    }
    case ControlKind::ListBox:
        return new QListWidget(this);
    case ControlKind::ListView: {
        auto* tree = new QTreeWidget(this);
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->header()->setStretchLastSection(false);
        return tree;
    }
    case ControlKind::TabControl:
        return new QTabWidget(this);
    case ControlKind::UpDown:
        return new UpDownArrows(this);
    }
    return new QWidget(this);
}

void FormView::place(QWidget* widget, const ControlTemplate& control) {
    QRect r = m_units.rect(control.rect);
    switch (control.kind) {
    case ControlKind::GroupBox:
    case ControlKind::ListBox:
    case ControlKind::ListView:
    case ControlKind::TabControl:
    case ControlKind::UpDown:
        break;
    case ControlKind::ComboBox:
        // The form gives the open list's height; the closed box is as tall as its font needs.
        r.setHeight(widget->sizeHint().height());
        break;
    default: {
        // A line of text needs its font's full line height; grow around the middle.
        const int needed = widget->sizeHint().height();
        // Extra height is split around the middle: a form height of 10 and a needed 15 move the
        // top up 2 and the bottom down 3.
        if (needed > r.height())
            r.adjust(0, -(needed - r.height()) / 2, 0,
                     needed - r.height() - (needed - r.height()) / 2);
        break;
    }
    }
    widget->setGeometry(r);
    // TabStop controls take focus by Tab and click. Others that take focus at all take it by click
    // only, and NoFocus widgets such as labels are left alone.
    if (control.style & TabStop)
        widget->setFocusPolicy(Qt::StrongFocus);
    else if (widget->focusPolicy() != Qt::NoFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
}

void FormView::connectUserActs(const ControlTemplate& control, QWidget* widget) {
    const int id = control.id;
    // After an act the widget shows the state again, whatever the page made of it.
    const auto act = [this, id](auto&& deed) {
        deed();
        showAllState(id);
    };
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                [this, act, id] { act([&] { m_page.Click(id); }); });
        break;
    case ControlKind::Edit:
        // Typing is not followed by showAllState; the Text aspect writes only when the texts
        // differ.
        connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
                [this, id](const QString& text) { m_page.TypeText(id, text); });
        break;
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(widget);
        // activated comes only from the user, not from setCurrentIndex.
        connect(combo, &QComboBox::activated, this,
                [this, act, id](int index) { act([&] { m_page.SelectEntry(id, index); }); });
        if (combo->lineEdit()) {
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { m_page.TypeText(id, text); });
        }
        break;
    }
    case ControlKind::ListBox:
        // Programmatic row changes come from showState under its signal blocker, so only user
        // changes reach SelectEntry.
        connect(static_cast<QListWidget*>(widget), &QListWidget::currentRowChanged, this,
                [this, act, id](int row) { act([&] { m_page.SelectEntry(id, row); }); });
        break;
    case ControlKind::TabControl:
        connect(static_cast<QTabWidget*>(widget), &QTabWidget::currentChanged, this,
                [this, act, id](int index) { act([&] { m_page.SelectEntry(id, index); }); });
        break;
    case ControlKind::UpDown:
        connect(static_cast<UpDownArrows*>(widget), &UpDownArrows::stepped, this,
                [this, id](int delta) { m_page.Step(id, delta); });
        break;
    default:
        break;
    }
}

void FormView::setTabOrder() {
    QWidget* previous = nullptr;
    for (const ControlTemplate& control : m_page.form().controls) {
        QWidget* w = widget(control.id);
        // The tab chain follows form order over named TabStop controls; an unnamed control has no
        // widget in the map and is skipped.
        if (!w || !(control.style & TabStop))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// Only widgets that exist now are covered; inner widgets created later get no filter.
void FormView::installKeyRule(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* inner : widget->findChildren<QWidget*>())
        inner->installEventFilter(this);
}

// The filter sees keys before the watched widget does. DialogDefault ends only popup forms; in a
// child form the keys pass on to the enclosing window.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool escape = key->key() == Qt::Key_Escape;
    switch (m_page.form().keys) {
    case KeyRule::EnterAsTab:
        if (isReturn(key)) {
            // Return is replaced by a Tab press sent to the same widget, so focus moves as Tab
            // would move it.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
        break;
    case KeyRule::SwallowReturnAndEscape:
        if (isReturn(key) || escape)
            return true;
        break;
    case KeyRule::DialogDefault:
        if (m_page.form().kind == FormKind::Popup && (isReturn(key) || escape)) {
            m_page.EndDialog(escape ? IDCANCEL : IDOK);
            return true;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FormView::showAllState(int id) {
    // Columns come before rows and items before the selection, so rows and indexes have something
    // to land on. Focus is left out: it moves only when the page asks.
    for (ControlAspect aspect :
         {ControlAspect::Columns, ControlAspect::Items, ControlAspect::Rows, ControlAspect::Text,
          ControlAspect::Selection, ControlAspect::Check, ControlAspect::Enabled,
          ControlAspect::Visible})
        showState(id, aspect);
}

void FormView::showState(int id, ControlAspect aspect) {
    QWidget* w = widget(id);
    if (!w)
        return;
    const ControlState& s = m_page.controls().state(id);
    // Blocking stops widget signals from coming back into the page as user acts.
    const QSignalBlocker blocker(w);
    switch (aspect) {
    case ControlAspect::Text:
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text() != s.text)
                edit->setText(s.text);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Empty page text leaves the edit field as it is.
            if (combo->isEditable() && combo->currentText() != s.text && !s.text.isEmpty())
                combo->setEditText(s.text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->setText(s.text);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(s.text);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            box->setTitle(s.text);
        }
        break;
    case ControlAspect::Items:
        if (auto* combo = qobject_cast<QComboBox*>(w))
            setItems(combo, s);
        else if (auto* list = qobject_cast<QListWidget*>(w))
            setItems(list, s);
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            setItems(tabs, s);
        break;
    case ControlAspect::Selection:
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // For an editable combo, index -1 clears the edit field, so the state's text is put
            // back.
            combo->setCurrentIndex(s.selection);
            // Losing the selection must not wipe what the user typed.
            if (combo->isEditable() && s.selection < 0)
                combo->setEditText(s.text);
        } else if (auto* list = qobject_cast<QListWidget*>(w))
            list->setCurrentRow(s.selection);
        else if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && s.selection >= 0)
            tabs->setCurrentIndex(s.selection);
        break;
    case ControlAspect::Check:
        // Push buttons are not checkable, so their checked state is ignored.
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
            button->setChecked(s.checked);
        break;
    case ControlAspect::Enabled:
        w->setEnabled(s.enabled);
        break;
    case ControlAspect::Visible:
        w->setVisible(s.visible);
        break;
    case ControlAspect::Focus:
        w->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && m_page.controls().focusSelectsAll())
            edit->selectAll();
        break;
    case ControlAspect::Columns:
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            setColumns(tree, s);
        break;
    case ControlAspect::Rows:
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            setRows(tree, s);
        break;
    }
}

void FormView::windowChanged(WindowAspect aspect) {
    switch (aspect) {
    case WindowAspect::Visible:
        setVisible(m_page.IsWindowVisible());
        break;
    case WindowAspect::Title:
        if (m_page.form().kind == FormKind::Popup)
            window()->setWindowTitle(m_page.GetWindowText());
        break;
    case WindowAspect::Ended:
        // ended carries the page's result to the hosting dialog's done.
        emit ended(m_page.result());
        break;
    }
}
