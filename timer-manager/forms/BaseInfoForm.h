#pragma once

#include "dialog/FormTemplate.h"

#include <QString>
#include <vector>

// Form 141: the timer editor page, a child of the main window. The sub-panels (forms 136 and
// 137) lie in its "定时类型" frame.
const FormTemplate& BaseInfoForm();

// The control ids the page's commands and members are bound to.
namespace BaseInfoControl {
constexpr int Path = 1000;
constexpr int SelectPath = 1001;
constexpr int Program = 1007;
constexpr int StartHour = 1015;
constexpr int StartMinute = 1018;
constexpr int StartSecond = 1019;
constexpr int EndHour = 1020;
constexpr int EndMinute = 1021;
constexpr int EndSecond = 1022;
constexpr int Sunday = 1016;
constexpr int Monday = 1017;
constexpr int Tuesday = 1023;
constexpr int Wednesday = 1024;
constexpr int Thursday = 1025;
constexpr int Friday = 1026;
constexpr int Saturday = 1027;
constexpr int Zone1 = 1028; // zones 1-6 are 1028-1033
constexpr int Power1 = 1035;
constexpr int Power2 = 1036;
constexpr int Current = 1055;
constexpr int Total = 1056;
constexpr int MusicType = 1060; // the type group: music, radio, external
constexpr int RadioType = 1061;
constexpr int ExternalType = 1062;
constexpr int ModifySave = 1065;
constexpr int AddSave = 1066;
constexpr int DeleteSave = 1069;
constexpr int ClearAll = 1070;
constexpr int FirstTimer = 1071;
constexpr int LastTimer = 1072;
constexpr int PrevTimer = 1073;
constexpr int NextTimer = 1074;
constexpr int ViewTimers = 1075;
} // namespace BaseInfoControl

// A text the page puts on a control at initialisation, in both display languages.
struct ControlText {
    int id;
    QString chinese;
    QString english;
};

// Every control text of form 141; the form itself carries none of them.
const std::vector<ControlText>& BaseInfoTexts();

struct TextPair {
    QString chinese;
    QString english;
};

// The entries of the program list, program 1 first.
const std::vector<TextPair>& BaseInfoProgramNames();
