#pragma once

// "log.txt": created empty at start-up and appended to by the start-up steps
// and the loading before each battle. Every write opens, appends and closes.
void OpenLog(const char* fileName);
void WriteLog(const char* text);
void WriteLogInt(int value);
void WriteLogFloat(float value);
