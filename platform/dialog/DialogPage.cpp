/*
 * Keeps the widget-free state of one dialog window and runs its commands for the user's acts.
 * Create rebuilds controls, children, visibility, title and result from the form, then runs
 * OnInitDialog, whose default writes the members out through DoDataExchange. Click, SelectEntry,
 * TypeText and Step use canAct to check that the control exists, has the right kind and is enabled
 * and visible. They then change the control state and run the handler registered for that id and
 * notification in the message map. Window changes reach the single window listener, and a
 * handler's std::exception becomes a message box through Prompts.
 */
#include "DialogPage.h"

#include "DataExchange.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

// Stands in for a dialog that never converses: write-outs and read-backs that pass run as
// usual, and any conversation is a programming error.
class NoPrompts : public Prompts {
public:
    // Every override throws, so a page built without prompts stops at its first conversation
    // instead of showing anything.
    std::optional<QString> chooseFolder(const QString&) override { refuse(); }
    QStringList chooseFilesToOpen(const QString&, const FileFilter&) override { refuse(); }
    MessageAnswer showMessage(const QString&, const QString&, MessageIcon,
                              MessageButtons) override {
        refuse();
    }
    int runModal(DialogPage&) override { refuse(); }

private:
    [[noreturn]] static void refuse() {
        throw std::logic_error("this dialog has no prompts to converse with");
    }
};

// One stateless instance serves every page built with the form-only constructor.
Prompts& noPrompts() {
    static NoPrompts none;
    return none;
}

} // namespace

DialogPage::DialogPage(const FormTemplate& form, Prompts& prompts)
    : m_form(form)
    , m_prompts(prompts)
    , m_controls(form)
    , m_visible(form.visible)
    , m_title(form.caption) {}

DialogPage::DialogPage(const FormTemplate& form)
    : m_form(form)
    , m_prompts(noPrompts())
    , m_controls(form)
    , m_visible(form.visible)
    , m_title(form.caption) {}

DialogPage::~DialogPage() = default;

void DialogPage::Create() {
    // Like a window created anew: a modal dialog opened again starts from its form.
    m_controls = Controls(m_form);
    // Children are only forgotten here; the vector holds plain pointers and destroys nothing.
    m_children.clear();
    m_visible = m_form.visible;
    m_title = m_form.caption;
    // A reopened modal dialog starts with result 0 rather than the result of its last run.
    m_result = 0;
    m_created = true;
    // The bool OnInitDialog returns is ignored here.
    OnInitDialog();
}

bool DialogPage::OnInitDialog() {
    return UpdateData(false);
}

void DialogPage::DoDataExchange(DataExchange&) {}

// Each call builds a fresh DataExchange, so a failure in one run never skips fields in the next.
bool DialogPage::UpdateData(bool saveAndValidate) {
    DataExchange dx(m_controls, m_prompts, saveAndValidate);
    DoDataExchange(dx);
    return !dx.failed();
}

void DialogPage::ShowWindow(bool show) {
    // Listeners hear only of real changes; showing an already visible window notifies nothing.
    if (m_visible == show)
        return;
    m_visible = show;
    windowChanged(WindowAspect::Visible);
}

void DialogPage::SetWindowText(const QString& title) {
    if (m_title == title)
        return;
    m_title = title;
    windowChanged(WindowAspect::Title);
}

// Unlike visibility and title, ending always notifies, even with the same result twice.
void DialogPage::EndDialog(int result) {
    m_result = result;
    windowChanged(WindowAspect::Ended);
}

// The child is created before it is recorded, so children() never lists a page whose state is
// unbuilt.
void DialogPage::CreateChild(DialogPage& child) {
    child.Create();
    m_children.push_back(&child);
}

void DialogPage::windowChanged(WindowAspect aspect) {
    if (m_windowListener)
        m_windowListener(aspect);
}

void DialogPage::onClicked(int id, std::function<void()> handler) {
    // The wrapper drops the unused delta. Registering again for the same id and notification
    // replaces the earlier handler.
    m_messageMap[{id, Notification::Clicked}] = [handler = std::move(handler)](int) { handler(); };
}

void DialogPage::onSelectionChanged(int id, std::function<void()> handler) {
    m_messageMap[{id, Notification::SelectionChanged}] = [handler = std::move(handler)](int) {
        handler();
    };
}

void DialogPage::onDeltaPos(int id, std::function<void(int delta)> handler) {
    m_messageMap[{id, Notification::DeltaPos}] = std::move(handler);
}

// An act without a handler has already changed the control state; it simply runs no command.
void DialogPage::notify(int id, Notification notification, int delta) {
    const auto it = m_messageMap.find({id, notification});
    if (it == m_messageMap.end())
        return;
    // Only std::exception is caught, and its what() is shown as UTF-8. On a page built without
    // prompts, showMessage itself throws out of notify.
    try {
        it->second(delta);
    } catch (const std::exception& error) {
        m_prompts.showMessage(QCoreApplication::applicationName(), QString::fromUtf8(error.what()),
                              MessageIcon::Exclamation, MessageButtons::Ok);
    }
}

bool DialogPage::canAct(int id, ControlKind kind) const {
    if (!m_controls.has(id))
        return false;
    const ControlState& s = m_controls.state(id);
    return s.kind == kind && s.enabled && s.visible;
}

// A check box toggles and a radio button becomes checked, which lets Controls uncheck the rest of
// its group. A push button changes no state. The handler runs after the change, so it reads the
// new state.
bool DialogPage::Click(int id) {
    if (!m_controls.has(id))
        return false;
    switch (m_controls.state(id).kind) {
    case ControlKind::PushButton:
        if (!canAct(id, ControlKind::PushButton))
            return false;
        break;
    case ControlKind::CheckBox:
        if (!canAct(id, ControlKind::CheckBox))
            return false;
        m_controls.setChecked(id, !m_controls.isChecked(id));
        break;
    case ControlKind::RadioButton:
        if (!canAct(id, ControlKind::RadioButton))
            return false;
        m_controls.setChecked(id, true);
        break;
    default:
        return false;
    }
    notify(id, Notification::Clicked);
    return true;
}

// The index must lie in 0..itemCount-1: with 3 items, index 3 is refused. Selecting the current
// entry again still notifies.
bool DialogPage::SelectEntry(int id, int index) {
    if (!m_controls.has(id))
        return false;
    const ControlKind kind = m_controls.state(id).kind;
    if (kind != ControlKind::ComboBox && kind != ControlKind::ListBox &&
        kind != ControlKind::TabControl)
        return false;
    if (!canAct(id, kind) || index < 0 || index >= m_controls.itemCount(id))
        return false;
    m_controls.setSelection(id, index);
    notify(id, Notification::SelectionChanged);
    return true;
}

bool DialogPage::TypeText(int id, const QString& text) {
    // For an id that is not in the controls, canAct fails for both kinds, and the check of
    // control->style is never reached.
    const ControlTemplate* control = m_form.find(id);
    const bool typable = canAct(id, ControlKind::Edit) ||
                         (canAct(id, ControlKind::ComboBox) && (control->style & EditableCombo));
    // A read-only edit refuses typing, and so does a combo box without EditableCombo.
    if (!typable || (control->style & ReadOnly))
        return false;
    m_controls.setText(id, text);
    // Text typed into a choice list's edit field selects only the entry it spells exactly.
    if (control->kind == ControlKind::ComboBox)
        m_controls.setSelection(id, int(m_controls.items(id).indexOf(text)));
    return true;
}

// No state changes here; the delta goes to the DeltaPos handler unchanged.
bool DialogPage::Step(int id, int delta) {
    if (!canAct(id, ControlKind::UpDown))
        return false;
    notify(id, Notification::DeltaPos, delta);
    return true;
}
