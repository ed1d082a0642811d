#pragma once

#include <QRect>

// Where the pages lie on the tab control: its client area less one pixel on the left and the
// tab headers on top. The headers were 20 pixels high on the system the layout was drawn for.
inline QRect PageRectangle(const QRect& tabClient, int headerHeight = 20) {
    return tabClient.adjusted(1, headerHeight, 0, 0);
}
