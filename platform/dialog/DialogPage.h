#pragma once

#include "Controls.h"
#include "FormTemplate.h"

#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class DataExchange;
class Prompts;

// What a control reports to its page.
enum class Notification {
    Clicked,          // a button, check box or radio button
    SelectionChanged, // a choice list, list or tab control
    DeltaPos,         // an up-down arrow: -1 up, +1 down
};

enum class WindowAspect { Visible, Title, Ended };

// The humble dialog: a window's members, the state of its controls by id and one method per
// command, without any widget. The Qt layer mirrors it on screen and reports the user's acts
// through the same entry points that tests use (Click, SelectEntry, TypeText, Step).
// A command that leaves with an exception (a file error after a file was opened) is reported
// in a message box with its reason, and the program goes on.
class DialogPage {
public:
    DialogPage(const FormTemplate& form, Prompts& prompts);
    // For a dialog that never converses (no validated fields, no messages): it writes its
    // members out as any other, and a conversation throws std::logic_error.
    explicit DialogPage(const FormTemplate& form);
    virtual ~DialogPage();
    DialogPage(const DialogPage&) = delete;
    DialogPage& operator=(const DialogPage&) = delete;

    const FormTemplate& form() const { return m_form; }
    Controls& controls() { return m_controls; }
    const Controls& controls() const { return m_controls; }

    // Creates the window's state from the form and runs OnInitDialog. Views are built after.
    void Create();
    bool isCreated() const { return m_created; }

    // true: controls into members, with validation; false: members onto the controls.
    bool UpdateData(bool saveAndValidate = true);

    void ShowWindow(bool show);
    bool IsWindowVisible() const { return m_visible; }
    void SetWindowText(const QString& title);
    QString GetWindowText() const { return m_title; }

    // Ends a modal run of this dialog with a result (IDOK, IDCANCEL).
    void EndDialog(int result);
    int result() const { return m_result; }

    // Child panels created inside this window, in creation order.
    const std::vector<DialogPage*>& children() const { return m_children; }

    // The user's acts. Each returns false when the control cannot take it (disabled, hidden
    // or of another kind) and then changes nothing.
    bool Click(int id);
    bool SelectEntry(int id, int index);
    bool TypeText(int id, const QString& text);
    bool Step(int id, int delta);

    using WindowListener = std::function<void(WindowAspect)>;
    void setWindowListener(WindowListener listener) { m_windowListener = std::move(listener); }

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);

    Prompts& prompts() { return m_prompts; }
    // Creates a child panel of this window and keeps it in children().
    void CreateChild(DialogPage& child);

    // The message map: which command a control's notification runs.
    void onClicked(int id, std::function<void()> handler);
    void onSelectionChanged(int id, std::function<void()> handler);
    void onDeltaPos(int id, std::function<void(int delta)> handler);

private:
    bool canAct(int id, ControlKind kind) const;
    void notify(int id, Notification notification, int delta = 0);
    void windowChanged(WindowAspect aspect);

    const FormTemplate& m_form;
    Prompts& m_prompts;
    Controls m_controls;
    bool m_created = false;
    bool m_visible;
    QString m_title;
    int m_result = 0;
    std::vector<DialogPage*> m_children;
    std::map<std::pair<int, Notification>, std::function<void(int)>> m_messageMap;
    WindowListener m_windowListener;
};
