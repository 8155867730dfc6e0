#pragma once

// "log.txt": created empty at start-up and appended to by the start-up steps
// and the loading before each battle. Every write opens, appends and closes.
// Once opened it also takes the line of every message box.
void OpenLog(const char* fileName);
void WriteLog(const char* text);
void WriteLogInt(int value);
void WriteLogFloat(float value);
// A failure no box reports (a save at exit, the settings): one line to the
// log and to standard error.
void LogError(const char* text);
