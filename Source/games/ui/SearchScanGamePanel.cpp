/*
 * Builds Search/Scan's panel. makeParts creates the engine and every widget before the base panel
 * exists, so the delegating constructor can hand the engine and the area to GameBasePanel and
 * still keep the widget pointers. Clicks and resizes of the view go straight to the engine, and
 * the page keys and buttons go through turnPage. updateView copies the engine's board onto the
 * time bar, the page buttons and their icons, then redraws the view.
 */
#include "games/ui/SearchScanGamePanel.h"

#include "base/Files.h"
#include "shell/ObjUtils.h"

#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>

namespace qor {

namespace {

// Page buttons start disabled at a fixed 36-pixel size, and only updateView enables them from the
// board.
QPushButton* pageButton(const char* name, const QString& tip)
{
    auto* b = new QPushButton;
    b->setObjectName(name);
    b->setToolTip(tip);
    // Space and the page keys belong to the game, never to a button.
    b->setFocusPolicy(Qt::NoFocus);
    // Not auto-default, so the dialog never takes a page button as its default button.
    b->setAutoDefault(false);
    b->setFixedSize(36, 36);
    b->setIconSize(QSize(24, 24));
    b->setEnabled(false);
    return b;
}

} // namespace

SearchScanGamePanel::Parts SearchScanGamePanel::makeParts(GameSetup setup, NotificationBus* bus)
{
    // A setup without its own bus takes the bus given to the panel, so the engine and the panel
    // use the same one.
    if (!setup.bus)
        setup.bus = bus;
    Parts parts;
    // The engine measures words with the Qt measurer, so its layout matches the font the view
    // draws in.
    parts.game = std::make_unique<SearchScanGame>(std::move(setup), std::make_unique<QtGameTextMeasurer>());
    parts.area = new QWidget;
    parts.area->setObjectName("mGame5Area");
    parts.view = new Game5View(*parts.game, parts.area);
    parts.progress = new Game5ProgressView(parts.area);
    parts.up = pageButton("mUpPageButton", QObject::tr("Page up (Z or Up Arrow)"));
    parts.down = pageButton("mDownPageButton", QObject::tr("Page down (X or Down Arrow)"));
    // The view spans rows 0 to 2 of column 0, and the buttons stack in column 1, where stretch row
    // 2 pushes them to the top. The bar sits under the view in row 3, and column 0 takes all extra
    // width.
    auto* grid = new QGridLayout(parts.area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(parts.view, 0, 0, 3, 1);
    grid->addWidget(parts.up, 0, 1);
    grid->addWidget(parts.down, 1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(parts.progress, 3, 0);
    grid->setColumnStretch(0, 1);
    return parts;
}

SearchScanGamePanel::SearchScanGamePanel(Parts parts, QWidget* parent, NotificationBus* bus)
    : GameBasePanel(std::move(parts.game), parts.area, parent, bus), mGame5View(parts.view),
      mGame5ProgressView(parts.progress), mUpPageButton(parts.up), mDownPageButton(parts.down)
{
    setHint(tr("Space shows the passage. Click the word as soon as you find it: the first word you click "
               "is your answer, and the turn ends with it or when the time is up. Z or Up Arrow: page up. "
               "X or Down Arrow: page down."));
    // The bar keeps its room while hidden, so the passage keeps its pages
    // when a turn starts.
    QSizePolicy keep = mGame5ProgressView->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    mGame5ProgressView->setSizePolicy(keep);
    mGame5ProgressView->hide();
    // refresh runs only when the engine accepts the click as an answer.
    connect(mGame5View, &Game5View::clicked, this, [this](QPointF point) {
        if (game().click(point.x(), point.y()))
            refresh();
    });
    // Every resize hands the engine the view's new bounds, so the pages are laid out again before
    // the view is updated.
    connect(mGame5View, &Game5View::resized, this, [this](QSize size) {
        game().setViewBounds(Rect{0, 0, double(size.width()), double(size.height())});
        updateView();
    });
    connect(mUpPageButton, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(mDownPageButton, &QPushButton::clicked, this, [this] { turnPage(1); });
    // The icons start as the not-possible images, which matches buttons that are still disabled.
    showImage(mUpPageButton, upImage(false));
    showImage(mDownPageButton, downImage(false));
}

SearchScanGamePanel::SearchScanGamePanel(GameSetup setup, QWidget* parent, NotificationBus* bus)
    : SearchScanGamePanel(makeParts(std::move(setup), bus), parent, bus)
{
}

void SearchScanGamePanel::turnPage(int step)
{
    // A step of -1 turns back and +1 turns on; the engine owns the current page, and updateView
    // then shows it.
    game().incrementPage(step);
    updateView();
}

void SearchScanGamePanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Z:
    case Qt::Key_Up:
        turnPage(-1);
        return;
    case Qt::Key_X:
    case Qt::Key_Down:
        turnPage(1);
        return;
    default:
        // Any other key, Space among them, goes to the base panel.
        GameBasePanel::keyPressEvent(event);
    }
}

void SearchScanGamePanel::showImage(QPushButton* button, const char* image)
{
    // updateView calls this on every update, so the icon is reloaded only when the image name
    // changes; the tests read this same property.
    if (button->property("image").toString() == image)
        return;
    button->setProperty("image", QString(image));
    // The images are loaded from the Images folder under the internal path.
    const std::string path = fs::joinPath(ObjUtils::internalPath(), std::string("Images/") + image);
    button->setIcon(QIcon(QPixmap(QString::fromStdString(path))));
}

void SearchScanGamePanel::updateView()
{
    const SearchScanBoard& b = game().board();
    // The bar's size policy retains its room while hidden, so toggling it here does not change the
    // view's size.
    mGame5ProgressView->setVisible(b.progressShown);
    mGame5ProgressView->updatePercent(b.progressPercent);
    mUpPageButton->setEnabled(b.pageButtonsEnabled);
    mDownPageButton->setEnabled(b.pageButtonsEnabled);
    showImage(mUpPageButton, upImage(b.upPossible));
    showImage(mDownPageButton, downImage(b.downPossible));
    mGame5View->refresh();
}

} // namespace qor
