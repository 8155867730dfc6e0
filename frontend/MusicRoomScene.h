#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"
#include "frontend/MusicTrackTable.h"

// The music room of the title menu: the tracks of the track table, ten rows
// at a time. A track shows its title once it has been heard in the game and
// a row of question signs until then; moving onto a heard track shows its
// comment and caption, and confirming plays it. Leaving fades the music out;
// the title music starts again as the room closes.
class MusicRoomScene : public Scene {
 public:
  static constexpr int kRows = 10;
  static constexpr int kRowHeight = 18;
  // Confirm and B rest this long after a track was started.
  static constexpr int8_t kPlayWait = 60;

  MusicRoomScene();
  ~MusicRoomScene() override;

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;
  Texture* commentTexture = nullptr;     // comment of the selected track
  Texture* listTexture = nullptr;        // every row, one band per track
  Texture* nowPlayingTexture = nullptr;  // title of the track playing
  Texture* captionTexture = nullptr;     // caption of the selected track
  std::vector<MusicTrack> tracks;
  int8_t wait = 0;
  int8_t cursor = 0;  // selected track
  int8_t top = 0;     // first track of the ten rows

 private:
  int TrackCount() const { return static_cast<int>(tracks.size()); }
  bool IsHeard(int track) const;
  void RenderTrackList();
  void RenderNowPlaying(int track);
  void RenderTrackText(int track);
  void DrawTrackNumber(float x, float y, Colour colour, int value, int digits);
};
