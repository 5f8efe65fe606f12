#pragma once
// The text of a typewriter as it reads with its first n characters shown. With rich text,
// tags (<b>, <color=#ff0000>, </color>...) are not characters: they are never cut in half, and
// a tag opened before the cut is closed right after it, so the shown part stays well formed.
// Characters are UTF-8 code points; a multi-byte character is never split.
#include <cstdint>
#include <string>
#include <vector>

namespace trackside::tween {

class RichTextReveal {
  public:
    RichTextReveal(std::string text, bool richText);

    int VisibleCount() const { return visibleCount_; }
    // Writes the shown part into out; allocates nothing once out has held the whole text.
    void Write(int visible, std::string& out);
    // Room that Write may need.
    size_t Capacity() const { return capacity_; }

  private:
    enum class Kind { Character, Open, Close, Standalone };
    struct Piece {
        uint32_t begin = 0;
        uint32_t end = 0;
        Kind kind = Kind::Character;
        int partner = -1;  // the closing tag of an opening one
    };

    void Parse(bool richText);
    // Length of the tag starting at i, or 0 when the '<' there starts no tag.
    size_t TagLength(size_t i, bool& closing, size_t& nameBegin, size_t& nameEnd) const;

    std::string text_;
    std::vector<Piece> pieces_;
    std::vector<int> open_;
    int visibleCount_ = 0;
    size_t capacity_ = 0;
};

}  // namespace trackside::tween
