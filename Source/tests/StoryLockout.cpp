/*
 * Implements the lockout check. testStoriesLockedOut reads the switch from the site's
 * miscellaneous options on each call, refuseLockedOutStory adds the informational alert, and
 * LockoutStoryReader calls it before passing a path on.
 */
#include "tests/StoryLockout.h"

#include "shell/Messages.h"
#include "shell/QorAlert.h"
#include "users/GlobalOptions.h"

namespace qor {

bool testStoriesLockedOut(GlobalOptions& site)
{
    MiscOptions misc;
    site.getMiscValues(misc);
    // Any nonzero value counts as on.
    return misc.lockoutCompStories != 0;
}

bool refuseLockedOutStory(GlobalOptions& site)
{
    if (!testStoriesLockedOut(site))
        return false;
    QorAlert::message(MessageTables::localizedString("MiscFeature", table::kError), kAlertOK,
                      kSeverityInformational);
    return true;
}

TextBuffer LockoutStoryReader::getStoryFileFromURL(const std::string& path, bool fromEditor, bool keepFormat)
{
    // A refused story answers an empty buffer, and the wrapped reader is never called.
    if (refuseLockedOutStory(m_site))
        return {};
    return m_stories.getStoryFileFromURL(path, fromEditor, keepFormat);
}

} // namespace qor
