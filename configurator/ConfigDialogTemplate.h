#pragma once
#include <cstdint>

#include "platform/Dialog.h"

// Dialog 101, the settings program's only window: its control ids and layout.
enum : int {
  IDOK = 1,
  IDCANCEL = 2,
  IDC_P1_UP = 1000,
  IDC_P1_UP_TEXT = 1001,
  IDC_FULLSCREEN = 1003,
  IDC_RESIZE_TEXTURES = 1004,
  IDC_P1_DOWN = 1005,
  IDC_P1_LEFT = 1006,
  IDC_P1_RIGHT = 1007,
  IDC_P1_DOWN_TEXT = 1008,
  IDC_P1_LEFT_TEXT = 1009,
  IDC_P1_RIGHT_TEXT = 1010,
  IDC_P1_A = 1011,
  IDC_P1_B = 1012,
  IDC_P1_C = 1013,
  IDC_P1_D = 1014,
  IDC_P1_A_TEXT = 1015,
  IDC_P1_B_TEXT = 1016,
  IDC_P1_C_TEXT = 1017,
  IDC_P1_D_TEXT = 1018,
  IDC_P2_UP = 1019,
  IDC_P2_DOWN = 1020,
  IDC_P2_LEFT = 1021,
  IDC_P2_RIGHT = 1022,
  IDC_P2_UP_TEXT = 1023,
  IDC_P2_DOWN_TEXT = 1024,
  IDC_P2_LEFT_TEXT = 1025,
  IDC_P2_RIGHT_TEXT = 1026,
  IDC_P2_A = 1027,
  IDC_P2_B = 1028,
  IDC_P2_C = 1029,
  IDC_P2_D = 1030,
  IDC_P2_A_TEXT = 1031,
  IDC_P2_B_TEXT = 1032,
  IDC_P2_C_TEXT = 1033,
  IDC_P2_D_TEXT = 1034,
  IDC_P1_PAUSE = 1035,
  IDC_P1_PAUSE_TEXT = 1036,
  IDC_P2_PAUSE = 1037,
  IDC_P2_PAUSE_TEXT = 1038,
  IDC_COLOR16 = 1040,
  IDC_EASY = 1042,
  IDC_JUGGLE_METER = 1043,
  IDC_NORMAL = 1048,
  IDC_HARD = 1049,
  IDC_EXTREME = 1050,
  IDC_SE_VOLUME = 1051,
  IDC_BGM_VOLUME = 1052,
  IDC_HALF_FRAME_RATE = 1053,
  IDC_SIMPLE_BACKGROUNDS = 1054,
};

// The 18 capture slots: both players' up, down, left, right, A, B, C, D and
// pause, each a radio button that selects it and an edit box that shows what
// it holds.
constexpr int kSlotCount = 18;
constexpr int kSlotsPerPlayer = 9;

struct SlotControls {
  int32_t radioId;
  int32_t editId;
};

constexpr SlotControls kSlotControls[kSlotCount] = {
    {IDC_P1_UP, IDC_P1_UP_TEXT},       {IDC_P1_DOWN, IDC_P1_DOWN_TEXT},
    {IDC_P1_LEFT, IDC_P1_LEFT_TEXT},   {IDC_P1_RIGHT, IDC_P1_RIGHT_TEXT},
    {IDC_P1_A, IDC_P1_A_TEXT},         {IDC_P1_B, IDC_P1_B_TEXT},
    {IDC_P1_C, IDC_P1_C_TEXT},         {IDC_P1_D, IDC_P1_D_TEXT},
    {IDC_P1_PAUSE, IDC_P1_PAUSE_TEXT}, {IDC_P2_UP, IDC_P2_UP_TEXT},
    {IDC_P2_DOWN, IDC_P2_DOWN_TEXT},   {IDC_P2_LEFT, IDC_P2_LEFT_TEXT},
    {IDC_P2_RIGHT, IDC_P2_RIGHT_TEXT}, {IDC_P2_A, IDC_P2_A_TEXT},
    {IDC_P2_B, IDC_P2_B_TEXT},         {IDC_P2_C, IDC_P2_C_TEXT},
    {IDC_P2_D, IDC_P2_D_TEXT},         {IDC_P2_PAUSE, IDC_P2_PAUSE_TEXT},
};

extern const platform::DialogTemplate kConfigDialogTemplate;
