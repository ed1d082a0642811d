/*
 * Lays out two auto-repeating arrow buttons as the top and bottom halves of the widget. Their
 * clicks and the Up and Down keys become stepped signals.
 */
#include "UpDownArrows.h"

#include <QKeyEvent>
#include <QToolButton>

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // The buttons never take the focus, so this widget is the one tab stop that receives the
        // arrow keys.
        b->setFocusPolicy(Qt::NoFocus);
    }
    setFocusPolicy(Qt::TabFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(+1); });
}

void UpDownArrows::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        emit stepped(-1);
    else if (event->key() == Qt::Key_Down)
        emit stepped(+1);
    else
        QWidget::keyPressEvent(event);
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel, so a height of 21 gives 10 and 11.
    m_down->setGeometry(0, half, width(), height() - half);
}
