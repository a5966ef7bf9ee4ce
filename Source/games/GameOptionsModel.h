#pragma once
// The rules of a game's options dialog: which controls a game shows, which
// are enabled, the level buttons, the custom level, the defaults, the
// clamps, and the options read back on OK. The Qt panel shows the model's
// values and forwards each change to it.

#include "games/GameRecords.h"

#include <string>
#include <vector>

namespace qor {

class GameTextFileList;

enum class GameOptionControl {
    TextList,
    ChallengeLevels,
    CustomLevel,
    FlashTime, // edit and stepper
    FlashTimeLabel,
    DelayTime, // edit, label and stepper
    Colors,
    NumWords,
    Width,
    Height,
    QuestionType,
    TextPosition,
    RepeatWrongAnswers,
    EnableSound,
    AnswerTimeLabel,
};

class GameOptionsModel {
public:
    // initializeGame:withOptions:andTextFileList:
    GameOptionsModel(int game, const GameOptionsRecord& options, const GameTextFileList& list);

    int game() const { return m_game; }
    bool visible(GameOptionControl c) const;
    // The challenge box (width, height, words, repeat, question type,
    // position, flash and pause times) is enabled at the custom level only.
    bool enabled(GameOptionControl c) const;

    // --- what the controls show ---
    const std::vector<std::string>& textNames() const { return m_names; }
    int textIndex() const { return m_textIndex; } // -1 with no texts
    // The selected challenge level 1 to 10, or 0 at the custom level.
    int challengeLevel() const { return m_custom ? 0 : m_opts.gamelevel; }
    bool customLevel() const { return m_custom; }
    // The flash time as shown: milliseconds, or whole seconds for game 5.
    int flashValue() const;
    int flashMin() const { return m_game == 5 ? 1 : 30; }
    int flashMax() const { return m_game == 5 ? 60 : 5000; }
    int delayTime() const { return m_opts.delayTime; }
    static constexpr int kDelayMin = 500;
    static constexpr int kDelayMax = 5000;
    int colorItem() const { return m_opts.colors == 1 ? 0 : 1; } // 0 black on white, 1 yellow on black
    int numWords() const { return m_opts.numWordsToFlash; }
    int width() const { return m_opts.width; }
    int height() const { return m_opts.height; }
    int questionType() const { return m_opts.questionType; }
    int textPosition() const { return m_opts.textPosition; }
    bool repeatWrongAnswers() const { return m_opts.repeatWrongAnswers != 0; }
    bool enableSound() const { return m_opts.bEnableSound != 0; }

    // --- changes ---
    void chooseText(int index);
    // LevelButton: that level's values (text, colours and sound stay).
    void chooseLevel(int level);
    // CustomButton: no level selected, the box enabled.
    void chooseCustom();
    // SetDefaults: the defaults of level 1.
    void setDefaults();
    // Edits and steppers, clamped at once.
    void setFlashValue(int value);
    void setDelayTime(int ms);
    void setColorItem(int item);
    void setNumWords(int n);
    void setWidth(int w);
    void setHeight(int h);
    void setQuestionType(int t);
    void setTextPosition(int p);
    void setRepeatWrongAnswers(bool on);
    void setEnableSound(bool on);

    // OK: the flash time clamped again, the options read back.
    void ok();
    void cancel() { m_bDone = false; }
    bool done() const { return m_bDone; }
    GameOptionsRecord getGameOptions() const;

private:
    void loadLevel(int level, bool defaults);

    int m_game;
    const GameTextFileList& m_list;
    std::vector<std::string> m_names;
    int m_textIndex = -1;
    GameOptionsRecord m_opts;
    bool m_custom = false;
    bool m_bDone = false;
};

} // namespace qor
