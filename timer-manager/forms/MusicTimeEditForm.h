#pragma once

#include "dialog/FormTemplate.h"

// Form 136: the music sub-panel, placed in the editor page's timer-type box.
const FormTemplate& MusicTimeEditForm();
