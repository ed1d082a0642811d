#pragma once

#include "dialog/FormTemplate.h"

// Form 102, the main window with its tab control, and form 100, the About box.
const FormTemplate& MainWindowForm();
const FormTemplate& AboutForm();

namespace MainWindowControl {
constexpr int Tabs = 1000;
} // namespace MainWindowControl

namespace AboutControl {
constexpr int Title = 1101;
constexpr int Version = 1102;
constexpr int Purpose = 1103;
} // namespace AboutControl
