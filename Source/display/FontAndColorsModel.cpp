/*
 * Holds the dialog's state in two copies: a working FontTrait taken from the current options, and
 * a focus-letter colour taken from the preferences. The choosers and presets edit only these
 * copies. Nothing reaches the options or preferences until ok(), which merges the copy through
 * copyFontTrait, saves, writes the focus colour if it changed and posts the update. Call
 * initialize() before editing, because the constructor leaves m_font at its defaults.
 */
#include "display/FontAndColorsModel.h"

#include "display/CurrentOptions.h"
#include "display/PresetFontInfo.h"
#include "display/ReadingAids.h"
#include "shell/NotificationBus.h"
#include "shell/Notifications.h"

#include <algorithm>
#include <cmath>

namespace qor {

FontAndColorsModel::FontAndColorsModel(CurrentOptions& options, NotificationBus& bus, CurrentPrefs* prefs)
    : m_options(options), m_bus(bus), m_prefs(prefs), m_focusColor(ReadingAids{}.focusColor)
{
}

void FontAndColorsModel::initialize()
{
    m_font = m_options.options().font;
    // Without preferences the colour falls back to the ReadingAids default, and ok() never writes
    // it.
    m_focusColor = m_prefs ? readingAids(*m_prefs).focusColor : ReadingAids{}.focusColor;
}

void FontAndColorsModel::setFont(std::string_view storedName, double pointSize)
{
    if (!storedName.empty()) {
        std::string name(storedName.substr(0, std::min(storedName.size(), kChosenFontNameMax)));
        // The name is cut to kChosenFontNameMax bytes first, then at any embedded NUL. A name that
        // begins with NUL ends up empty and keeps the current font.
        if (size_t nul = name.find('\0'); nul != std::string::npos)
            name.resize(nul);
        if (!name.empty())
            m_font.fontName = std::move(name);
    }
    // NaN and infinities leave the size alone. Otherwise 17.9 becomes 17, and values outside the
    // record's range are clamped to its ends.
    if (std::isfinite(pointSize))
        m_font.size = static_cast<int32_t>(
            std::clamp(std::trunc(pointSize), double(kMinFontSize), double(kMaxFontSize)));
}

std::string_view FontAndColorsModel::colorTitle(ColorRole role)
{
    switch (role) {
    case kFontColor: return "Font Color";
    case kBackgroundColor: return "Background Color";
    case kHighlightFontColor: return "Highlight Font Color";
    case kHighlightBackgroundColor: return "Highlight Background Color";
    case kFocusLetterColor: return "Focus Letter Color";
    }
    return {};
}

QorColor& FontAndColorsModel::colorRef(ColorRole role)
{
    switch (role) {
    case kBackgroundColor: return m_font.backgroundColor;
    case kHighlightFontColor: return m_font.highlightFontColor;
    case kHighlightBackgroundColor: return m_font.highlightBackgroundColor;
    case kFocusLetterColor: return m_focusColor;
    // kFontColor and any value outside the enum both fall through to fontColor.
    case kFontColor: break;
    }
    return m_font.fontColor;
}

const QorColor& FontAndColorsModel::color(ColorRole role) const
{
    return const_cast<FontAndColorsModel*>(this)->colorRef(role);
}

void FontAndColorsModel::setColor(ColorRole role, int red, int green, int blue)
{
    // Each component is clamped to 0..kMaxColorComponent, so -4 becomes 0; alpha is always set
    // full.
    auto c = [](int v) { return std::clamp(v, 0, kMaxColorComponent); };
    colorRef(role) = {c(red), c(green), c(blue), kMaxColorComponent};
}

bool FontAndColorsModel::applyPreset(int index)
{
    FontTrait preset;
    if (!PresetFontInfo::traits(preset, index))
        return false;
    // The whole preset, margin and style included, replaces the working copy. The focus colour is
    // left untouched.
    m_font = preset;
    return true;
}

void FontAndColorsModel::ok()
{
    OptionsRecord rec = m_options.options();
    copyFontTrait(rec.font, m_font);
    int status = m_options.setOptions(rec);
    // A failed save is only reported; the preferences are still updated and the notification still
    // posted.
    if (status != 0)
        alertOptionsNotSaved(status);
    if (m_prefs && !sameColor(readingAids(*m_prefs).focusColor, m_focusColor))
        setFocusColor(*m_prefs, m_focusColor);
    m_bus.post(note::kOptionsUpdate);
}

PresetFontColorModel::PresetFontColorModel(const FontTrait& current)
{
    int match = PresetFontInfo::matchingPreset(current);
    // matchingPreset is 1-based with 0 for no match, so a match of 7 selects row 6 and no match
    // selects row 0.
    m_row = match > 0 ? match - 1 : 0;
}

std::vector<std::string_view> PresetFontColorModel::names()
{
    std::vector<std::string_view> out;
    for (int i = 0; i < PresetFontInfo::count(); ++i)
        out.push_back(PresetFontInfo::nameAtIndex(i));
    return out;
}

void PresetFontColorModel::select(int row)
{
    if (row == -1 || (row >= 0 && row < PresetFontInfo::count()))
        m_row = row;
}

}  // namespace qor
