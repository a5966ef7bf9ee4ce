#pragma once
// The games' two sounds through Qt Multimedia. Each sound is loaded once
// from the internal folder's "Sounds/" ("Clinkf.wav", "Cybrclf.wav") and
// played asynchronously: play() returns at once, and a machine without an
// audio device, or a sound that failed to load, plays nothing.

#include "games/GameBase.h"

#include <QObject>

#include <memory>
#include <string>

class QSoundEffect;

namespace qor {

class GameSoundPlayer final : public QObject, public GameSounds {
    Q_OBJECT
public:
    // The folder holding "Clinkf.wav" and "Cybrclf.wav" (the internal
    // folder's "Sounds/" when empty).
    explicit GameSoundPlayer(std::string soundFolder = "", QObject* parent = nullptr);
    ~GameSoundPlayer() override;

    void play(GameSound sound) override;
    // The number of play requests (tests: a request never blocks).
    int requests() const { return m_requests; }

    static std::string soundFile(const std::string& folder, GameSound sound);

private:
    QSoundEffect* effect(GameSound sound);

    std::string m_folder;
    QSoundEffect* m_correct = nullptr;
    QSoundEffect* m_incorrect = nullptr;
    int m_requests = 0;
};

}  // namespace qor
