#pragma once

// Music by track number: loaded behind the playing track, started, faded and
// stopped; the music thread streams and fades.
void LoadBgm(int trackNumber);
void SwitchBgm();
void StartBgm();
void StopBgm();
void ClearBgm();
void SetBgmFadeVolume(int offset);
void FadeBgm(int target, int step, bool stopAtEnd, bool startNextAtEnd);

// Called by LoadBgm with the track number 0..99 once the track is loaded, so
// that the saved record can mark it heard (the record lives above this layer).
using BgmLoadedHook = void (*)(int trackNumber);
void SetBgmLoadedHook(BgmLoadedHook hook);
