/*
 * Does the work of the fixed-capacity texts on storage the derived class owns. Assigning and
 * appending stop at the capacity without reporting it, and no NUL is kept after the bytes, so
 * length_ alone says where a text ends and toAsciz has to add the NUL.
 */
#include "platform/text.h"

namespace zolt {

void TextBase::assign(const char* bytes, int count) {
    if (count > capacity_) count = capacity_;
    for (int i = 0; i < count; ++i) chars_[i] = bytes[i];
    length_ = static_cast<unsigned char>(count);
}

void TextBase::assign(const TextBase& other) {
    if (&other != this) assign(other.chars_, other.length_);
}

void TextBase::assign(const char* asciz) {
    length_ = 0;
    append(asciz);
}

void TextBase::append(char c) {
    if (length_ < capacity_) chars_[length_++] = c;
}

void TextBase::append(const TextBase& other) {
    for (int i = 0; i < other.length_; ++i) append(other.chars_[i]);
}

void TextBase::append(const char* asciz) {
    while (*asciz != 0 && length_ < capacity_) chars_[length_++] = *asciz++;
}

void TextBase::appendNumber(long value) {
    char digits[12];
    int count = 0;
    bool negative = value < 0;
    unsigned long magnitude = negative ? 0ul - static_cast<unsigned long>(value)
                                       : static_cast<unsigned long>(value);
    // Digits come out lowest first, 305 as 5, 0, 3, and are appended in reverse below. Testing at
    // the end gives 0 its one digit.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) append('-');
    while (count > 0) append(digits[--count]);
}

void TextBase::truncate(int count) {
    // A negative count is ignored as well.
    if (count >= 0 && count < length_) length_ = static_cast<unsigned char>(count);
}

bool TextBase::operator==(const TextBase& other) const {
    if (length_ != other.length_) return false;
    for (int i = 0; i < length_; ++i)
        if (chars_[i] != other.chars_[i]) return false;
    return true;
}

bool TextBase::operator==(const char* asciz) const {
    int i = 0;
    for (; i < length_; ++i)
        if (asciz[i] == 0 || asciz[i] != chars_[i]) return false;
    // The NUL must stand right after the last byte: "AB" differs from "ABC" here, and from "A"
    // already in the loop.
    return asciz[i] == 0;
}

bool TextBase::toNumber(long& value) const {
    if (length_ == 0) return false;
    long result = 0;
    for (int i = 0; i < length_; ++i) {
        char c = chars_[i];
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
    }
    // Set only on success, so a refused text leaves the caller's value alone.
    value = result;
    return true;
}

void TextBase::toAsciz(char* buffer) const {
    for (int i = 0; i < length_; ++i) buffer[i] = chars_[i];
    buffer[length_] = 0;
}

}  // namespace zolt
