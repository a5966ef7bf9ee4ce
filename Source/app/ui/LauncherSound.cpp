/*
 * Loads a PCM wave file once into a byte array and an audio format, then plays it from memory
 * through a fresh QAudioSink on each play call. The constructor maps the wave's bits per sample to
 * a Qt sample format and keeps the samples only when the format is valid, so an empty m_samples
 * means nothing can play. play counts every request, even a silent one, and calls stop first so
 * one sink and buffer exist at a time. The destructor calls stop to free them.
 */
#include "app/ui/LauncherSound.h"

#include "base/Files.h"
#include "games/PcmWave.h"
#include "shell/ObjUtils.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace qor {

LauncherSound::LauncherSound(std::string path, QObject* parent) : QObject(parent)
{
    if (path.empty())
        path = fs::joinPath(fs::joinPath(ObjUtils::internalPath(), "Sounds"), "wizard.wav");
    std::string bytes;
    PcmWave wave;
    // 4u << 20 is 4,194,304 bytes, the limit handed to readFile. On a read or parse failure the
    // constructor returns with m_samples empty.
    if (fs::readFile(path, bytes, 4u << 20) != fs::kNoErr || !readPcmWave(bytes, wave))
        return;
    m_format.setSampleRate(wave.sampleRate);
    m_format.setChannelCount(wave.channels);
    // A width other than 8, 16 or 32 bits (24, say) maps to Unknown, so isValid fails below and
    // the samples are dropped.
    m_format.setSampleFormat(wave.bitsPerSample == 8    ? QAudioFormat::UInt8
                             : wave.bitsPerSample == 16 ? QAudioFormat::Int16
                             : wave.bitsPerSample == 32 ? QAudioFormat::Int32
                                                        : QAudioFormat::Unknown);
    if (m_format.isValid())
        m_samples = QByteArray(wave.samples.data(), static_cast<qsizetype>(wave.samples.size()));
}

LauncherSound::~LauncherSound()
{
    stop();
}

void LauncherSound::stop()
{
    // The sink reads from m_buffer, so it is stopped and deleted before the buffer is freed.
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    delete m_buffer;
    m_buffer = nullptr;
}

void LauncherSound::play()
{
    // Counted before the early returns, so requests() also counts calls on a machine that plays
    // nothing.
    ++m_requests;
    if (m_samples.isEmpty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(m_format))
        return;
    // The mouse on the next picture cuts the sound before it short.
    stop();
    // The buffer holds its own copy of the samples and is opened read-only before the sink pulls
    // from it.
    m_buffer = new QBuffer;
    m_buffer->setData(m_samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, m_format);
    m_sink->start(m_buffer);
}

}  // namespace qor
