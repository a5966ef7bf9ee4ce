#pragma once
// The games' two sounds through Qt Multimedia's audio output. The files
// "Clinkf.wav" and "Cybrclf.wav" of the internal folder's "Sounds/" are
// read once; play() hands the samples to an audio sink and returns at
// once. A machine without an audio output, or a sound that cannot be read,
// plays nothing and reports nothing.

#include "games/GameBase.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <array>
#include <string>

class QAudioSink;
class QBuffer;

namespace qor {

class GameSoundPlayer final : public QObject, public GameSounds {
    Q_OBJECT
public:
    // The folder holding the two files (the internal folder's "Sounds/"
    // when empty).
    explicit GameSoundPlayer(std::string soundFolder = "", QObject* parent = nullptr);
    ~GameSoundPlayer() override;

    void play(GameSound sound) override;
    // Play requests, and those that reached an audio output.
    int requests() const { return m_requests; }
    int started() const { return m_started; }
    bool loaded(GameSound sound) const { return !clip(sound).samples.isEmpty(); }

    static std::string soundFile(const std::string& folder, GameSound sound);

private:
    struct Clip {
        QAudioFormat format;
        QByteArray samples;
    };
    const Clip& clip(GameSound s) const { return m_clips[s == GameSound::Correct ? 0 : 1]; }
    void stop();

    std::array<Clip, 2> m_clips;
    QAudioSink* m_sink = nullptr;
    QBuffer* m_buffer = nullptr;
    int m_requests = 0;
    int m_started = 0;
};

} // namespace qor
