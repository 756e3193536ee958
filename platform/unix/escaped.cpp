#include "platform/unix/escaped.h"
#include "platform/cp437.h"

namespace zolt {

namespace {
void appendEscaped(std::string& out, unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}
}  // namespace

std::string escapedControls(const std::string& text, bool utf8) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            appendEscaped(out, byte);
            ++i;
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
        } else {
            unsigned long point = 0;
            int size = decodeUtf8(text.data() + i, static_cast<int>(text.size() - i), point);
            // Below A0h a longer form is a C1 control, or a C0 one that some
            // terminals take from an overlong form.
            bool control = size <= 0 || point < 0xA0;
            // Without UTF-8 each byte stands for itself.
            if (!utf8 && !control) {
                for (int k = 0; k < size && !control; ++k)
                    control = static_cast<unsigned char>(text[i + k]) < 0xA0;
            }
            int count = size > 0 ? size : 1;
            for (int k = 0; k < count; ++k) {
                if (control) appendEscaped(out, static_cast<unsigned char>(text[i + k]));
                else out += text[i + k];
            }
            i += static_cast<size_t>(count);
        }
    }
    return out;
}

}  // namespace zolt
