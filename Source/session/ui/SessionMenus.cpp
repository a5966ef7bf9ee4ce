/*
 * Builds the session module's menu entries through MenuBuilder. The File entries open, reopen,
 * navigate, bookmark, save and paste documents through the AppContext's MaterialLoader and the
 * session's QorWindow. The Options entries are radio pairs for speech and for the two strips. The
 * commands capture raw pointers (window, loader, core) in lambdas, so those objects must outlive
 * the menus. The recent list, the paste entry and the radio checks are rebuilt or re-read on
 * aboutToShow instead of being kept in fields. A null loader turns every loader-based command into
 * a no-op.
 */
#include "session/ui/SessionMenus.h"

#include "controls/BookmarkDialogs.h"
#include "controls/ui/BookmarkPanels.h"
#include "display/CurrentOptions.h"
#include "session/ChapterCommand.h"
#include "session/MaterialCommands.h"
#include "session/ui/ChapterPanel.h"
#include "session/ui/ReadingSession.h"
#include "shell/Messages.h"
#include "shell/NotificationBus.h"
#include "shell/Platform.h"
#include "text/MaterialLoader.h"
#include "users/CurrentPrefs.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace qor {

void SessionMenus::addMenuEntries(MenuBuilder& menus, const AppContext& app)
{
    addFileEntries(menus, app);
    addSwitches(menus);
}

void SessionMenus::addFileEntries(MenuBuilder& menus, const AppContext& app)
{
    QWidget* w = app.window;
    MaterialLoader* material = app.material;
    // Open... and each recent item share this lambda. It captures the loader pointer by value, so
    // a loader that is null at setup makes every open do nothing.
    auto open = [material](const std::string& path) {
        if (material)
            openDocument(*material, CurrentPrefs::instance(), path);
    };

    QAction* openFile = menus.addCommand(MenuSection::FileOpen, QMenu::tr("&Open..."), [w, open] {
        const QString path = QFileDialog::getOpenFileName(
            w, QMenu::tr("Open"), QString(), QMenu::tr("Texts, PDFs and e-books (*.txt *.pdf *.epub);;All files (*)"));
        // A cancelled dialog returns an empty path, which is ignored.
        if (!path.isEmpty())
            open(path.toStdString());
    });
    openFile->setShortcut(QKeySequence::Open);

    QMenu* recent = menus.addSubmenu(MenuSection::FileOpen, QMenu::tr("Open &Recent"));
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent, open] {
        // The submenu is rebuilt from the preferences each time it opens. Clearing first keeps
        // entries from piling up over repeated openings.
        recent->clear();
        const std::vector<std::string> list = recentDocuments(CurrentPrefs::instance());
        for (const std::string& path : list) {
            const QString p = QString::fromStdString(path);
            QAction* a = recent->addAction(QFileInfo(p).fileName());
            a->setToolTip(p);
            // The path is captured by value, so each entry opens its own document after the local
            // list is gone.
            QObject::connect(a, &QAction::triggered, recent, [open, path] { open(path); });
        }
        // With no documents, a disabled placeholder stands in, and Clear Menu below is disabled as
        // well.
        if (list.empty())
            recent->addAction(QMenu::tr("No Recent Documents"))->setEnabled(false);
        recent->addSeparator();
        QAction* clear = recent->addAction(QMenu::tr("Clear Menu"));
        clear->setEnabled(!list.empty());
        QObject::connect(clear, &QAction::triggered, recent,
                         [] { clearRecentDocuments(CurrentPrefs::instance()); });
    });

    // The command captures this pointer into the session, so the session must outlive the menu.
    QorWindow* window = &m_session.core();
    QAction* chapter = menus.addCommand(MenuSection::FileOpen, QMenu::tr("Go to &Chapter..."), [w, material, window] {
        if (material)
            goToChapter(*material, *window, [w](const std::vector<EpubChapter>& chapters, int current) {
                return runChapterPanel(w, chapters, current);
            });
    });
    chapter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));

    menus.addCommand(MenuSection::FileBookmarks, QMenu::tr("Open at Bookmark..."), [w, material] {
        runLoadBookmarkPanel(w, [material](const std::string& path, int32_t position, bool isPdf) {
            if (material)
                material->loadMaterialFromFileName(path, std::max<int32_t>(0, position), isStoryPath(path),
                                                   isPdf);
        });
    });
    menus.addCommand(MenuSection::FileBookmarks, QMenu::tr("Remove Bookmarks..."),
                     [w] { runRemoveBookmarksPanel(w); });

    QorWindow* core = &m_session.core();
    QAction* saveAs = menus.addCommand(MenuSection::FileSave, QMenu::tr("Save &As..."), [w, core] {
        const QString path = QFileDialog::getSaveFileName(w, QMenu::tr("Save As"), QMenu::tr("Untitled.txt"));
        if (path.isEmpty())
            return;
        int32_t size = 0;
        // bufferAndSize fills size and returns the current text's bytes. Both go unchanged to
        // saveTextAsCommand with the chosen path.
        const char* bytes = core->bufferAndSize(size);
        saveTextAsCommand(bytes, size, path.toStdString());
    });
    saveAs->setShortcut(QKeySequence::SaveAs);

    // Paste is there while the clipboard holds text: the entry follows the
    // clipboard's changes, so its shortcut works as soon as text arrives.
    QAction* paste = menus.addCommand(MenuSection::FileSave, QMenu::tr("&Paste"), [material] {
        if (material)
            material->paste();
    });
    paste->setShortcut(QKeySequence::Paste);
    // Reads the platform's clipboard abstraction, not QClipboard, and a null clipboard disables
    // Paste.
    auto follow = [paste] {
        const Clipboard* clip = platform().clipboard;
        paste->setEnabled(clip && clip->hasText());
    };
    // Run once so the enabled state is right before any signal fires.
    follow();
    // The paste action is the context object, so these connections end when the action is
    // destroyed.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, paste, follow);
    // Checked again each time the FileSave menu opens.
    QObject::connect(menus.menu(MenuSection::FileSave), &QMenu::aboutToShow, paste, follow);
}

void SessionMenus::addSwitches(MenuBuilder& menus)
{
    // Radio pairs: the checks are read from the state each time the menu
    // opens, and a pick of the checked item changes nothing.
    auto pair = [&menus](MenuSection section, const QString& on, const QString& off,
                         std::function<void(bool)> apply) {
        QAction* a = menus.addCommand(section, on, [apply] { apply(true); });
        QAction* b = menus.addCommand(section, off, [apply] { apply(false); });
        // Parented to the section's menu, which owns it. The group makes the two checkable actions
        // exclusive.
        auto* group = new QActionGroup(menus.menu(section));
        for (QAction* x : {a, b}) {
            x->setCheckable(true);
            group->addAction(x);
        }
        // Returned so the aboutToShow handler below can set both checks of each pair.
        return std::pair{a, b};
    };
    auto speech =
        pair(MenuSection::OptionsSpeechSwitch, QMenu::tr("Text to Speech On"),
             QMenu::tr("Text to Speech Off"), [](bool on) {
                 CurrentPrefs& prefs = CurrentPrefs::instance();
                 // Picking the state already in the preferences returns before setSpeaking.
                 if (prefs.boolValue(prefkey::kSpeakingOn) == on)
                     return;
                 setSpeaking(on, prefs, CurrentOptions::instance().record(), NotificationBus::instance());
             });
    QorWindow* core = &m_session.core();
    auto slider = pair(MenuSection::OptionsStrips, QMenu::tr("Show Position Strip"),
                       QMenu::tr("Hide Position Strip"), [core](bool show) {
                           // The strip changes only when its hidden state contradicts the request.
                           // For example, show=true while hidden=true calls
                           // setSliderViewHidden(false).
                           if (core->sliderViewHidden() == show)
                               core->setSliderViewHidden(!show);
                       });
    auto strip = pair(MenuSection::OptionsStrips, QMenu::tr("Show Control Strip"),
                      QMenu::tr("Hide Control Strip"), [core](bool show) {
                          if (core->controlViewHidden() == show)
                              core->setControlViewHidden(!show);
                      });
    // The checks for all three pairs are refreshed when this menu opens.
    QMenu* options = menus.menu(MenuSection::OptionsStrips);
    QObject::connect(options, &QMenu::aboutToShow, options, [speech, slider, strip] {
        // menuChecks derives six booleans from the preferences and the current options. Each pair
        // gets two of them, so both checks are set explicitly.
        const MenuChecks c = menuChecks(CurrentPrefs::instance(), CurrentOptions::instance().record());
        speech.first->setChecked(c.speechOn);
        speech.second->setChecked(c.speechOff);
        slider.first->setChecked(c.showSlider);
        slider.second->setChecked(c.hideSlider);
        strip.first->setChecked(c.showControl);
        strip.second->setChecked(c.hideControl);
    });
}

} // namespace qor
