#pragma once

#include "dialog/FormTemplate.h"

// Form 146: the overview of all timers of a program, a pop-up window.
const FormTemplate& CheckTimeForm();
