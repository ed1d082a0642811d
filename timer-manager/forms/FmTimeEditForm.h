#pragma once

#include "dialog/FormTemplate.h"

// Form 137: the radio sub-panel, at the same place as the music sub-panel.
const FormTemplate& FmTimeEditForm();
