#pragma once
#include "platform/text.h"

namespace zolt {

// The DOS directory search over every name ("*.*") of the current directory,
// one entry per call, with the DOS attribute bits.

constexpr unsigned char attributeReadOnly = 0x01;
constexpr unsigned char attributeHidden = 0x02;
constexpr unsigned char attributeSystem = 0x04;
constexpr unsigned char attributeVolume = 0x08;
constexpr unsigned char attributeDirectory = 0x10;
constexpr unsigned char attributeArchive = 0x20;
constexpr unsigned char everyAttribute = 0x3F;

constexpr int dosNoMoreFiles = 18;

// The longest name an entry holds: the 12 characters of an 8.3 name in the
// DOS program; elsewhere the 255 bytes of a Unix name, which the search
// reports where the host names its files as Unix does.
#ifndef ZOLT_DOS_NAMES
#error "the build sets ZOLT_DOS_NAMES: 1 for the DOS program, 0 for the hosted ones"
#endif
#if ZOLT_DOS_NAMES
constexpr int longestEntryName = 12;
#else
constexpr int longestEntryName = 255;
#endif

struct DirectoryEntry {
    Text<longestEntryName> name;
    unsigned char attributes;
};

// Starts a new search. As on DOS, the entries found are plain files and those
// whose hidden, system and directory bits are all within `attributes`; a
// search for the volume bit alone finds only the volume label. Answers 0 and
// the first entry, or an error code (dosNoMoreFiles) when there is none.
int findFirstEntry(unsigned char attributes, DirectoryEntry& entry);
// The next entry of the search, or dosNoMoreFiles after the last.
int findNextEntry(DirectoryEntry& entry);

}  // namespace zolt
