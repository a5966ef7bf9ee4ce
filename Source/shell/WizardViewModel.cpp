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

// The hot spots on the picture of the reading window, laid out as the
// window is: the caption and the toolbar at the top, the reading area in
// its margins, the position strip below it, and the speed and statistics
// strip at the bottom (target speed and speed bar on the left, the read
// timer and the figures in the middle, the burst and step buttons and the
// launcher on the right).
constexpr std::array<Rect, kExpertHotSpotCount> kHotSpots = {{
    {30, 22, 114, 9},    // caption
    {292, 31, 74, 9},    // sentence search
    {368, 31, 12, 9},    // top strip button
    {382, 31, 12, 9},    // bottom strip button
    {31, 41, 371, 105},  // margins
    {39, 49, 355, 93},   // reading area
    {60, 150, 142, 8},   // position slider
    {206, 148, 26, 12},  // position
    {46, 148, 12, 12},   // play
    {33, 148, 12, 12},   // stop
    {238, 148, 12, 12},  // page back
    {251, 148, 12, 12},  // page forward
    {268, 148, 12, 12},  // word back
    {281, 148, 12, 12},  // word forward
    {298, 148, 12, 12},  // set bookmark
    {311, 148, 12, 12},  // go to bookmark
    {72, 168, 44, 20},   // target speed
    {36, 168, 32, 20},   // speed unit
    {36, 208, 80, 38},   // speed bar
    {36, 248, 80, 9},    // speed limits
    {36, 192, 40, 10},   // fine-tune light
    {352, 289, 12, 16},  // running light
    {124, 206, 64, 15},  // last speed
    {124, 223, 64, 15},  // last speed as a multiple
    {124, 242, 64, 15},  // average speed
    {124, 259, 64, 15},  // time left
    {124, 168, 32, 22},  // read timer
    {196, 198, 56, 24},  // manual back
    {256, 198, 56, 24},  // manual forward
    {196, 170, 56, 24},  // burst repeat
    {256, 170, 56, 24},  // burst forward
    {158, 179, 10, 11},  // start manual run
    {169, 179, 10, 11},  // stop manual run
    {180, 179, 10, 11},  // reset timer
    {124, 277, 64, 12},  // reset average
    {369, 288, 34, 18},  // launcher
}};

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
    return kHotSpots;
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
