/*
 * A modal dialog of a text's counts, averages and readability figures, shown in read-only fields
 * grouped in three boxes, with a Fry Graph button. initialize has the ReadabilityStatistics model
 * count the text and copies the model's formatted strings into the fields. The button opens the
 * child Fry panel with the model's current Fry point. runReadabilityStatistics builds a panel,
 * initializes it and runs it only when initialize succeeds.
 */
#include "readability/ui/ReadabilityStatisticsPanel.h"

#include "readability/ui/FryReadabilityGraphPanel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

ReadabilityStatisticsPanel::ReadabilityStatisticsPanel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Readability Statistics"));
    auto* layout = new QVBoxLayout(this);
    // Each field gets its object name so tests can find it by name. It is read-only and
    // right-aligned for figures.
    auto field = [this](const char* name) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setReadOnly(true);
        f->setAlignment(Qt::AlignRight);
        f->setMinimumWidth(120);
        return f;
    };
    // Each box gets its own form layout and is appended to the main layout as it is made, so the
    // boxes appear in call order: Counts, Averages, Readability.
    auto group = [this, layout](const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        layout->addWidget(box);
        return form;
    };

    QFormLayout* counts = group(tr("Counts"));
    // The assignment inside addRow stores the member pointer and passes the same field to the form
    // in one step.
    counts->addRow(tr("Words:"), mWordCountText = field("mWordCountText"));
    counts->addRow(tr("Characters:"), mCharacterCountText = field("mCharacterCountText"));
    counts->addRow(tr("Sentences:"), mSentenceCountText = field("mSentenceCountText"));

    QFormLayout* averages = group(tr("Averages"));
    averages->addRow(tr("Characters per word:"),
                     mAveCharactersPerWordText = field("mAveCharactersPerWordText"));
    averages->addRow(tr("Words per sentence:"), mAveWordsPerSentenceText = field("mAveWordsPerSentenceText"));

    QFormLayout* figures = group(tr("Readability"));
    figures->addRow(tr("Spache grade level:"), mSpacheGradeLevelText = field("mSpacheGradeLevelText"));
    figures->addRow(tr("Dale-Chall grade level:"),
                    mDaleChallGradeLevelText = field("mDaleChallGradeLevelText"));
    figures->addRow(tr("Flesch reading ease:"), mFleschReadingEasyText = field("mFleschReadingEasyText"));
    figures->addRow(tr("Flesch difficulty:"), mFleschDifficultyText = field("mFleschDifficultyText"));
    figures->addRow(tr("Flesch-Kincaid grade level:"),
                    mFleschKincaidGradeLevelText = field("mFleschKincaidGradeLevelText"));

    // The Fry panel is built once as a child and reused for every click. Qt's parent ownership
    // deletes it with this panel.
    mFryReadabilityGraphPanel = new FryReadabilityGraphPanel(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    QPushButton* fry = buttons->addButton(tr("Fry Graph..."), QDialogButtonBox::ActionRole);
    fry->setObjectName("fryGraphButton");
    // With autoDefault off, the Fry button does not become the dialog's default button when it has
    // focus.
    fry->setAutoDefault(false);
    connect(fry, &QPushButton::clicked, this, &ReadabilityStatisticsPanel::fryGraphButton);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool ReadabilityStatisticsPanel::initialize(std::string_view text, TextEncoding encoding,
                                            std::shared_ptr<const WordLists> lists)
{
    // On failure the method returns before touching any field, so the fields keep whatever text
    // they held before.
    if (!m_model.initialize(text, encoding, std::move(lists)))
        return false;
    const ReadabilityFields& f = m_model.fields();
    // Pairs each field with the model's string by pointer, so the one loop below fills all ten
    // fields in this order.
    const std::pair<QLineEdit*, const std::string*> rows[] = {
        {mWordCountText, &f.wordCount},
        {mCharacterCountText, &f.characterCount},
        {mSentenceCountText, &f.sentenceCount},
        {mAveCharactersPerWordText, &f.aveCharactersPerWord},
        {mAveWordsPerSentenceText, &f.aveWordsPerSentence},
        {mSpacheGradeLevelText, &f.spacheGradeLevel},
        {mDaleChallGradeLevelText, &f.daleChallGradeLevel},
        {mFleschReadingEasyText, &f.fleschReadingEase},
        {mFleschDifficultyText, &f.fleschDifficulty},
        {mFleschKincaidGradeLevelText, &f.fleschKincaidGradeLevel},
    };
    for (auto [edit, value] : rows)
        edit->setText(QString::fromStdString(*value));
    return true;
}

void ReadabilityStatisticsPanel::fryGraphButton()
{
    // The Fry figures are read from the model at click time, so they belong to the last successful
    // initialize.
    mFryReadabilityGraphPanel->initialize(m_model.figures().fry);
    mFryReadabilityGraphPanel->exec();
    mFryReadabilityGraphPanel->hide();
}

void runReadabilityStatistics(QWidget* parent, std::string_view text, TextEncoding encoding)
{
    // The panel lives on the stack and is destroyed on return, together with its Fry child,
    // whichever path is taken.
    ReadabilityStatisticsPanel panel(parent);
    // The word lists are only read when there is a text to count.
    if (!panel.initialize(text, encoding, text.empty() ? nullptr : loadInstalledWordLists()))
        return;
    panel.exec();
    panel.hide();
}

} // namespace qor
