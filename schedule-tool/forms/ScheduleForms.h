#pragma once

#include "dialog/FormTemplate.h"

// Forms 129 (general schedule page) and 130 (special schedule page). They are the same form
// but for the weekday boxes, which only the general page has, and the taller program lists
// of the special page.
const FormTemplate& GeneralScheduleForm();
const FormTemplate& SpecialScheduleForm();

// The control ids both schedule pages share.
namespace ScheduleControl {
constexpr int OpenFolder = 1048;
constexpr int Program = 1000;
constexpr int TimerNumber = 1001;
constexpr int Mode = 1002;
constexpr int StartHour = 1041;
constexpr int StartMinute = 1042;
constexpr int StartSecond = 1046;
constexpr int EndHour = 1043;
constexpr int EndMinute = 1044;
constexpr int EndSecond = 1047;
constexpr int Sunday = 1007; // Sunday ... Saturday are 1007 ... 1013
constexpr int KeepPower = 1014;
constexpr int Zones[16] = {1015, 1016, 1017, 1018, 1049, 1050, 1051, 1052,
                           1021, 1031, 1053, 1054, 1055, 1056, 1057, 1058};
constexpr int Frequency = 1020;
constexpr int InternalMemory = 1039;
constexpr int ExternalCard = 1040;
constexpr int PlayMode = 1037;
constexpr int RepeatMode = 1038;
constexpr int AddFiles = 1034;
constexpr int DeleteFile = 1023;
constexpr int MoveUp = 1024;
constexpr int MoveDown = 1025;
constexpr int MusicList = 1019;
constexpr int CopySource = 1033;
constexpr int CopyTarget = 1032;
constexpr int Copy = 1022;
constexpr int NextTimer = 1026;
constexpr int PrevTimer = 1027;
constexpr int NewTimer = 1035;
constexpr int CancelTimer = 1036;
constexpr int SaveTimer = 1028;
constexpr int DeleteTimer = 1029;
constexpr int Exit = 1030;
constexpr int Folder = 1045;
} // namespace ScheduleControl
