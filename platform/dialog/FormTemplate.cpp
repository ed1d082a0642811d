/*
 * Finds a control by a linear search, returning the first match in form order, or null.
 */
#include "FormTemplate.h"

#include <algorithm>

const ControlTemplate* FormTemplate::find(int controlId) const {
    const auto it =
        std::find_if(controls.begin(), controls.end(),
                     [controlId](const ControlTemplate& c) { return c.id == controlId; });
    return it == controls.end() ? nullptr : &*it;
}
