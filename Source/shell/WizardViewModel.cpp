#include "shell/WizardViewModel.h"

#include "shell/Messages.h"
#include "shell/Notifications.h"
#include "shell/WizardModel.h"

namespace qor {

namespace {

constexpr std::array<WizardMenuItem, kWizardMenuItemCount> kMenuItems = {{
    {"Self-Paced Test", "comp_self_lo.png", "comp_self_hi.png", "PerformSelfPaced", task::kSelfPacedTest},
    {"Forced-Speed Test", "comp_forced_lo.png", "comp_forced_hi.png", "PerformForcedSpeed",
     task::kForcedSpeedTest},
    {"Test Results", "view_tests_lo.png", "view_tests_hi.png", "ViewTestResults", task::kViewTestResults},
    {"Warm-up Drill", "perform_warmup_lo.png", "perform_warmup_hi.png", "PerformWarmupDrills", task::kWarmupDrill},
    {"Drill", "perform_drill_lo.png", "perform_drill_hi.png", "PerformDrills", task::kDrill},
    {"Eye-Span", "eye_span_comp_lo.png", "eye_span_comp_hi.png", "PlayEyeSpan", task::kEyeSpanGame},
    {"Eye-Span Comprehension", "eye_span_comp_real_lo.png", "eye_span_comp_real_hi.png", "PlayEyeSpanComp",
     task::kEyeSpanCompGame},
    {"Tachistoscope", "tach_flash_lo.png", "tach_flash_hi.png", "PlayTach", task::kTachistoscopeGame},
    {"Search/Scan", "search_scan_lo.png", "search_scan_hi.png", "PlaySearchScan", task::kSearchScanGame},
    {"Flash Card", "flash_card_lo.png", "flash_card_hi.png", "PlayFlashCard", task::kFlashCardGame},
}};

// The hot spots as measured on the picture from its bottom edge, the way
// the picture was laid out: a reading window with its caption at the top,
// the toolbar, the reading area in its margins, the position strip and
// the speed and statistics strip below.
struct UpRect {
    double x, y, w, h;
};
constexpr UpRect kHotSpotsFromBottom[kExpertHotSpotCount] = {
    {30, 349, 114, 9},   // caption
    {290, 337, 112, 9},  // sentence search
    {31, 337, 14, 9},    // top strip button
    {49, 337, 14, 9},    // bottom strip button
    {31, 232, 371, 105}, // margins
    {39, 238, 355, 93},  // reading area
    {84, 212, 250, 12},  // position slider
    {346, 211, 48, 14},  // position
    {40, 188, 20, 16},   // play
    {64, 188, 20, 16},   // stop
    {98, 188, 20, 16},   // page back
    {122, 188, 20, 16},  // page forward
    {156, 188, 20, 16},  // word back
    {180, 188, 20, 16},  // word forward
    {334, 188, 20, 16},  // set bookmark
    {358, 188, 20, 16},  // go to bookmark
    {40, 148, 62, 26},   // target speed
    {106, 148, 50, 26},  // speed unit
    {164, 156, 206, 16}, // speed bar
    {164, 144, 206, 10}, // speed limits
    {384, 158, 16, 16},  // fine-tune light
    {384, 138, 16, 16},  // running light
    {40, 104, 56, 26},   // last speed
    {100, 104, 50, 26},  // last speed as a multiple
    {154, 104, 56, 26},  // average speed
    {214, 104, 56, 26},  // time left
    {274, 104, 56, 26},  // read timer
    {40, 74, 22, 18},    // manual back
    {66, 74, 22, 18},    // manual forward
    {100, 74, 22, 18},   // burst repeat
    {126, 74, 22, 18},   // burst forward
    {160, 74, 22, 18},   // start manual run
    {186, 74, 22, 18},   // stop manual run
    {290, 74, 22, 18},   // reset timer
    {316, 74, 22, 18},   // reset average
    {369, 74, 34, 18},   // launcher
};

// The texts: the general one, then one for each hot spot.
struct ExpertText {
    const char* expertKey;  // table "Wizard"
};
constexpr ExpertText kExpertTexts[kExpertHotSpotCount + 1] = {
    {"exp00"}, {"exp01"}, {"exp02"}, {"exp03"}, {"exp04"}, {"exp05"}, {"exp06"}, {"exp07"}, {"exp08"}, {"exp09"},
    {"exp10"}, {"exp11"}, {"exp12"}, {"exp13"}, {"exp14"}, {"exp15"}, {"exp16"}, {"exp17"}, {"exp18"}, {"exp19"},
    {"exp20"}, {"exp21"}, {"exp22"}, {"exp23"}, {"exp24"}, {"exp25"}, {"exp26"}, {"exp27"}, {"exp28"}, {"exp29"},
    {"exp30"}, {"exp31"}, {"exp32"}, {"exp33"}, {"exp34"}, {"exp35"}, {"exp36"},
};

bool contains(const Rect& r, double x, double y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

const std::array<WizardMenuItem, kWizardMenuItemCount>& wizardMenuItems()
{
    return kMenuItems;
}

const std::array<Rect, kExpertHotSpotCount>& expertHotSpots()
{
    static const std::array<Rect, kExpertHotSpotCount> spots = [] {
        std::array<Rect, kExpertHotSpotCount> out{};
        for (int i = 0; i < kExpertHotSpotCount; ++i) {
            const UpRect& u = kHotSpotsFromBottom[i];
            out[static_cast<size_t>(i)] = {u.x, kExpertPictureHeight - u.y - u.h, u.w, u.h};
        }
        return out;
    }();
    return spots;
}

const char* expertTextKey(int index)
{
    const ExpertText& text = kExpertTexts[index < 0 || index >= kExpertHotSpotCount ? 0 : index + 1];
    return text.expertKey;
}

int hitTest(const Rect* rects, int count, double x, double y)
{
    int found = -1;
    for (int i = 0; i < count; ++i)
        if (contains(rects[i], x, y))
            found = i;
    return found;
}

WizardViewModel::WizardViewModel(const WizardSettings& settings, std::function<void()> playSound)
    : m_settings(settings), m_playSound(std::move(playSound)), m_expertKey(expertTextKey(-1))
{
}

void WizardViewModel::reset()
{
    if (m_lastMenuItem >= 0)
        hilightMenu(false, m_lastMenuItem);
    m_lastMenuItem = -1;
    m_menuKey = kGeneralMenuMessage;
    m_expertKey = expertTextKey(-1);
}

void WizardViewModel::mouseMoved(std::string_view page, double x, double y)
{
    if (page != wizardpage::kMenu && m_lastMenuItem >= 0) {
        hilightMenu(false, m_lastMenuItem);
        m_lastMenuItem = -1;
    }
    if (page != wizardpage::kExpert)
        m_expertKey = expertTextKey(-1);
    if (page == wizardpage::kExpert)
        m_expertKey = expertTextKey(hitTest(expertHotSpots().data(), kExpertHotSpotCount, x, y));
    else if (page == wizardpage::kMenu)
        trackMenuItem(x, y);
}

void WizardViewModel::trackMenuItem(double x, double y)
{
    const int k = hitTest(m_menuRects.data(), kWizardMenuItemCount, x, y);
    if (k < 0) {
        if (m_lastMenuItem >= 0)
            hilightMenu(false, m_lastMenuItem);
        m_lastMenuItem = -1;
        return;
    }
    if (m_lastMenuItem >= 0 && m_lastMenuItem != k)
        hilightMenu(false, m_lastMenuItem);
    if (k != m_lastMenuItem && m_playSound && m_settings.boolValue(wizardkey::kMenuSound))
        m_playSound();
    m_lastMenuItem = k;
    hilightMenu(true, k);
}

void WizardViewModel::hilightMenu(bool on, int index)
{
    if (index < 0 || index >= kWizardMenuItemCount)
        return;
    m_lit[static_cast<size_t>(index)] = on;
    m_menuKey = on ? kMenuItems[static_cast<size_t>(index)].explanationKey : kGeneralMenuMessage;
}

const char* WizardViewModel::pictureOf(int item) const
{
    if (item < 0 || item >= kWizardMenuItemCount)
        return "";
    const WizardMenuItem& m = kMenuItems[static_cast<size_t>(item)];
    return m_lit[static_cast<size_t>(item)] ? m.hilitePicture : m.picture;
}

std::string WizardViewModel::menuExplanation() const
{
    return MessageTables::localizedString(m_menuKey, table::kDisplay);
}

std::string WizardViewModel::expertExplanation() const
{
    return MessageTables::localizedString(m_expertKey, table::kWizard);
}

}  // namespace qor
