/*
 * Reads the two game sounds as PCM wave data once, in the constructor, and plays one at a time
 * through a QAudioSink on the default audio output. Each clip keeps its QAudioFormat and raw
 * samples. play() replaces any sink and buffer still alive with new ones over the chosen clip, and
 * stop() deletes both, which the destructor relies on. A clip whose file cannot be read or parsed,
 * or whose format is not valid, keeps empty samples and is skipped at play time.
 */
#include "games/ui/GameSoundPlayer.h"

#include "base/Files.h"
#include "games/PcmWave.h"
#include "shell/ObjUtils.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace qor {

namespace {

// Any other bit depth gives Unknown, which makes the format not valid, so that clip's samples stay
// empty.
QAudioFormat::SampleFormat sampleFormat(int bits)
{
    switch (bits) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    default:
        return QAudioFormat::Unknown;
    }
}

} // namespace

GameSoundPlayer::GameSoundPlayer(std::string soundFolder, QObject* parent) : QObject(parent)
{
    if (soundFolder.empty())
        soundFolder = fs::joinPath(ObjUtils::internalPath(), "Sounds");
    for (GameSound s : {GameSound::Correct, GameSound::Incorrect}) {
        std::string bytes;
        PcmWave wave;
        // A file that fails to read or to parse leaves its clip empty, and the other sound still
        // loads.
        if (fs::readFile(soundFile(soundFolder, s), bytes, 8u << 20) != fs::kNoErr ||
            !readPcmWave(bytes, wave))
            continue;
        Clip& c = m_clips[s == GameSound::Correct ? 0 : 1];
        c.format.setSampleRate(wave.sampleRate);
        c.format.setChannelCount(wave.channels);
        c.format.setSampleFormat(sampleFormat(wave.bitsPerSample));
        if (c.format.isValid())
            c.samples = QByteArray(wave.samples.data(), static_cast<qsizetype>(wave.samples.size()));
    }
}

GameSoundPlayer::~GameSoundPlayer()
{
    stop();
}

std::string GameSoundPlayer::soundFile(const std::string& folder, GameSound sound)
{
    return fs::joinPath(folder, sound == GameSound::Correct ? "Clinkf.wav" : "Cybrclf.wav");
}

void GameSoundPlayer::stop()
{
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    delete m_buffer;
    m_buffer = nullptr;
}

void GameSoundPlayer::play(GameSound sound)
{
    // Counted before any check, so requests includes calls that play nothing.
    ++m_requests;
    const Clip& c = clip(sound);
    if (c.samples.isEmpty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // Without an output, or with a format the device rejects, the call returns before stop(), so a
    // sound already playing goes on.
    if (device.isNull() || !device.isFormatSupported(c.format))
        return;
    // A new answer cuts the sound before it short.
    stop();
    // The buffer must stay alive while the sink pulls from it, so both are members until the next
    // stop().
    m_buffer = new QBuffer;
    m_buffer->setData(c.samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, c.format);
    m_sink->start(m_buffer); // returns at once; the samples are pulled as the device needs them
    // Counts only the calls that reached a sink.
    ++m_started;
}

} // namespace qor
