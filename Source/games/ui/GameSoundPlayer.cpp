#include "games/ui/GameSoundPlayer.h"

#include "base/Files.h"
#include "shell/ObjUtils.h"

#include <QSoundEffect>
#include <QUrl>

namespace qor {

GameSoundPlayer::GameSoundPlayer(std::string soundFolder, QObject* parent)
    : QObject(parent), m_folder(std::move(soundFolder))
{
    if (m_folder.empty())
        m_folder = fs::joinPath(ObjUtils::internalPath(), "Sounds");
}

GameSoundPlayer::~GameSoundPlayer() = default;

std::string GameSoundPlayer::soundFile(const std::string& folder, GameSound sound)
{
    return fs::joinPath(folder, sound == GameSound::Correct ? "Clinkf.wav" : "Cybrclf.wav");
}

QSoundEffect* GameSoundPlayer::effect(GameSound sound)
{
    QSoundEffect*& e = sound == GameSound::Correct ? m_correct : m_incorrect;
    if (!e) {
        // Loaded on first use; loading runs in the background.
        e = new QSoundEffect(this);
        const std::string file = soundFile(m_folder, sound);
        if (fs::isPlainFile(file))
            e->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
        e->setVolume(0.8f);
    }
    return e;
}

void GameSoundPlayer::play(GameSound sound)
{
    ++m_requests;
    QSoundEffect* e = effect(sound);
    if (e->status() == QSoundEffect::Error || e->source().isEmpty())
        return;
    // A sound still loading starts when it is ready; play() never waits.
    e->play();
}

}  // namespace qor
