#pragma once
// Search/Scan's panel over its engine: the passage view with the page
// buttons beside it and the time bar under it. Z and the up arrow turn a
// page back, X and the down arrow a page on. Clicks come only from the
// panel's own view, straight to the engine: a "ReturnAnswerNotification"
// posted by anything else is no click.

#include "games/SearchScanGame.h"
#include "games/ui/Game5View.h"
#include "games/ui/GameBasePanel.h"

class QPushButton;

namespace qor {

class SearchScanGamePanel : public GameBasePanel {
    Q_OBJECT
public:
    explicit SearchScanGamePanel(GameSetup setup, QWidget* parent = nullptr, NotificationBus* bus = nullptr);

    SearchScanGame& game() { return static_cast<SearchScanGame&>(engine()); }
    Game5View* view() const { return mGame5View; }
    Game5ProgressView* progressView() const { return mGame5ProgressView; }
    QPushButton* upPageButton() const { return mUpPageButton; }
    QPushButton* downPageButton() const { return mDownPageButton; }

    // The image file a page button shows ("g5uu.png", "g5ui.png", ...).
    static const char* upImage(bool possible) { return possible ? "g5uu.png" : "g5ui.png"; }
    static const char* downImage(bool possible) { return possible ? "g5du.png" : "g5di.png"; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void updateView() override;

private:
    struct Parts {
        std::unique_ptr<SearchScanGame> game;
        QWidget* area;
        Game5View* view;
        Game5ProgressView* progress;
        QPushButton* up;
        QPushButton* down;
    };
    static Parts makeParts(GameSetup setup, NotificationBus* bus);
    SearchScanGamePanel(Parts parts, QWidget* parent, NotificationBus* bus);
    void turnPage(int step);
    void showImage(QPushButton* button, const char* image);

    Game5View* mGame5View;
    Game5ProgressView* mGame5ProgressView;
    QPushButton* mUpPageButton;
    QPushButton* mDownPageButton;
};

} // namespace qor
