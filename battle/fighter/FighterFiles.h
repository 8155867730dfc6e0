#pragma once

// Which of the game's archive mounts holds each of a character's files: most
// are in "data", a few characters keep some in "datab". The fighter loads
// them from there and the default data set writes them there.
const char* SoundMountOf(const char* dataKey);
const char* PictureMountOf(const char* dataKey);
const char* PortraitMountOf(const char* dataKey);
