#pragma once

namespace zolt {

// Fixed-capacity texts: a length and at most `capacity` code page 437 bytes.
// Assignment and appending keep the first `capacity` bytes and drop the rest.
// The operations live once in TextBase; Text<N> only adds the storage.

class TextBase {
public:
    unsigned char length() const { return length_; }
    unsigned char capacity() const { return capacity_; }
    bool isEmpty() const { return length_ == 0; }
    const char* data() const { return chars_; }
    char operator[](int index) const { return chars_[index]; }

    void clear() { length_ = 0; }
    void assign(const TextBase& other);
    void assign(const char* asciz);
    void assign(const char* bytes, int count);
    void append(char c);
    void append(const TextBase& other);
    void append(const char* asciz);
    void appendNumber(long value);
    void setAt(int index, char c) { chars_[index] = c; }
    // Keeps the first `count` bytes; a longer count changes nothing.
    void truncate(int count);

    bool operator==(const TextBase& other) const;
    bool operator==(const char* asciz) const;

    // The decimal value of a text that is all digits (at least one); false otherwise.
    bool toNumber(long& value) const;

    // Copies into a NUL-terminated buffer of at least length() + 1 bytes.
    void toAsciz(char* buffer) const;

protected:
    constexpr TextBase(char* storage, unsigned char capacity)
        : chars_(storage), capacity_(capacity), length_(0) {}
    TextBase(const TextBase&) = delete;
    TextBase& operator=(const TextBase&) = delete;

private:
    char* chars_;
    unsigned char capacity_;
    unsigned char length_;
};

template <unsigned N>
class Text : public TextBase {
    static_assert(N >= 1 && N <= 255, "a text holds 1 to 255 bytes");

public:
    constexpr Text() : TextBase(storage_, N), storage_{} {}
    Text(const char* asciz) : Text() { assign(asciz); }
    Text(const Text& other) : Text() { assign(other); }
    Text& operator=(const Text& other) { assign(other); return *this; }
    Text& operator=(const TextBase& other) { assign(other); return *this; }
    Text& operator=(const char* asciz) { assign(asciz); return *this; }

private:
    char storage_[N];
};

}  // namespace zolt
