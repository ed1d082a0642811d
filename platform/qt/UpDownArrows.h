#pragma once

#include <QWidget>

class QToolButton;

// The small pair of arrows beside a number box. Up reports -1 and down +1, as the classic
// control with its default range does; the arrow keys do the same while it has the focus.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

signals:
    void stepped(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
