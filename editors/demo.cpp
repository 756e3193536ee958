/*
 * Ties the check boxes of demo recording, its size limit and playback to their typed values. Each
 * option joins a toggle, which names a partner flag, to the Field that edits its text, and the
 * click functions pass that option on to the linked-option code.
 */
#include "editors/demo.h"
#include "editors/linkedoption.h"
#include "platform/screen.h"
#include "settings/settings.h"

namespace zolt {

namespace {
// Switching recording off switches the size limit off; the size keeps its text.
void limitOnlyWhileRecording() {
    // A flag holding one space counts as off. Flag and box are cleared together so that the screen
    // keeps matching the setting.
    if (isChecked(settings.maxDemoFlag) && settings.recordFlag == " ") {
        settings.maxDemoFlag.assign(" ");
        writeAt(66, 15, " ");
    }
}

constexpr LinkedOption recording = {
    checkToggle(43, 15, settings.recordFlag, CheckRule::except, &settings.playFlag),
    Field::recordName, Missing::empty, limitOnlyWhileRecording};
constexpr LinkedOption sizeLimit = {
    checkToggle(66, 15, settings.maxDemoFlag, CheckRule::requiresPartner, &settings.recordFlag),
    Field::maxDemoSize, Missing::empty, nullptr};
constexpr LinkedOption playback = {
    checkToggle(43, 16, settings.playFlag, CheckRule::except, &settings.recordFlag),
    Field::playName, Missing::empty, nullptr};
}  // namespace

void recordBoxClick() { linkedBoxClick(recording); }
void recordNameClick() { linkedValueClick(recording); }
void demoSizeBoxClick() { linkedBoxClick(sizeLimit); }
void demoSizeClick() { linkedValueClick(sizeLimit); }
void playBoxClick() { linkedBoxClick(playback); }
void playNameClick() { linkedValueClick(playback); }

}  // namespace zolt
