/*
 * Defines the battle's score record pointer, which is null at program start.
 */
#include "battle/BattleScoreRecord.h"

BattleScoreRecord* g_battleScoreRecord = nullptr;
