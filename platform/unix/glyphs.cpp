#include "platform/unix/glyphs.h"
#include "platform/cp437.h"

namespace zolt {

namespace {
// The ASCII stand-in of every code page 437 character.
constexpr char standIn[] =
    " @@++++*#oo%%dd*"    // 00
    "><|!PS_|^v><L-^v"    // 10
    " !\"#$%&'()*+,-./"   // 20
    "0123456789:;<=>?"    // 30
    "@ABCDEFGHIJKLMNO"    // 40
    "PQRSTUVWXYZ[\\]^_"   // 50
    "`abcdefghijklmno"    // 60
    "pqrstuvwxyz{|}~^"    // 70
    "CueaaaaceeeiiiAA"    // 80
    "EaAooouuyOUcLYPf"    // 90
    "aiounNao?--%%!<>"    // A0
    "###|++++++|+++++"    // B0
    "++++-++++++++=++"    // C0
    "+++++++++++#_||^"    // D0
    "aBGpSsutFODd8fen"    // E0
    "=+><()/~o..vn2* ";   // F0

// The VT100 line-drawing character curses uses for a code page 437
// character, where there is one; double lines are drawn single.
constexpr char lineDrawing[] =
    "       ~        "    // 00
    "        -.+,    "    // 10
    "                "    // 20
    "                "    // 30
    "                "    // 40
    "                "    // 50
    "                "    // 60
    "                "    // 70
    "                "    // 80
    "            }   "    // 90
    "                "    // A0
    "aaaxuuukkuxkjjjk"    // B0
    "mvwtqnttmlvwtqnv"    // C0
    "vwwmmllnnjl0    "    // D0
    "   {            "    // E0
    " gzy    f~~     ";   // F0
// Sixteen rows of 16 characters plus the closing NUL make 257, so any unsigned char indexes both
// tables in range.
static_assert(sizeof standIn == 257 && sizeof lineDrawing == 257, "one for every code");
}  // namespace

void Glyphs::takeAlternateMap(const char* acsc) {
    // Clearing first drops entries of an earlier map; a null string thus leaves no line drawing at
    // all.
    for (int i = 0; i < 128; ++i) alternate[i] = 0;
    if (acsc == nullptr) return;
    // The string is read in pairs, and an odd last character is ignored.
    for (; acsc[0] != '\0' && acsc[1] != '\0'; acsc += 2) {
        unsigned char vt100 = static_cast<unsigned char>(acsc[0]);
        unsigned char own = static_cast<unsigned char>(acsc[1]);
        // A rejected pair, such as one naming a control character, adds no entry.
        if (vt100 < 128 && own > ' ' && own < 127) alternate[vt100] = static_cast<char>(own);
    }
}

Glyph glyphOf(const Glyphs& glyphs, unsigned char character) {
    Glyph glyph{false, 1, {}};
    if (glyphs.utf8) {
        glyph.size = cp437ToUtf8(character, glyph.bytes);
        return glyph;
    }
    char line = lineDrawing[character];
    char own = line != ' ' ? glyphs.alternate[static_cast<unsigned char>(line)] : 0;
    // C4h looks up 'q': with an entry for it and a switch sequence, that entry is sent in the
    // alternate set, otherwise '-'.
    if (own != 0 && !glyphs.enterAlternate.empty()) {
        glyph.alternate = true;
        glyph.bytes[0] = own;
    } else {
        glyph.bytes[0] = standIn[character];
    }
    return glyph;
}

void appendGlyph(const Glyphs& glyphs, const Glyph& glyph, bool& inAlternate, std::string& out) {
    // A run of glyphs in one set costs a single switch. After a line glyph the terminal stays in
    // the alternate set, so the caller must carry `inAlternate` to the next call.
    if (glyph.alternate != inAlternate) {
        out += glyph.alternate ? glyphs.enterAlternate : glyphs.exitAlternate;
        inAlternate = glyph.alternate;
    }
    out.append(glyph.bytes, static_cast<size_t>(glyph.size));
}

}  // namespace zolt
