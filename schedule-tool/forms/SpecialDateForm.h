/*
 * Names form 135 and the ids of its controls, which the special date page uses to wire handlers
 * and to read and set values.
 */
#pragma once

#include "dialog/FormTemplate.h"

// Form 135, the special date page.
const FormTemplate& SpecialDateForm();

namespace SpecialDateControl {
constexpr int OpenFolder = 1048;
constexpr int Program = 1000;
constexpr int Month = 1007;
constexpr int Day = 1008;
constexpr int Add = 1034;
constexpr int DateList = 1019;
constexpr int Save = 1028;
constexpr int Delete = 1029;
constexpr int Exit = 1030;
constexpr int FolderLabel = 1059;
constexpr int Folder = 1045;
} // namespace SpecialDateControl
