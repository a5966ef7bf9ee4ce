/*
 * Builds the options dialog for one game over a GameOptionsModel and keeps the two in step. Each
 * control writes its change to the model, and the choices that can alter other values call
 * changed() afterwards. setGameOptions copies the model into every control and shows or enables
 * each one as the model says. OK writes the spin box value once more and calls the model's ok
 * before accept, while every rejection, whether Cancel, Escape or the close box, calls the model's
 * cancel.
 */
#include "games/ui/GameOptionsPanel.h"

#include "games/GameTextFiles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// A combo box filled in order; the connects turn its index into the model's value by a fixed
// offset.
QComboBox* menu(const char* name, const QStringList& items, QWidget* parent)
{
    auto* m = new QComboBox(parent);
    m->setObjectName(name);
    m->addItems(items);
    return m;
}

// An object name lets the label be found by name.
QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

GameOptionsPanel::GameOptionsPanel(GameOptionsModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("GameOptionsPanel");
    // The title uses the game's name, looked up from the model's game number.
    setWindowTitle(tr("%1 Game Options")
                       .arg(QString::fromStdString(GameTextFileUtils::getGameNameByNumber(model.game()))));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QFormLayout;
    mTextListMenu = new QComboBox(this);
    mTextListMenu->setObjectName("mTextListMenu");
    for (const std::string& n : model.textNames())
        mTextListMenu->addItem(QString::fromStdString(n));
    // Room for at least 28 characters, so long text names stay readable.
    mTextListMenu->setMinimumContentsLength(28);
    top->addRow(tr("Game text:"), mTextListMenu);
    mScreenColorMenu =
        menu("mScreenColorMenu", {tr("Black text on white"), tr("Yellow text on black")}, this);
    top->addRow(tr("Colors:"), mScreenColorMenu);
    layout->addLayout(top);

    auto* levels = new QGroupBox(tr("Challenge level"), this);
    auto* grid = new QGridLayout(levels);
    m_levels = new QButtonGroup(this);
    // Not exclusive: an exclusive group would keep one level checked, and setGameOptions must be
    // able to uncheck all ten while Custom, which is outside the group, is on.
    m_levels->setExclusive(false);
    for (int level = 1; level <= 10; ++level) {
        auto* b = new QPushButton(QString::number(level), levels);
        b->setObjectName(QString("mChallengeLevelButton%1").arg(level));
        b->setCheckable(true);
        b->setMinimumWidth(44);
        // Five per row, for example level 7 lands at row 6 / 5 = 1 and column 6 % 5 = 1, the
        // second button of the second row.
        grid->addWidget(b, (level - 1) / 5, (level - 1) % 5);
        // The id is the level, so idClicked hands chooseLevel the numbers 1 to 10.
        m_levels->addButton(b, level);
        mChallengeLevelButton[static_cast<size_t>(level - 1)] = b;
    }
    auto* custom = new QPushButton(tr("Custom"), levels);
    custom->setObjectName("mCustomLevelButton");
    custom->setCheckable(true);
    // Custom spans both rows in the sixth column.
    grid->addWidget(custom, 0, 5, 2, 1);
    mCustomLevelButton = custom;
    layout->addWidget(levels);

    auto* box = new QGroupBox(tr("Custom settings"), this);
    auto* form = new QFormLayout(box);
    mFlashAnswerTimeEdit = new QSpinBox(box);
    mFlashAnswerTimeEdit->setObjectName("mFlashAnswerTimeEdit");
    mFlashAnswerTimeText = label(tr("Flash time (milliseconds):"), "mFlashAnswerTimeText", box);
    mAnswerTimeText = label(tr("Answer time (seconds):"), "mAnswerTimeText", box);
    // Both time labels share one row with the flash-time box, and setGameOptions shows each by the
    // model's visibility for its own control.
    auto* timeLabels = new QWidget(box);
    auto* tl = new QHBoxLayout(timeLabels);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(mFlashAnswerTimeText);
    tl->addWidget(mAnswerTimeText);
    form->addRow(timeLabels, mFlashAnswerTimeEdit);
    mDelayResetTimeEdit = new QSpinBox(box);
    mDelayResetTimeEdit->setObjectName("mDelayResetTimeEdit");
    mDelayResetTimeEdit->setRange(GameOptionsModel::kDelayMin, GameOptionsModel::kDelayMax);
    mDelayResetTimeEdit->setSingleStep(50);
    mDelayResetTimeText = label(tr("Pause between flashes (milliseconds):"), "mDelayResetTimeText", box);
    form->addRow(mDelayResetTimeText, mDelayResetTimeEdit);
    // Items 2, 3 and 4; index i is i + 2 words.
    mNumWordsToFlashMenu = menu("mNumWordsToFlashMenu", {"2", "3", "4"}, box);
    mNumWordsText = label(tr("Words per flash:"), "mNumWordsText", box);
    form->addRow(mNumWordsText, mNumWordsToFlashMenu);
    mWidthMenu = menu("mWidthMenu", {tr("Close together"), tr("Spread evenly"), tr("Out to the edges")}, box);
    mWidthText = label(tr("Width:"), "mWidthText", box);
    form->addRow(mWidthText, mWidthMenu);
    mHeightMenu = menu("mHeightMenu",
                       {tr("1 - one row"), tr("2 - two rows"), tr("3 - three rows"), tr("4 - four rows"),
                        tr("5 - five rows, widest apart")},
                       box);
    mHeightText = label(tr("Height:"), "mHeightText", box);
    form->addRow(mHeightText, mHeightMenu);
    mQuestionTypeMenu = menu("mQuestionTypeMenu", {tr("Pick from choices"), tr("Type the answer")}, box);
    mQuestionTypeText = label(tr("Answer by:"), "mQuestionTypeText", box);
    form->addRow(mQuestionTypeText, mQuestionTypeMenu);
    mFlashTextPositionMenu = menu("mFlashTextPositionMenu", {tr("Centered"), tr("Anywhere")}, box);
    mFlashTextPositionText = label(tr("Flash position:"), "mFlashTextPositionText", box);
    form->addRow(mFlashTextPositionText, mFlashTextPositionMenu);
    mRepeatWrongAnswerButton = new QCheckBox(tr("Ask missed items again"), box);
    mRepeatWrongAnswerButton->setObjectName("mRepeatWrongAnswerButton");
    form->addRow(mRepeatWrongAnswerButton);
    layout->addWidget(box);

    mEnableSoundButton = new QCheckBox(tr("Play sounds"), this);
    mEnableSoundButton->setObjectName("mEnableSoundButton");
    layout->addWidget(mEnableSoundButton);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mOKButton = buttons->button(QDialogButtonBox::Ok);
    mOKButton->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    mDefaultsButton = buttons->addButton(tr("Defaults"), QDialogButtonBox::ResetRole);
    mDefaultsButton->setObjectName("mDefaultsButton");
    layout->addWidget(buttons);

    // Every change goes to the model, then the controls show the model.
    connect(mTextListMenu, &QComboBox::activated, this, [this](int i) { m_model.chooseText(i), changed(); });
    connect(m_levels, &QButtonGroup::idClicked, this,
            [this](int level) { m_model.chooseLevel(level), changed(); });
    connect(custom, &QPushButton::clicked, this, [this] { m_model.chooseCustom(), changed(); });
    connect(mDefaultsButton, &QPushButton::clicked, this, [this] { m_model.setDefaults(), changed(); });
    // Each step of the value reaches the model at once, and changed() follows only when editing
    // finishes.
    connect(mFlashAnswerTimeEdit, &QSpinBox::valueChanged, this, [this](int v) { m_model.setFlashValue(v); });
    connect(mFlashAnswerTimeEdit, &QSpinBox::editingFinished, this,
            [this] { m_model.setFlashValue(mFlashAnswerTimeEdit->value()), changed(); });
    connect(mDelayResetTimeEdit, &QSpinBox::valueChanged, this, [this](int v) { m_model.setDelayTime(v); });
    connect(mScreenColorMenu, &QComboBox::activated, this,
            [this](int i) { m_model.setColorItem(i), changed(); });
    connect(mNumWordsToFlashMenu, &QComboBox::activated, this,
            [this](int i) { m_model.setNumWords(i + 2), changed(); });
    connect(mWidthMenu, &QComboBox::activated, this, [this](int i) { m_model.setWidth(i + 1), changed(); });
    connect(mHeightMenu, &QComboBox::activated, this, [this](int i) { m_model.setHeight(i + 1), changed(); });
    connect(mQuestionTypeMenu, &QComboBox::activated, this,
            [this](int i) { m_model.setQuestionType(i + 1), changed(); });
    connect(mFlashTextPositionMenu, &QComboBox::activated, this,
            [this](int i) { m_model.setTextPosition(i + 1), changed(); });
    // The two check boxes only set the model; no changed() follows.
    connect(mRepeatWrongAnswerButton, &QCheckBox::toggled, this,
            [this](bool on) { m_model.setRepeatWrongAnswers(on); });
    connect(mEnableSoundButton, &QCheckBox::toggled, this, [this](bool on) { m_model.setEnableSound(on); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Written again so the model holds exactly what the box shows when ok runs.
        m_model.setFlashValue(mFlashAnswerTimeEdit->value());
        m_model.ok();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // rejected is emitted for Cancel, Escape and the close box alike, so cancel runs on each of
    // them.
    connect(this, &QDialog::rejected, this, [this] { m_model.cancel(); });

    // The first fill of the controls from the model.
    setGameOptions();
}

// ChallengeLevels maps to the first level button only, and nullptr comes back only for a value
// outside the enum.
QWidget* GameOptionsPanel::control(GameOptionControl c) const
{
    switch (c) {
    case GameOptionControl::TextList:
        return mTextListMenu;
    case GameOptionControl::ChallengeLevels:
        return mChallengeLevelButton[0];
    case GameOptionControl::CustomLevel:
        return mCustomLevelButton;
    case GameOptionControl::FlashTime:
        return mFlashAnswerTimeEdit;
    case GameOptionControl::FlashTimeLabel:
        return mFlashAnswerTimeText;
    case GameOptionControl::DelayTime:
        return mDelayResetTimeEdit;
    case GameOptionControl::Colors:
        return mScreenColorMenu;
    case GameOptionControl::NumWords:
        return mNumWordsToFlashMenu;
    case GameOptionControl::Width:
        return mWidthMenu;
    case GameOptionControl::Height:
        return mHeightMenu;
    case GameOptionControl::QuestionType:
        return mQuestionTypeMenu;
    case GameOptionControl::TextPosition:
        return mFlashTextPositionMenu;
    case GameOptionControl::RepeatWrongAnswers:
        return mRepeatWrongAnswerButton;
    case GameOptionControl::EnableSound:
        return mEnableSoundButton;
    case GameOptionControl::AnswerTimeLabel:
        return mAnswerTimeText;
    }
    return nullptr;
}

QAbstractButton* GameOptionsPanel::levelButton(int level) const
{
    // nullptr outside 1 to 10.
    return level >= 1 && level <= 10 ? mChallengeLevelButton[static_cast<size_t>(level - 1)] : nullptr;
}

QAbstractButton* GameOptionsPanel::customButton() const
{
    return mCustomLevelButton;
}

void GameOptionsPanel::setGameOptions()
{
    const GameOptionsModel& m = m_model;
    // Only the spin boxes and check boxes need blocking: their valueChanged and toggled signals
    // would send the values straight back to the model. The combo boxes' activated and the
    // buttons' clicked fire only on user action.
    const QSignalBlocker b1(mFlashAnswerTimeEdit), b2(mDelayResetTimeEdit), b3(mRepeatWrongAnswerButton),
        b4(mEnableSoundButton);
    mTextListMenu->setCurrentIndex(m.textIndex());
    for (int level = 1; level <= 10; ++level)
        mChallengeLevelButton[static_cast<size_t>(level - 1)]->setChecked(m.challengeLevel() == level);
    mCustomLevelButton->setChecked(m.customLevel());
    // A stored time beyond the range (Search/Scan's computed time) shows
    // as it is until it is edited or OK holds it.
    mFlashAnswerTimeEdit->setRange(m.flashMin(), std::max(m.flashMax(), m.flashValue()));
    // Search/Scan steps by 1, the other games by 10.
    mFlashAnswerTimeEdit->setSingleStep(m.game() == 5 ? 1 : 10);
    // Set after the range, or the value would be clamped into the old range.
    mFlashAnswerTimeEdit->setValue(m.flashValue());
    mDelayResetTimeEdit->setValue(m.delayTime());
    mScreenColorMenu->setCurrentIndex(m.colorItem());
    // The reverse of the connect offsets, for example 3 words gives index 1.
    mNumWordsToFlashMenu->setCurrentIndex(m.numWords() - 2);
    mWidthMenu->setCurrentIndex(m.width() - 1);
    mHeightMenu->setCurrentIndex(m.height() - 1);
    mQuestionTypeMenu->setCurrentIndex(m.questionType() - 1);
    mFlashTextPositionMenu->setCurrentIndex(m.textPosition() - 1);
    mRepeatWrongAnswerButton->setChecked(m.repeatWrongAnswers());
    mEnableSoundButton->setChecked(m.enableSound());

    using C = GameOptionControl;
    auto show = [&](QWidget* w, C c) {
        w->setVisible(m.visible(c));
        w->setEnabled(m.enabled(c));
    };
    show(mFlashAnswerTimeEdit, C::FlashTime);
    show(mFlashAnswerTimeText, C::FlashTimeLabel);
    // Both time labels follow the flash time's enabled state rather than their own, overriding
    // what show just set.
    mFlashAnswerTimeText->setEnabled(m.enabled(C::FlashTime));
    show(mAnswerTimeText, C::AnswerTimeLabel);
    mAnswerTimeText->setEnabled(m.enabled(C::FlashTime));
    show(mDelayResetTimeEdit, C::DelayTime);
    // The delay label follows the delay box's control.
    show(mDelayResetTimeText, C::DelayTime);
    show(mNumWordsToFlashMenu, C::NumWords);
    show(mNumWordsText, C::NumWords);
    show(mWidthMenu, C::Width);
    show(mWidthText, C::Width);
    show(mHeightMenu, C::Height);
    show(mHeightText, C::Height);
    show(mQuestionTypeMenu, C::QuestionType);
    show(mQuestionTypeText, C::QuestionType);
    show(mFlashTextPositionMenu, C::TextPosition);
    show(mFlashTextPositionText, C::TextPosition);
    // The sound box is neither shown nor hidden here.
    show(mRepeatWrongAnswerButton, C::RepeatWrongAnswers);
}

} // namespace qor
