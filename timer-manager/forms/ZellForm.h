#pragma once

#include "dialog/FormTemplate.h"

// Form 102: the main window. It has no controls of its own; the editor page fills it.
const FormTemplate& ZellForm();
