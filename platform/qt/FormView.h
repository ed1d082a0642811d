#pragma once

#include "DialogUnits.h"
#include "dialog/DialogPage.h"

#include <QWidget>
#include <map>

// Builds the widgets of a page's form and keeps them in step with the page's control state,
// both ways: state changes are shown at once, and the user's acts reach the page through its
// Click / SelectEntry / TypeText / Step entry points, which run its commands. The page's child
// panels get views of their own, placed inside this one. Build the view after the page's
// Create(); the page must outlive the view.
class FormView : public QWidget {
    Q_OBJECT
public:
    explicit FormView(DialogPage& page, QWidget* parent = nullptr);
    ~FormView() override;

    DialogPage& page() { return m_page; }
    const DialogUnits& units() const { return m_units; }
    // The widget of a named control, or nullptr.
    QWidget* widget(int id) const;

signals:
    // The page ended a modal run (EndDialog).
    void ended(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createWidget(const ControlTemplate& control);
    void place(QWidget* widget, const ControlTemplate& control);
    void connectUserActs(const ControlTemplate& control, QWidget* widget);
    void setTabOrder();
    void installKeyRule(QWidget* widget);
    void showState(int id, ControlAspect aspect);
    void showAllState(int id);
    void windowChanged(WindowAspect aspect);

    DialogPage& m_page;
    QFont m_font;
    DialogUnits m_units;
    std::map<int, QWidget*> m_widgets;
};
