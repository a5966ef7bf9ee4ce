#pragma once
// The launcher's menu sound, "wizard.wav" of the internal folder's
// "Sounds/", read once and played through Qt Multimedia without waiting.
// A machine without an audio output, or a file that cannot be read, plays
// nothing and says nothing.

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <string>

class QAudioSink;
class QBuffer;

namespace qor {

class LauncherSound final : public QObject {
    Q_OBJECT
public:
    // The file (the internal folder's "Sounds/wizard.wav" when empty).
    explicit LauncherSound(std::string path = "", QObject* parent = nullptr);
    ~LauncherSound() override;

    void play();
    bool loaded() const { return !m_samples.isEmpty(); }
    int requests() const { return m_requests; }

private:
    void stop();

    QAudioFormat m_format;
    QByteArray m_samples;
    QAudioSink* m_sink = nullptr;
    QBuffer* m_buffer = nullptr;
    int m_requests = 0;
};

}  // namespace qor
