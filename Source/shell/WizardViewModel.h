#pragma once
// The rules of the launcher's page view under the mouse: the menu page's
// ten items light up with their explanation (and a sound, once for each
// change of item), and the expert page explains the part of the reading
// window's picture that the mouse is over. WizardView (shell/ui) feeds it
// mouse moves in page coordinates and draws what it says.

#include "shell/Platform.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace qor {

class WizardSettings;

// One item of the menu page.
struct WizardMenuItem {
    const char* caption;         // the title drawn in its picture
    const char* picture;         // its picture, normal
    const char* hilitePicture;   // its picture under the mouse
    const char* explanationKey;  // table "Display"
    int taskCode;                // "PerformMenuTaskNotification"
};
inline constexpr int kWizardMenuItemCount = 10;
const std::array<WizardMenuItem, kWizardMenuItemCount>& wizardMenuItems();
// What the menu page says with no item under the mouse (table "Display").
inline constexpr const char* kGeneralMenuMessage = "GeneralMenuMessage";

// The expert page: the picture of the reading window and its hot spots,
// in the picture's coordinates (points, y growing downwards).
inline constexpr int kExpertHotSpotCount = 36;
inline constexpr double kExpertPictureWidth = 440;
inline constexpr double kExpertPictureHeight = 380;
const std::array<Rect, kExpertHotSpotCount>& expertHotSpots();
// The "Wizard" key that explains hot spot `index` ("exp01" to "exp36"),
// or the general text "exp00" for -1 (or any index outside the table).
const char* expertTextKey(int index);

// Hit tests: the index of the rectangle that holds the point, the highest
// when several do; -1 when none.
int hitTest(const Rect* rects, int count, double x, double y);

class WizardViewModel {
public:
    // `playSound` plays the menu sound; it is asked for only while the
    // reader's "MenuSound" is on.
    WizardViewModel(const WizardSettings& settings, std::function<void()> playSound);

    // The frames of the ten menu pictures in page coordinates.
    void setMenuRects(const std::array<Rect, kWizardMenuItemCount>& rects) { m_menuRects = rects; }
    const std::array<Rect, kWizardMenuItemCount>& menuRects() const { return m_menuRects; }

    // The mouse moved to (x, y) on the page view while `page` is shown.
    void mouseMoved(std::string_view page, double x, double y);
    // Back to nothing highlighted (the launcher opens).
    void reset();

    int highlightedItem() const { return m_lastMenuItem; }
    // The picture an item shows now.
    const char* pictureOf(int item) const;
    const std::string& menuExplanationKey() const { return m_menuKey; }
    const std::string& expertExplanationKey() const { return m_expertKey; }
    std::string menuExplanation() const;
    std::string expertExplanation() const;

private:
    void hilightMenu(bool on, int index);
    void trackMenuItem(double x, double y);

    const WizardSettings& m_settings;
    std::function<void()> m_playSound;
    std::array<Rect, kWizardMenuItemCount> m_menuRects{};
    std::array<bool, kWizardMenuItemCount> m_lit{};
    int m_lastMenuItem = -1;
    std::string m_menuKey{kGeneralMenuMessage};
    std::string m_expertKey;
};

}  // namespace qor
