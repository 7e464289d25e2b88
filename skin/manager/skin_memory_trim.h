#pragma once
// The memory trim that every deactivation of the application starts: the process's working set is
// emptied on a worker thread, so the user interface never waits for it. Failures are silent.
#include <windows.h>

// Starts one trim on a new thread (SHCreateThread) and returns at once; a thread that cannot start is
// not reported. GUI thread.
void Skin_StartMemoryTrim();
// The thread routine: one trim, then the thread ends. Nobody waits for it.
DWORD CALLBACK Skin_MemoryTrimThread(void *);
// One trim on the calling thread: SetProcessWorkingSetSize(own process, -1, -1), or the routine set for
// tests. Any thread.
void Skin_RunMemoryTrim();
// Test seam: the routine a trim runs instead (nullptr: the real trim); it runs on the worker threads.
void Skin_OverrideMemoryTrim(void (*routine)());
// Test hook: the trims started in this process.
int Skin_MemoryTrimsStarted();
