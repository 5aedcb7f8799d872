// The media side of the alert sound.
#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaSoundPlayer : public domarel::SoundPlayer {
 public:
  MediaSoundPlayer() { player_.setAudioOutput(&output_); }
  void play(const QString& path) override {
    // Without an audio device there is nothing to play on.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    player_.setSource(QUrl::fromLocalFile(path));
    player_.play();
  }
  void stop() override { player_.stop(); }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace

extern "C" Q_DECL_EXPORT domarel::SoundPlayer* domarel_create_sound_player() { return new MediaSoundPlayer; }
