#pragma once

namespace zolt {

// Demo recording, its size limit and demo playback, page 2. Recording and
// playback exclude each other; the size limit needs recording.
void recordBoxClick();
void recordNameClick();
void demoSizeBoxClick();
void demoSizeClick();
void playBoxClick();
void playNameClick();

}  // namespace zolt
