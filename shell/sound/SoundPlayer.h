#pragma once
// The alert-sound player. It lives in a module of its own, loaded the first
// time a sound plays, so the media libraries never slow the start-up.

#include <QString>

namespace domarel {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void play(const QString& path) = 0;
  virtual void stop() = 0;
};

// The module's one entry point.
using CreateSoundPlayerFn = SoundPlayer* (*)();
inline constexpr char kSoundModule[] = "domarel-sound";
inline constexpr char kSoundFactory[] = "domarel_create_sound_player";

}  // namespace domarel
