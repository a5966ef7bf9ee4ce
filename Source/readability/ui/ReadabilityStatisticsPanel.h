#pragma once
// The modal panel of a text's statistics: the counts, two averages and the
// readability figures, with a button to the Fry graph.

#include "readability/ReadabilityStatistics.h"

#include <QDialog>

class QLineEdit;

namespace qor {

class FryReadabilityGraphPanel;

class ReadabilityStatisticsPanel : public QDialog {
    Q_OBJECT
public:
    explicit ReadabilityStatisticsPanel(QWidget* parent = nullptr);

    // Counts a text and fills every field; false (and a message shown, the
    // fields untouched) when the text is empty or the word lists are missing.
    bool initialize(std::string_view text, TextEncoding encoding, std::shared_ptr<const WordLists> lists);

    // Shows the Fry graph of the last text, modally.
    void fryGraphButton();

    FryReadabilityGraphPanel* graphPanel() const { return mFryReadabilityGraphPanel; }
    const ReadabilityStatistics& statistics() const { return m_model; }

private:
    ReadabilityStatistics m_model;
    QLineEdit* mWordCountText = nullptr;
    QLineEdit* mCharacterCountText = nullptr;
    QLineEdit* mSentenceCountText = nullptr;
    QLineEdit* mAveCharactersPerWordText = nullptr;
    QLineEdit* mAveWordsPerSentenceText = nullptr;
    QLineEdit* mSpacheGradeLevelText = nullptr;
    QLineEdit* mDaleChallGradeLevelText = nullptr;
    QLineEdit* mFleschReadingEasyText = nullptr;
    QLineEdit* mFleschDifficultyText = nullptr;
    QLineEdit* mFleschKincaidGradeLevelText = nullptr;
    FryReadabilityGraphPanel* mFryReadabilityGraphPanel = nullptr;
};

// The statistics of a text (in its encoding) with the installed word
// lists: the panel, run modally over the parent, or the message that there
// is nothing to show.
void runReadabilityStatistics(QWidget* parent, std::string_view text, TextEncoding encoding);

} // namespace qor
